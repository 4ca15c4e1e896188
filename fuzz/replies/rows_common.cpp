// Reply rows of the core runtime: the heart-beat's reply and the forced-logout push.
#include "QX_ClientSocket.h"
#include "QX_GameHooks.h"
#include "ReplyTable.h"
#include "SocketHandler.h"
#include "SocketHeartBit.h"

namespace {

// What a heart-beat that went out leaves registered (the beat itself is not sent),
// with the game's message boxes in place, as launch installs them.
void heartBitSent(replyfuzz::Context& c) {
    QX_GameHooks::installServices();
    SocketHeartBit* beat = c.client()->getHeartBit();
    c.client()->registerResponseObject(SocketHeartBit::kHeartBitReplyId,
                                       QX_SOCKET_HANDLER(SocketHeartBit::onMsgRecv), beat);
    c.client()->registerResponseObject(SocketHeartBit::kForcedLogoutId,
                                       QX_SOCKET_HANDLER(SocketHeartBit::onMsgRecv), beat);
}

}  // namespace

QX_REPLY_FUZZ_ROW(SocketHeartBit::kHeartBitReplyId, "heart-beat reply", heartBitSent);

QX_REPLY_FUZZ_ROW(SocketHeartBit::kHeartBitReplyId, "heart-beat reply while reconnecting before loading",
                  [](replyfuzz::Context& c) {
                      c.client()->canAutoConnect(1);
                      c.client()->getHeartBit()->reconnectingFlag()->store(true);
                      heartBitSent(c);
                  });

QX_REPLY_FUZZ_ROW(SocketHeartBit::kHeartBitReplyId, "heart-beat reply while reconnecting in the game",
                  [](replyfuzz::Context& c) {
                      c.client()->canAutoConnect(2);
                      c.client()->getHeartBit()->reconnectingFlag()->store(true);
                      heartBitSent(c);
                  });

QX_REPLY_FUZZ_ROW(SocketHeartBit::kForcedLogoutId, "forced-logout push", heartBitSent);
