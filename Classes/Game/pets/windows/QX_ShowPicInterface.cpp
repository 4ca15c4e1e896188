/*
 * Supplies the picture book's entry node through buildEntry and does nothing on scene loading.
 */
#include "QX_ShowPicInterface.h"

#include "FunctionEntryBuild.h"
#include "QX_NodeShowPicEntry.h"

void QX_ShowPicInterface::onLoadingScene() {}

NSGameFunction::CCFunctionWnd* QX_ShowPicInterface::createEntryDialog() { return NSGameFunction::buildEntry<QX_NodeShowPicEntry>(this); }
