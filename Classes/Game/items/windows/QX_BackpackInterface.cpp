#include "QX_BackpackInterface.h"

#include "QX_NodeBackpackEntry.h"
#include "FunctionEntryBuild.h"

void QX_BackpackInterface::onLoadingScene() {}

NSGameFunction::CCFunctionWnd* QX_BackpackInterface::createEntryDialog() { return NSGameFunction::buildEntry<QX_NodeBackpackEntry>(this); }
