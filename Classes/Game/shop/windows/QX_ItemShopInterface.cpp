/*
 * Only builds views: an entrance bound to this interface, and the shop window, null if its page is
 * refused.
 */
#include "QX_ItemShopInterface.h"

#include "FunctionEntryBuild.h"
#include "QX_ItemShopEntry.h"
#include "QX_LayerShopMain.h"

NSGameFunction::CCFunctionWnd* QX_ItemShopInterface::createEntryDialog() { return NSGameFunction::buildEntry<QX_ItemShopEntry>(this); }

QX_ResWindow* QX_ItemShopInterface::createFunctionDialog() { return QX_LayerShopMain::createItemShop(); }
