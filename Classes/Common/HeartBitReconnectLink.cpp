#include "HeartBitReconnectLink.h"

HeartBitReconnectLink* HeartBitReconnectLink::create(SocketHeartBit* heartBit) {
    HeartBitReconnectLink* link = new HeartBitReconnectLink();
    if (!link->init()) {
        delete link;
        return nullptr;
    }
    link->heartBit_ = heartBit;
    link->autorelease();
    return link;
}

void HeartBitReconnectLink::onClicked(kite::Object* sender) {
    if (SocketHeartBit* heartBit = heartBit_.get()) {
        heartBit->onReconnectClicked(sender);
        return;
    }
    SocketHeartBit::returnToLogin();
}
