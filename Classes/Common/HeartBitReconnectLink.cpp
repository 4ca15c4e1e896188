/*
 * Looks the weak heart-beat up at the moment of the click, so one freed while the box was open
 * leads to the static login return.
 */
#include "HeartBitReconnectLink.h"

HeartBitReconnectLink* HeartBitReconnectLink::create(SocketHeartBit* heartBit) {
    HeartBitReconnectLink* link = kite::createAutoreleased<HeartBitReconnectLink>();
    if (link != nullptr) link->heartBit_ = heartBit;
    return link;
}

void HeartBitReconnectLink::onClicked(kite::Object* sender) {
    if (SocketHeartBit* heartBit = heartBit_.get()) {
        heartBit->onReconnectClicked(sender);
        return;
    }
    SocketHeartBit::returnToLogin();
}
