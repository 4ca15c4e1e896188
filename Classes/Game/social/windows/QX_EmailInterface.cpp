#include "QX_EmailInterface.h"

#include "QX_NodeEmailEntry.h"
#include "FunctionEntryBuild.h"

void QX_EmailInterface::onLoadingScene() {}

NSGameFunction::CCFunctionWnd* QX_EmailInterface::createEntryDialog() { return NSGameFunction::buildTypedEntry<QX_NodeEmailEntry>(this, kFunctionType); }
