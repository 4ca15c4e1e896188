// One outgoing message for the socket client, or the handler record of a
// queued reply.
//
// A sender creates one, builds the message in its buffer (WriteBegin, writeU8(0),
// writeU16(id), payload, WriteEnd), sets the reply id it expects, hands it to
// QX_ClientSocket::Send and releases its own reference. The reply id is
// informational: replies are routed by registration alone. The receive side
// uses the same class to name the owner and handler of a queued reply.
#pragma once

#include "QX_MsgBuffer.h"
#include "SocketHandler.h"
#include "kite/base/Object.h"

class SocketRequest : public kite::Object {
public:
    SocketRequest();
    bool init() { return true; }
    KITE_CREATE(SocketRequest)

    QX_MsgBuffer* getMsgBuffer() { return &buffer_; }
    const QX_MsgBuffer* getMsgBuffer() const { return &buffer_; }

    unsigned short getReplyId() const { return replyId_; }
    void setReplyId(unsigned short id) { replyId_ = id; }
    // Held weakly: null once the owner's destruction has begun. ownerKey() is
    // its address, for matching only (never called through).
    kite::Object* getOwner() const { return owner_.get(); }
    const kite::Object* ownerKey() const { return ownerKey_; }
    void setOwner(kite::Object* owner) {
        ownerKey_ = owner;
        owner_ = owner;
    }
    // The same from a registration's own handles (its owner may be gone by now).
    void setOwner(const kite::Object* key, const kite::WeakRef<kite::Object>& owner) {
        ownerKey_ = key;
        owner_ = owner;
    }
    SocketResponseHandler getFunc() const { return func_; }
    void setFunc(SocketResponseHandler func) { func_ = func; }

private:
    QX_MsgBuffer buffer_;
    unsigned short replyId_;
    const kite::Object* ownerKey_;
    kite::WeakRef<kite::Object> owner_;
    SocketResponseHandler func_;
};
