#include "QX_IngotsShopInterface.h"

#include "FunctionEntryBuild.h"
#include "QX_IngotsShopEntry.h"
#include "QX_Request.h"


void QX_IngotsShopInterface::onLoadingScene() {
    QX_Request::send(kIngotsShopInfo);
}

NSGameFunction::CCFunctionWnd* QX_IngotsShopInterface::createEntryDialog() { return NSGameFunction::buildTypedEntry<QX_IngotsShopEntry>(this, kFunctionType); }
