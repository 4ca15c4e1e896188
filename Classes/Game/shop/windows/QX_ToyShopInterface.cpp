#include "QX_ToyShopInterface.h"

#include "FunctionEntryBuild.h"
#include "QX_NodeCallShopEntry.h"
#include "QX_Request.h"


void QX_ToyShopInterface::onLoadingScene() {
    QX_Request::send(kToyShopInfo);
}

NSGameFunction::CCFunctionWnd* QX_ToyShopInterface::createEntryDialog() { return NSGameFunction::buildEntry<QX_NodeCallShopEntry>(this); }
