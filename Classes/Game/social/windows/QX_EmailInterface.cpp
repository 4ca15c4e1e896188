#include "QX_EmailInterface.h"

#include "FunctionEntryBuild.h"
#include "QX_NodeEmailEntry.h"

void QX_EmailInterface::onLoadingScene() {}

NSGameFunction::CCFunctionWnd* QX_EmailInterface::createEntryDialog() { return NSGameFunction::buildTypedEntry<QX_NodeEmailEntry>(this, kFunctionType); }
