/*
 * Reads the message id from a socket reply and passes the same buffer on to the receiver's
 * onMsgDeliver(), which by default ignores it.
 */
#include "CCFunctionDataSource.h"

#include "QX_Log.h"
#include "QX_MsgBuffer.h"
#include "SocketResponse.h"

namespace NSGameFunction {

void CCFunctionDataSource::onMsgDeliver(int, QX_MsgBuffer*) {}

void CCFunctionDataSource::deliverReply(CCFunctionDataSource* receiver, SocketResponse* response, const char* who) {
    if (receiver == nullptr || response == nullptr) return;
    QX_MsgBuffer* buffer = response->getMsgBuffer();
    unsigned short id = 0;
    if (!buffer->readReplyId(id)) {
        QX_LOG("%s: a reply without a message id (%u bytes)", who, static_cast<unsigned int>(buffer->size()));
        return;
    }
    // The receiver gets the id widened to int, so it lies between 0 and 65535.
    receiver->onMsgDeliver(id, buffer);
}

}  // namespace NSGameFunction
