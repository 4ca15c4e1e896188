/*
 * Keeps one registration's reply id, owner and handler, and builds on demand the shared record its
 * replies hold. Each setter drops that record, so later replies get a new one while queued replies
 * keep the old values.
 */
#include "SocketCallback.h"

#include "SocketRequest.h"

SocketCallback::SocketCallback() : proto_(0), ownerKey_(nullptr), func_(nullptr) {}

SocketCallback::SocketCallback(unsigned short proto, kite::Object* owner, SocketResponseHandler func)
    : proto_(proto), ownerKey_(owner), owner_(owner), func_(func) {}

SocketCallback::~SocketCallback() = default;

void SocketCallback::dropRecord() {
    // Once set, the flag stays true: replies holding the replaced record can no longer be counted
    // through record_.
    if (record_ && record_->retainCount() > 1) recordLeftWithReplies_ = true;
    record_.reset();
}

bool SocketCallback::mayHaveReplies() const {
    return recordLeftWithReplies_ || (record_ && record_->retainCount() > 1);
}

unsigned short SocketCallback::getProto() const { return proto_; }
void SocketCallback::setProto(unsigned short proto) {
    proto_ = proto;
    dropRecord();
}
kite::Object* SocketCallback::getOwner() const { return owner_.get(); }
void SocketCallback::setOwner(kite::Object* owner) {
    ownerKey_ = owner;
    owner_ = owner;
    dropRecord();
}
SocketResponseHandler SocketCallback::getFunc() const { return func_; }
void SocketCallback::setFunc(SocketResponseHandler func) {
    func_ = func;
    dropRecord();
}

SocketRequest* SocketCallback::replyRecord() {
    if (!record_) {
        SocketRequest* request = new SocketRequest();
        request->setReplyId(proto_);
        request->setOwner(ownerKey_, owner_);
        request->setFunc(func_);
        // adopt takes over the creation reference, so a count above 1 means that a reply holds the
        // record too.
        record_ = kite::RefPtr<SocketRequest>::adopt(request);
    }
    return record_.get();
}
