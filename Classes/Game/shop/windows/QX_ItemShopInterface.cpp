#include "QX_ItemShopInterface.h"

#include "QX_ItemShopEntry.h"
#include "FunctionEntryBuild.h"

void QX_ItemShopInterface::onLoadingScene() {}

NSGameFunction::CCFunctionWnd* QX_ItemShopInterface::createEntryDialog() { return NSGameFunction::buildEntry<QX_ItemShopEntry>(this); }
