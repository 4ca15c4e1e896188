// What the suites that talk to the loopback game server through the socket
// client share: the first request, which opens the client's link, and the
// server's answer to the heart-beat.
#pragma once

#include <chrono>
#include <thread>

#include "LoopbackGameServer.h"
#include "QX_ClientSocket.h"
#include "QX_MsgBuffer.h"
#include "SocketRequest.h"
#include "WaitFor.h"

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

// Hands a frame to the server and lets the client take it and anything else
// queued, running `step` (a frame of the fixture's director) until the queue is
// empty or 20 tries have passed; true when nothing is left queued.
template <class Step>
bool pushAndDeliver(LoopbackGameServer& server, QX_ClientSocket* socket, const LoopbackGameServer::Bytes& frame,
                    Step step) {
    if (!server.push(frame)) return false;
    if (!waitFor([socket] { return socket->queuedResponseCount() > 0; })) return false;
    for (int i = 0; i < 20 && socket->queuedResponseCount() > 0; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        step();
    }
    step();
    return socket->queuedResponseCount() == 0;
}

}  // namespace qxtest
