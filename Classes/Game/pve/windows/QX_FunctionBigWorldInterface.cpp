/*
 * Builds the entrance bound to this interface; its loading step sends no request.
 */
#include "QX_FunctionBigWorldInterface.h"

#include "FunctionEntryBuild.h"
#include "QX_NodeBigWorldEntry.h"

void QX_FunctionBigWorldInterface::onLoadingScene() {}

NSGameFunction::CCFunctionWnd* QX_FunctionBigWorldInterface::createEntryDialog() { return NSGameFunction::buildEntry<QX_NodeBigWorldEntry>(this); }
