// A reply owner's registration with the socket client, held as a member of
// the owner. It names the owner, its handler and its reply ids once:
//
//     QX_ReplyRegistration replies_{this, &QX_LayerChangeName::onMsgRecv, {10142}};
//
// start() registers every id through QX_ClientSocket::registerResponseObject,
// in the order given (when the owner was already registered with the client
// that runs now, nothing changes); stop() unregisters them, which also drops
// their replies still queued; the destructor stops. An owner that registers
// only around a request starts the member before it sends and stops it in its
// handler. The client holds the owner weakly and retains it for the length of
// each handler, so the handler may close and free the owner's own window.
//
// A registration belongs to one client: after destroyInstance (or after
// clearResponseObjects) the member counts as stopped, and start() registers
// with the client that runs then.
#pragma once

#include <initializer_list>
#include <vector>

#include "SocketHandler.h"

class QX_ClientSocket;

class QX_ReplyRegistration {
public:
    template <class Owner, class Base>
    QX_ReplyRegistration(Owner* owner, void (Base::*handler)(kite::Object*, SocketResponse*),
                         std::initializer_list<unsigned short> ids)
        : owner_(owner),
          handler_(static_cast<SocketResponseHandler>(
              static_cast<void (Owner::*)(kite::Object*, SocketResponse*)>(handler))),
          ids_(ids) {}
    ~QX_ReplyRegistration();
    QX_ReplyRegistration(const QX_ReplyRegistration&) = delete;
    QX_ReplyRegistration& operator=(const QX_ReplyRegistration&) = delete;

    // Registers every id with the running client (made when none runs), or
    // with `client` when given (the heart-beat registers with its own).
    void start(QX_ClientSocket* client = nullptr);
    // Unregisters every id, while the client it registered with still runs.
    void stop();
    // True while registered with the client that runs now.
    bool isStarted() const;

    const std::vector<unsigned short>& ids() const { return ids_; }
    bool hasId(unsigned short id) const;

private:
    // The owner holds this member, so the owner outlives it: never dangles.
    kite::Object* owner_;
    SocketResponseHandler handler_;
    std::vector<unsigned short> ids_;
    QX_ClientSocket* client_ = nullptr;  // compared with the running client only, never called through
    unsigned long generation_ = 0;       // the client's registry generation at start, 0: stopped
};
