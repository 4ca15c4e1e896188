#include "QX_ItemShopInterface.h"

#include "FunctionEntryBuild.h"
#include "QX_ItemShopEntry.h"

NSGameFunction::CCFunctionWnd* QX_ItemShopInterface::createEntryDialog() { return NSGameFunction::buildEntry<QX_ItemShopEntry>(this); }
