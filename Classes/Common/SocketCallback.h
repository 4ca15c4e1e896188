// One registration of the socket client: a reply id, its owner and its handler.
// The owner is not retained; it unregisters before it is destroyed.
#pragma once

#include "SocketHandler.h"
#include "kite/base/Object.h"

class SocketCallback : public kite::Object {
public:
    SocketCallback();
    SocketCallback(unsigned short proto, kite::Object* owner, SocketResponseHandler func);

    virtual unsigned short getProto() const;
    virtual void setProto(unsigned short proto);
    virtual kite::Object* getOwner() const;
    virtual void setOwner(kite::Object* owner);
    virtual SocketResponseHandler getFunc() const;
    virtual void setFunc(SocketResponseHandler func);

private:
    unsigned short proto_;
    kite::Object* owner_;
    SocketResponseHandler func_;
};
