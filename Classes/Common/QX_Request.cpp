/*
 * Builds one framed message in a new SocketRequest and hands it to the client's queue. The frame
 * is closed and checked before a client is looked up, so a message that does not fit never causes
 * one to be made.
 */
#include "QX_Request.h"

#include "QX_ClientSocket.h"
#include "QX_Log.h"
#include "QX_MsgBuffer.h"
#include "SocketRequest.h"

namespace QX_Request {

bool send(const QX_RequestIds& ids, const Fields& fields, QX_ClientSocket* client) {
    kite::RefPtr<SocketRequest> request = kite::RefPtr<SocketRequest>::adopt(new SocketRequest());
    QX_MsgBuffer* buffer = request->getMsgBuffer();
    buffer->WriteBegin();
    buffer->writeU8(0);
    buffer->writeU16(ids.id);
    if (fields) fields(*buffer);
    if (!buffer->WriteEnd() || buffer->isRefused()) {
        QX_LOG("request %u does not fit a frame: not sent", static_cast<unsigned>(ids.id));
        return false;
    }
    request->setReplyId(ids.replyId);
    if (client == nullptr) client = QX_ClientSocket::getInstance();
    return client->Send(request.get());
}

}  // namespace QX_Request
