// The one way a request reaches the game server: an id, the reply id it waits
// for, and the fields of its payload.
//
// A sender declares its ids together, beside the registration that takes the
// reply:
//
//     static constexpr QX_RequestIds kRename{10141, 10142};
//     QX_Request::send(kRename, [&](QX_MsgBuffer& b) { b.Write(name.data(), name.size()); });
//
// send() frames the message (length, flag 0, the id, the fields), records the
// reply id on the request and queues it with the socket client. The reply id is
// informational: replies are routed by registration alone.
#pragma once

#include <functional>

class QX_ClientSocket;
class QX_MsgBuffer;

struct QX_RequestIds {
    unsigned short id;
    unsigned short replyId;
};

namespace QX_Request {

// Writes the payload's fields after the id.
typedef std::function<void(QX_MsgBuffer&)> Fields;

// Frames and queues the request with the running client (made when none runs),
// or with `client` when given. False when the message does not fit a frame
// (logged, nothing sent) or the client cannot queue it.
bool send(const QX_RequestIds& ids, const Fields& fields = nullptr, QX_ClientSocket* client = nullptr);

}  // namespace QX_Request
