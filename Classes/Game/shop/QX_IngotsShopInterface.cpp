/*
 * Queues request 11013, answered by 11014, at loading; the entrance is built for this interface
 * and carries its function type.
 */
#include "QX_IngotsShopInterface.h"

#include "QX_IngotsShopEntry.h"
#include "FunctionEntryBuild.h"

#include "FunctionRequest.h"

void QX_IngotsShopInterface::onLoadingScene() {
    NSGameFunction::sendRequest(11013, 11014);
}

NSGameFunction::CCFunctionWnd* QX_IngotsShopInterface::createEntryDialog() { return NSGameFunction::buildTypedEntry<QX_IngotsShopEntry>(this, kFunctionType); }
