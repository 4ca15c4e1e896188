// The reply handler of the socket client: a member function of its owner.
//
// The handler receives the client that delivers (the socket client itself, an
// engine object but not a node, hence kite::Object*) and
// the response, whose buffer holds the reply frame as body length (16 bits),
// flag (8 bits), message id (16 bits) and payload. It runs on the main thread,
// outside every lock of the client, and may register, unregister and send.
// An owner names it once, with its ids, in its registration member
// (QX_ReplyRegistration.h):
//
//     void QX_ItemMgr::onMsgRecv(kite::Object* client, SocketResponse* response);
//     QX_ReplyRegistration replies_{this, &QX_ItemMgr::onMsgRecv, {10618}};
#pragma once

#include "kite/base/Object.h"

class SocketResponse;

typedef void (kite::Object::*SocketResponseHandler)(kite::Object* client, SocketResponse* response);

#define QX_SOCKET_HANDLER(f) static_cast<SocketResponseHandler>(&f)
