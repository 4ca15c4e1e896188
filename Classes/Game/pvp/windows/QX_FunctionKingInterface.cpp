#include "QX_FunctionKingInterface.h"

#include "FunctionEntryBuild.h"
#include "QX_NodeKingEntry.h"

void QX_FunctionKingInterface::onLoadingScene() { QX_Request::send(kKingInfo); }

NSGameFunction::CCFunctionWnd* QX_FunctionKingInterface::createEntryDialog() { return NSGameFunction::buildTypedEntry<QX_NodeKingEntry>(this, kFunctionType); }
