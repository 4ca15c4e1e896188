// The game-server client: one TCP connection, a send thread and a receive
// thread, a registry of reply handlers and a dispatcher on the main thread.
//
// Senders on the main thread hand it requests (Send); the send thread, started
// by the first Send, waits for a host, connects and writes the requests in
// order; the receive thread cuts the incoming stream into frames and queues one
// response per handler registered for the frame's id, in registration order;
// the dispatcher, scheduled every frame on the main thread, delivers one queued
// response per frame. Routing is by registration alone.
//
// The main thread never blocks on the network. The dispatcher is a per-frame
// schedule on the client (a non-node target) that starts paused and pauses
// whenever a turn leaves the reply queue empty. The receive thread never calls
// into the engine: it only raises the client's resume mark (one atomic store),
// which the director turns into a resume at the start of the next frame.
//
// The client owns the heart-beat (SocketHeartBit): made and scheduled with the
// client, ended with it; getServerTime() reads its clock.
//
// The socket is shut down at once when the link is given up or the client is
// destroyed, and closed when the last thread using it has ended.
//
// Everything the threads touch lives in a shared SocketChannel (and a
// SocketConnection per connection), so destroyInstance never waits for a thread
// or a connect, and a thread of an old client never touches a newer one.
//
// A link that goes down drops the requests not yet sent; replies already
// received are still delivered in order. A frame whose length field is below 5
// (no message id) closes the link. A send that fails half-way shuts the
// connection down rather than go on writing mid-stream.
#pragma once

#include <memory>
#include <string>

#include "SocketHandler.h"
#include "kite/base/Object.h"

class SocketChannel;
class SocketHeartBit;
class SocketRequest;
class SocketResponse;
namespace kite {
class ResumeMark;
}

// Not a kite::Singleton: destroyInstance() must stop the heart-beat, the
// dispatcher and the connection's threads before the client is released, even
// while a caller still holds it, and the helper's destroy only releases.
class QX_ClientSocket : public kite::Object {
public:
    // The client, created on first use (and on the first use after destroyInstance).
    static QX_ClientSocket* getInstance();
    // Ends the client, its connection and its threads without waiting for them.
    static void destroyInstance();
    // True while the singleton exists (not a connection test).
    static bool isAlive();

    void setServerIP(const char* host);
    void setServerPort(int port);
    const char* getServerIP() const { return host_.c_str(); }
    int getServerPort() const { return port_; }

    // Queues a request for the send thread (starting one when none runs). False
    // when the request semaphore cannot be made, and for a request whose buffer
    // had a Write or WriteEnd refused or whose length field does not match its
    // size (logged, nothing sent); a null request is ignored.
    bool Send(SocketRequest* request);
    bool lazyInitThreadSemphore();

    void registerResponseObject(int id, SocketResponseHandler handler, kite::Object* owner);
    void unregisterResponseObject(int id, kite::Object* owner);
    // Removes every registration and, with them, every reply still queued.
    void clearResponseObjects();
    // Which registrations are this client's: a number no other client and no
    // earlier state of this one had (it changes with clearResponseObjects).
    unsigned long registryGeneration() const { return generation_; }

    // Reconnect level: 0 at creation, 1 after the account login, 2 once loading finished.
    void canAutoConnect(int level) { reconnectLevel_ = level; }
    int getCanAutoConnect() const { return reconnectLevel_; }

    // The server clock in Unix seconds; 0 while the client has no heart-beat.
    unsigned int getServerTime() const;
    // The device's MAC address text from the device bridge (sent with the
    // account login); "" when the Java side has none.
    std::string getMacAddress() const;
    // The heart-beat made with this client (null once the client was ended).
    SocketHeartBit* getHeartBit() const { return heartBit_.get(); }

    // The link-up flag: true from a successful connect until the link is lost.
    bool isConnected() const;
    // Declares the link lost (shuts the connection down; the send thread ends).
    void setLinkDown();

    // The dispatcher, scheduled every frame: delivers at most one queued
    // response. A turn that leaves the queue empty pauses it; the receive side
    // raises a resume mark, which the engine turns into a resume on the main
    // thread at the start of the next frame.
    void dispatchResponseCallbacks(float dt);
    bool isDispatcherPaused() const;

    size_t registeredCount() const;
    size_t queuedResponseCount() const;
    // I/O threads of every client, old ones included, still running.
    static int ioThreadCount();

private:
    // Each request queued (sent true, no owner) and each reply about to reach
    // its owner (sent false), by id: does nothing here. The development
    // library and the tests link a watch in its place
    // (tests/support/ClientSocketProbe.cpp); the shipped library has none.
    static void watchTraffic(bool sent, unsigned short id, kite::Object* owner);

    QX_ClientSocket();
    ~QX_ClientSocket() override;
    // Unschedules and ends the channel; safe to call twice.
    void teardown();
    void scheduleDispatcher();
    void unscheduleDispatcher();
    void pauseDispatcher();

    std::shared_ptr<SocketChannel> channel_;
    std::string host_;
    int port_;
    int reconnectLevel_;
    std::unique_ptr<kite::ResumeMark> mark_;
    bool scheduled_;
    unsigned long generation_;
    kite::RefPtr<SocketHeartBit> heartBit_;
};
