#include "QX_ChangeCoinInterface.h"

#include "QX_NodeChangeCoinEntry.h"
#include "FunctionEntryBuild.h"

void QX_ChangeCoinInterface::onLoadingScene() {}

NSGameFunction::CCFunctionWnd* QX_ChangeCoinInterface::createEntryDialog() { return NSGameFunction::buildTypedEntry<QX_NodeChangeCoinEntry>(this, kFunctionType); }
