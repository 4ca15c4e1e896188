// The older spelling of a request: the id and its reply id given one by one.
// It frames through QX_Request::send, the one sender; new code declares its
// QX_RequestIds beside the registration of the reply and calls that directly.
#pragma once

#include <functional>

class QX_MsgBuffer;

namespace NSGameFunction {

// Queues the request with the socket client; false when it cannot be queued.
bool sendRequest(unsigned short id, unsigned short replyId,
                 const std::function<void(QX_MsgBuffer&)>& fields = nullptr);

}  // namespace NSGameFunction
