/*
 * Queues request 11964 with reply 11965 at loading, and builds an entrance that carries the
 * function type.
 */
#include "QX_PayShopInterface.h"

#include "QX_PayShopEntry.h"
#include "FunctionEntryBuild.h"

#include "FunctionRequest.h"

void QX_PayShopInterface::onLoadingScene() {
    NSGameFunction::sendRequest(11964, 11965);
}

NSGameFunction::CCFunctionWnd* QX_PayShopInterface::createEntryDialog() { return NSGameFunction::buildTypedEntry<QX_PayShopEntry>(this, kFunctionType); }
