#include "QX_FunctionRanking.h"

#include "QX_FunctionRankingEntry.h"
#include "FunctionEntryBuild.h"

void QX_FunctionRanking::onLoadingScene() {}

NSGameFunction::CCFunctionWnd* QX_FunctionRanking::createEntryDialog() { return NSGameFunction::buildEntry<QX_FunctionRankingEntry>(this); }
