// One registration of the socket client: a reply id, its owner and its handler.
// The owner is held weakly: getOwner() reads null once its destruction has
// begun, and a reply queued for an owner that died is dropped, not delivered.
// ownerKey() is the owner's address for finding the registration again (from
// the owner's destructor too); it is never called through.
//
// Every reply queued for a registration names its owner and handler through
// one shared record (replyRecord), made once, not one per reply.
#pragma once

#include "SocketHandler.h"
#include "kite/base/Object.h"

class SocketRequest;

class SocketCallback : public kite::Object {
public:
    SocketCallback();
    SocketCallback(unsigned short proto, kite::Object* owner, SocketResponseHandler func);
    ~SocketCallback() override;

    virtual unsigned short getProto() const;
    virtual void setProto(unsigned short proto);
    // The owner while it lives.
    virtual kite::Object* getOwner() const;
    virtual void setOwner(kite::Object* owner);
    virtual SocketResponseHandler getFunc() const;
    virtual void setFunc(SocketResponseHandler func);

    // The handler record the replies of this registration share (made on first
    // use, anew after a setter; call under the registry's lock).
    SocketRequest* replyRecord();
    const kite::Object* ownerKey() const { return ownerKey_; }
    // False only when no reply made for this registration can still be held
    // (queued or being delivered): every reply holds the record it was made with.
    bool mayHaveReplies() const;

private:
    void dropRecord();

    unsigned short proto_;
    const kite::Object* ownerKey_;
    kite::WeakRef<kite::Object> owner_;
    SocketResponseHandler func_;
    kite::RefPtr<SocketRequest> record_;
    bool recordLeftWithReplies_ = false;  // a setter replaced a record that replies still held
};
