// What the suites that talk to the loopback game server through the socket
// client share: the first request, which opens the client's link, and the
// server's answer to the heart-beat.
#pragma once

#include "LoopbackGameServer.h"
#include "QX_ClientSocket.h"
#include "QX_MsgBuffer.h"
#include "SocketRequest.h"

namespace qxtest {

// Queues one request of the login kind (10001, no fields) on the client, which
// connects to the server it points at; false when the client refused it.
inline bool sendFirstRequest(QX_ClientSocket* socket) {
    SocketRequest* r = SocketRequest::create();
    QX_MsgBuffer* b = r->getMsgBuffer();
    b->WriteBegin();
    b->writeU8(0);
    b->writeU16(10001);
    b->WriteEnd();
    return socket->Send(r);
}

// The heart-beat's answer (10014): the server's clock in seconds.
inline LoopbackGameServer::Bytes timeReply(unsigned int seconds) {
    return LoopbackGameServer::frame(10014, {static_cast<unsigned char>(seconds >> 24),
                                             static_cast<unsigned char>(seconds >> 16),
                                             static_cast<unsigned char>(seconds >> 8),
                                             static_cast<unsigned char>(seconds)});
}

}  // namespace qxtest
