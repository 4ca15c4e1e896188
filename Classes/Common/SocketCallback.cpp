#include "SocketCallback.h"

SocketCallback::SocketCallback() : proto_(0), owner_(nullptr), func_(nullptr) {}

SocketCallback::SocketCallback(unsigned short proto, kite::Object* owner, SocketResponseHandler func)
    : proto_(proto), owner_(owner), func_(func) {}

unsigned short SocketCallback::getProto() const { return proto_; }
void SocketCallback::setProto(unsigned short proto) { proto_ = proto; }
kite::Object* SocketCallback::getOwner() const { return owner_; }
void SocketCallback::setOwner(kite::Object* owner) { owner_ = owner; }
SocketResponseHandler SocketCallback::getFunc() const { return func_; }
void SocketCallback::setFunc(SocketResponseHandler func) { func_ = func; }
