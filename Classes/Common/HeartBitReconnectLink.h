// The target of the disconnect box's button: a node kept as a child of the
// box (so it lives exactly as long as the box), holding the heart-beat weakly.
// A click reaches SocketHeartBit::onReconnectClicked while the heart-beat
// lives, and otherwise does the same return to the login background itself.
#pragma once

#include "SocketHeartBit.h"
#include "kite/scene/Node.h"

class HeartBitReconnectLink : public kite::Node {
public:
    // A new autoreleased link to `heartBit`.
    static HeartBitReconnectLink* create(SocketHeartBit* heartBit);

    void onClicked(kite::Object* sender);
    SocketHeartBit* heartBit() const { return heartBit_.get(); }

private:
    kite::WeakRef<SocketHeartBit> heartBit_;
};
