#include "FunctionRequest.h"

#include "QX_ClientSocket.h"
#include "QX_MsgBuffer.h"
#include "SocketRequest.h"

namespace NSGameFunction {

bool sendRequest(unsigned short id, unsigned short replyId, const std::function<void(QX_MsgBuffer&)>& fields) {
    SocketRequest* request = SocketRequest::create();
    if (request == nullptr) return false;
    QX_MsgBuffer* buffer = request->getMsgBuffer();
    buffer->WriteBegin();
    buffer->writeU8(0);
    buffer->writeU16(id);
    if (fields) fields(*buffer);
    if (!buffer->WriteEnd()) return false;
    request->setReplyId(replyId);
    return QX_ClientSocket::getInstance()->Send(request);
}

}  // namespace NSGameFunction
