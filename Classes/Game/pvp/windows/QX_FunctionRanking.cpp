/*
 * Builds the rankings entrance through the shared entry builder, handing it this interface.
 */
#include "QX_FunctionRanking.h"

#include "FunctionEntryBuild.h"
#include "QX_FunctionRankingEntry.h"

NSGameFunction::CCFunctionWnd* QX_FunctionRanking::createEntryDialog() { return NSGameFunction::buildEntry<QX_FunctionRankingEntry>(this); }
