/*
 * Queues request 11101 (reply 11102) at loading; its entrance is built from the interface alone,
 * without a function type.
 */
#include "QX_ToyShopInterface.h"

#include "QX_NodeCallShopEntry.h"
#include "FunctionEntryBuild.h"

#include "FunctionRequest.h"

void QX_ToyShopInterface::onLoadingScene() {
    NSGameFunction::sendRequest(11101, 11102);
}

NSGameFunction::CCFunctionWnd* QX_ToyShopInterface::createEntryDialog() { return NSGameFunction::buildEntry<QX_NodeCallShopEntry>(this); }
