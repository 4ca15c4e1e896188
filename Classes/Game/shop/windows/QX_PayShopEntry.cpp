/*
 * Sends the multiplier request before the base handles the click, and does not wait for the reply.
 */
#include "QX_PayShopEntry.h"

#include "QX_PayShopInterface.h"
#include "QX_Request.h"

void QX_PayShopEntry::onEntranceClicked(kite::Object* sender) {
    QX_Request::send(QX_PayShopInterface::kPayShopInfo);
    QX_NodeHoverEntry::onEntranceClicked(sender);
}
