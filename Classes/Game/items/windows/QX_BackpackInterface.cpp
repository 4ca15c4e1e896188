/*
 * Supplies the backpack's command-bar entrance and sends nothing while the scene loads.
 */
#include "QX_BackpackInterface.h"

#include "FunctionEntryBuild.h"
#include "QX_NodeBackpackEntry.h"

void QX_BackpackInterface::onLoadingScene() {}

NSGameFunction::CCFunctionWnd* QX_BackpackInterface::createEntryDialog() { return NSGameFunction::buildEntry<QX_NodeBackpackEntry>(this); }
