// Sending a feature's request to the game server: flag 0, the message id, the
// payload fields, the length; the reply id is recorded on the request.
#pragma once

#include <functional>

class QX_MsgBuffer;

namespace NSGameFunction {

// Queues the request with the socket client; false when it cannot be queued.
bool sendRequest(unsigned short id, unsigned short replyId,
                 const std::function<void(QX_MsgBuffer&)>& fields = nullptr);

}  // namespace NSGameFunction
