// The shared state of one socket client and the bodies of its two I/O threads.
//
// QX_ClientSocket is the engine-side face of the client; everything its threads
// touch lives here instead, held by std::shared_ptr by the client and by every
// thread it started. Destroying the client therefore never waits for a thread:
// it sets the stop flag, gives the current connection up and lets go, and each
// thread ends at its next check while the state it uses stays valid. A newer
// client has a state of its own, so an old thread can never touch it.
//
// Locks (no thread ever holds two of them):
//  - request mutex: the request queue, the current connection, host and port;
//  - reply mutex: the reply queue and the registry;
//  - each connection's write mutex: the bytes of one request on its socket;
//  - the mark mutex: the client's resume mark, held only to raise or clear it.
//
// Link loss drops only the requests not yet sent. Replies already received stay
// queued and are still delivered, in order: the server's last words before it
// closes (a forced-offline push with its reason) must reach the player.
#pragma once

#include <atomic>
#include <condition_variable>
#include <deque>
#include <list>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>
#include <vector>

#include "SocketFrameReader.h"
#include "SocketHandler.h"

class SocketCallback;
class SocketConnection;
class SocketRequest;
class SocketResponse;

namespace kite {
class Object;
class ResumeMark;
}

class SocketChannel : public std::enable_shared_from_this<SocketChannel> {
public:
    // Bytes asked of one receive.
    static const unsigned int kReceiveChunk = 1024;

    SocketChannel();
    ~SocketChannel();
    SocketChannel(const SocketChannel&) = delete;
    SocketChannel& operator=(const SocketChannel&) = delete;

    // Host and port of the next connect; setting a host wakes a send thread
    // that is waiting for one.
    void setServer(const std::string& host, int port);

    // Starts a send thread (with a new connection record and its semaphore)
    // when none runs. False when the semaphore cannot be made or the client was
    // destroyed.
    bool startSendThread();
    // Queues a request (retained) for the send thread, starting one when none
    // runs, and posts its semaphore. False as startSendThread; null is ignored.
    bool queueRequest(SocketRequest* request);

    // The registry. Unregistering also drops the owner's queued replies of that
    // id; clearing drops every queued reply.
    void registerCallback(unsigned short id, SocketResponseHandler func, kite::Object* owner);
    void unregisterCallback(unsigned short id, kite::Object* owner);
    void clearCallbacks();
    size_t callbackCount();

    // The first queued reply (owned by the caller) or null; `emptyAfter` tells
    // whether the queue is empty once it is taken.
    SocketResponse* takeReply(bool* emptyAfter);
    size_t queuedReplies();
    // The mark raised after the receive side queued responses, so that the
    // paused dispatcher resumes on the main thread. Set and cleared (null) by
    // the client on the main thread; once cleared no thread touches the mark.
    void setResumeMark(kite::ResumeMark* mark);

    // The receive side without its socket: appends received bytes to the
    // reader, queues a response for every registration of each whole frame's
    // id and sets the resume mark. False once the stream holds a frame whose
    // length field is below 5 (the link must then close).
    bool consumeReceived(SocketFrameReader& reader, const unsigned char* data, size_t length);

    // The heart-beat's reconnecting flag, cleared when a send thread ends
    // while the client lives.
    void setReconnectFlag(std::shared_ptr<std::atomic<bool>> flag);

    // True while the current connection is up.
    bool linkUp();
    // Declares the current link lost (the connection is shut down).
    void dropLink();

    // Ends everything: stop flag, connection given up, threads woken, queues
    // and registry released. Never waits for a thread.
    void shutdown();
    bool stopped() const { return stop_.load(); }

    // I/O threads of every client still running (for tests and diagnostics).
    static int ioThreadCount();

private:
    // The current connection record, made when no send thread runs (`created`);
    // null when the client was destroyed or the semaphore cannot be made.
    std::shared_ptr<SocketConnection> connectionLocked(bool* created);
    void runSendThread(const std::shared_ptr<SocketConnection>& connection);
    void sendThreadMain(const std::shared_ptr<SocketConnection>& connection);
    void receiveThreadMain(const std::shared_ptr<SocketConnection>& connection);
    bool connectRoutine(SocketConnection& connection);
    bool writeRequest(SocketConnection& connection, SocketRequest* request);
    void queueFrameLocked(const SocketFrameReader::Frame& frame);
    void raiseMark();

    std::mutex requestMutex_;
    std::condition_variable requestWake_;  // host set or stop, with the request mutex
    std::deque<SocketRequest*> requests_;
    std::shared_ptr<SocketConnection> current_;
    std::string host_;
    int port_;
    std::shared_ptr<std::atomic<bool>> reconnecting_;

    // The registry, by reply id: each id's registrations in registration order,
    // and an index of (id, owner) for finding one again in constant time.
    struct RegistryKey {
        unsigned short id;
        const kite::Object* owner;
        bool operator==(const RegistryKey& o) const { return id == o.id && owner == o.owner; }
    };
    struct RegistryKeyHash {
        size_t operator()(const RegistryKey& k) const;
    };
    typedef std::list<SocketCallback*> CallbackList;
    // Takes a registration out of both (under the reply mutex); the caller releases it.
    SocketCallback* eraseLocked(std::unordered_map<RegistryKey, CallbackList::iterator, RegistryKeyHash>::iterator at);
    // Empties the registry into `out` (under the reply mutex).
    void takeRegistryLocked(std::vector<SocketCallback*>* out);

    std::mutex replyMutex_;
    std::unordered_map<unsigned short, CallbackList> registry_;
    std::unordered_map<RegistryKey, CallbackList::iterator, RegistryKeyHash> registryIndex_;
    std::deque<SocketResponse*> replies_;

    std::mutex markMutex_;
    kite::ResumeMark* mark_;

    std::atomic<bool> stop_;
};
