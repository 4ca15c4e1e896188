#include "QX_PayShopInterface.h"

#include "FunctionEntryBuild.h"
#include "QX_PayShopEntry.h"
#include "QX_Request.h"


void QX_PayShopInterface::onLoadingScene() {
    QX_Request::send(kPayShopInfo);
}

NSGameFunction::CCFunctionWnd* QX_PayShopInterface::createEntryDialog() { return NSGameFunction::buildTypedEntry<QX_PayShopEntry>(this, kFunctionType); }
