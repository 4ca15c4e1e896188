/*
 * Runs a client's socket link on detached threads: one connects and writes queued requests, a
 * second reads frames and queues replies. queueRequest makes the connection on demand and posts
 * its semaphore; the send thread connects, starts the receive thread, and clears current_ when it
 * ends, so that the next request connects anew. Received frames are matched by id against the
 * registry and wait until takeReply fetches them. requestMutex_ guards the server, the requests
 * and current_, replyMutex_ guards the registry and the replies, and the two are not held
 * together.
 */
#include "SocketChannel.h"

#include <algorithm>
#include <arpa/inet.h>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstring>
#include <netdb.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/types.h>
#include <thread>
#include <unistd.h>

#include "QX_Log.h"
#include "SocketCallback.h"
#include "SocketConnection.h"
#include "SocketRequest.h"
#include "SocketResponse.h"
#include "kite/scene/ResumeMark.h"

namespace {

// Counts the threads of all channels in the process, not of a single one.
std::atomic<int> g_ioThreads{0};

// Runs a thread body with its shared holds, dropped before the thread is
// counted out, so that a count of 0 means nothing of a client is held any more.
template <class Body>
void startDetached(std::shared_ptr<SocketChannel> channel, std::shared_ptr<SocketConnection> connection,
                   Body body) {
    // Counted before the thread exists, so the count cannot read 0 between the launch and the
    // first step of the body.
    g_ioThreads.fetch_add(1);
    std::thread([channel, connection, body]() mutable {
        {
            // Moving empties the captures, which would otherwise live until the thread function
            // itself is destroyed, after the count below. The locals end at the inner brace; c may
            // be the last hold, in which case the channel's destructor runs on this thread.
            std::shared_ptr<SocketChannel> c = std::move(channel);
            std::shared_ptr<SocketConnection> k = std::move(connection);
            body(c.get(), k);
        }
        g_ioThreads.fetch_sub(1);
    }).detach();
}

// Gives the numeric form of an address for the log, or "?" for a family other than IPv4 and IPv6.
// The buffer size is that of the longer IPv6 form, so both fit.
std::string addressText(const struct addrinfo* a) {
    char text[INET6_ADDRSTRLEN] = {0};
    const void* src = nullptr;
    if (a->ai_family == AF_INET)
        src = &reinterpret_cast<const struct sockaddr_in*>(a->ai_addr)->sin_addr;
    else if (a->ai_family == AF_INET6)
        src = &reinterpret_cast<const struct sockaddr_in6*>(a->ai_addr)->sin6_addr;
    if (src == nullptr || inet_ntop(a->ai_family, src, text, sizeof text) == nullptr) return std::string("?");
    return std::string(text);
}

}  // namespace

SocketChannel::SocketChannel() : port_(0), mark_(nullptr), stop_(false) {}

SocketChannel::~SocketChannel() {
    // Only reached once every thread has let go; whatever is still queued goes now.
    for (SocketRequest* r : requests_) r->release();
    for (SocketResponse* r : replies_) r->release();
    std::vector<SocketCallback*> registry;
    // Called without replyMutex_: each thread holds the channel through a shared pointer, so none
    // can be using the registry now.
    takeRegistryLocked(&registry);
    for (SocketCallback* c : registry) c->release();
}

int SocketChannel::ioThreadCount() { return g_ioThreads.load(); }

// Wakes a send thread that is polling for a server. A link already made keeps its server; the new
// values are read the next time connectRoutine runs.
void SocketChannel::setServer(const std::string& host, int port) {
    std::lock_guard<std::mutex> lock(requestMutex_);
    host_ = host;
    port_ = port;
    requestWake_.notify_all();
}

// Call with requestMutex_ held. When created comes back true, the caller must call runSendThread
// after unlocking, or the requests queued on this connection would wait for a thread that never
// starts. Null means stopped or no semaphore.
std::shared_ptr<SocketConnection> SocketChannel::connectionLocked(bool* created) {
    *created = false;
    if (stop_.load()) {
        QX_LOG("socket client already destroyed: nothing is sent");
        return nullptr;
    }
    if (current_) return current_;
    std::shared_ptr<SocketConnection> connection = std::make_shared<SocketConnection>();
    if (!connection->initSemaphore()) {
        QX_LOG("Init SocketRequest Semaphore failed");
        return nullptr;
    }
    // Stored only once the semaphore works, so a failed attempt leaves current_ empty and the next
    // call tries again.
    current_ = connection;
    *created = true;
    return connection;
}

// The channel must be owned by a shared_ptr, since shared_from_this gives the thread its hold.
void SocketChannel::runSendThread(const std::shared_ptr<SocketConnection>& connection) {
    startDetached(shared_from_this(), connection,
                  [](SocketChannel* c, const std::shared_ptr<SocketConnection>& k) { c->sendThreadMain(k); });
}

// True means that a connection record exists, old or new, not that the server has been reached;
// linkUp tells that.
bool SocketChannel::startSendThread() {
    bool created = false;
    std::shared_ptr<SocketConnection> connection;
    {
        std::lock_guard<std::mutex> lock(requestMutex_);
        connection = connectionLocked(&created);
    }
    if (created) runSendThread(connection);
    return connection != nullptr;
}

// True means queued, not sent: if connecting fails, the send thread drops the request later. A
// null request counts as success and starts nothing. On false no reference is taken.
bool SocketChannel::queueRequest(SocketRequest* request) {
    if (request == nullptr) return true;
    bool created = false;
    std::shared_ptr<SocketConnection> connection;
    {
        // Queued under the same lock that finds (or makes) the send thread's
        // record, so a thread that is just ending cannot lose the request unseen.
        std::lock_guard<std::mutex> lock(requestMutex_);
        connection = connectionLocked(&created);
        if (!connection) return false;
        // The queue owns this reference; it is released after the write or when the queue is
        // dropped.
        request->retain();
        requests_.push_back(request);
        // One post per request. The semaphore remembers it, so it may come before the send thread
        // has started waiting.
        connection->post();
    }
    if (created) runSendThread(connection);
    return true;
}

// ---------------------------------------------------------------- registry

size_t SocketChannel::RegistryKeyHash::operator()(const RegistryKey& k) const {
    // Mixes both parts of the key: an owner hash of 1000 with id 7 gives 31007. A collision costs
    // only time, as the map still compares the keys.
    return std::hash<const void*>()(k.owner) * 31u + k.id;
}

// Call with replyMutex_ held. The registry's reference passes to the caller, who must release it
// after unlocking.
SocketCallback* SocketChannel::eraseLocked(
    std::unordered_map<RegistryKey, CallbackList::iterator, RegistryKeyHash>::iterator at) {
    SocketCallback* removed = *at->second;
    auto list = registry_.find(at->first.id);
    list->second.erase(at->second);
    if (list->second.empty()) registry_.erase(list);
    // Goes last, because the steps above still read the id and the list position through this
    // iterator.
    registryIndex_.erase(at);
    return removed;
}

// Empties both maps together, as the index holds iterators into the lists. Each pointer in out
// carries the registry's reference.
void SocketChannel::takeRegistryLocked(std::vector<SocketCallback*>* out) {
    for (auto& entry : registry_)
        for (SocketCallback* c : entry.second) out->push_back(c);
    registry_.clear();
    registryIndex_.clear();
}

void SocketChannel::registerCallback(unsigned short id, SocketResponseHandler func, kite::Object* owner) {
    SocketCallback* stale = nullptr;
    {
        std::lock_guard<std::mutex> lock(replyMutex_);
        auto found = registryIndex_.find(RegistryKey{id, owner});
        if (found != registryIndex_.end()) {
            // A live owner keeps its first handler; the new one is ignored. A registration with a
            // null owner also reads null here, so registering it again replaces it.
            if ((*found->second)->getOwner() != nullptr) {
                QX_LOG("already registed proto:%d", static_cast<int>(id));
                return;
            }
            // An owner that died registered; a new object stands at its address.
            stale = eraseLocked(found);
        }
        // Looked up after eraseLocked, which removes the whole list of an id when its last entry
        // goes.
        CallbackList& list = registry_[id];
        list.push_back(new SocketCallback(id, owner, func));
        // The index keeps this position for later removal, so CallbackList must be a container
        // whose iterators survive inserting and erasing other entries.
        registryIndex_.emplace(RegistryKey{id, owner}, std::prev(list.end()));
    }
    if (stale) stale->release();
}

// Removes one pair of id and owner: with owners A and B on id 7, unregistering A leaves B's
// registration and replies alone. A reply already fetched by takeReply is no longer in the queue
// and is not affected.
void SocketChannel::unregisterCallback(unsigned short id, kite::Object* owner) {
    SocketCallback* removed = nullptr;
    std::vector<SocketResponse*> dropped;
    {
        std::lock_guard<std::mutex> lock(replyMutex_);
        auto found = registryIndex_.find(RegistryKey{id, owner});
        if (found == registryIndex_.end()) return;
        removed = eraseLocked(found);
        // Replies are queued under this lock, each holding its registration's
        // record: with no reply out the queue holds none of this owner's.
        for (auto r = replies_.begin(); removed->mayHaveReplies() && r != replies_.end();) {
            SocketRequest* q = (*r)->getRequest();
            // Compares the stored address rather than the weak owner, which already reads null
            // when an owner unregisters from its destructor.
            if (q && q->ownerKey() == owner && q->getReplyId() == id) {
                dropped.push_back(*r);
                r = replies_.erase(r);
            } else {
                ++r;
            }
        }
    }
    // Destructors run outside the lock.
    for (SocketResponse* r : dropped) r->release();
    removed->release();
}

void SocketChannel::clearCallbacks() {
    std::vector<SocketCallback*> removed;
    std::deque<SocketResponse*> dropped;
    {
        // The replies queued for them go too, as on unregistering: an owner
        // whose registration is gone unregisters in vain before it dies.
        std::lock_guard<std::mutex> lock(replyMutex_);
        takeRegistryLocked(&removed);
        dropped.swap(replies_);
    }
    for (SocketResponse* r : dropped) r->release();
    for (SocketCallback* c : removed) c->release();
}

size_t SocketChannel::callbackCount() {
    std::lock_guard<std::mutex> lock(replyMutex_);
    return registryIndex_.size();
}

// The caller takes over the queue's reference. On an empty queue it returns null and emptyAfter is
// true.
SocketResponse* SocketChannel::takeReply(bool* emptyAfter) {
    std::lock_guard<std::mutex> lock(replyMutex_);
    SocketResponse* r = nullptr;
    if (!replies_.empty()) {
        r = replies_.front();
        replies_.pop_front();
    }
    if (emptyAfter) *emptyAfter = replies_.empty();
    return r;
}

size_t SocketChannel::queuedReplies() {
    std::lock_guard<std::mutex> lock(replyMutex_);
    return replies_.size();
}

// Shares markMutex_ with raiseMark, so once this returns no thread is still raising the previous
// mark.
void SocketChannel::setResumeMark(kite::ResumeMark* mark) {
    std::lock_guard<std::mutex> lock(markMutex_);
    mark_ = mark;
}

void SocketChannel::raiseMark() {
    std::lock_guard<std::mutex> lock(markMutex_);
    if (mark_) mark_->raise();
}

// ---------------------------------------------------------------- link

void SocketChannel::setReconnectFlag(std::shared_ptr<std::atomic<bool>> flag) {
    std::lock_guard<std::mutex> lock(requestMutex_);
    reconnecting_ = std::move(flag);
}

bool SocketChannel::linkUp() {
    std::lock_guard<std::mutex> lock(requestMutex_);
    return current_ && current_->linkUp();
}

// The shared pointer is copied under the lock, so the connection stays alive here even if the send
// thread clears current_ meanwhile.
void SocketChannel::dropLink() {
    std::shared_ptr<SocketConnection> connection;
    {
        std::lock_guard<std::mutex> lock(requestMutex_);
        connection = current_;
    }
    if (!connection) return;
    // The flag goes down before the post: a send thread woken first would still see the link up
    // and go back to waiting.
    connection->setLinkUp(false);
    connection->shutdownSocket();
    connection->post();
}

void SocketChannel::shutdown() {
    std::shared_ptr<SocketConnection> connection;
    std::deque<SocketRequest*> requests;
    {
        std::lock_guard<std::mutex> lock(requestMutex_);
        // Set under requestMutex_, so connectionLocked either ran before and its connection is
        // picked up below, or sees the flag and refuses. The threads are not waited for.
        stop_.store(true);
        connection = current_;
        requests.swap(requests_);
        requestWake_.notify_all();
    }
    if (connection) {
        QX_LOG("send thread killed");
        connection->setLinkUp(false);
        connection->shutdownSocket();
        connection->post();
    }
    for (SocketRequest* r : requests) r->release();

    std::vector<SocketCallback*> registry;
    std::deque<SocketResponse*> replies;
    {
        std::lock_guard<std::mutex> lock(replyMutex_);
        // Registry and replies are emptied under one hold, so a frame still being received
        // afterwards finds none of these registrations and queues nothing for them.
        takeRegistryLocked(&registry);
        replies.swap(replies_);
    }
    for (SocketResponse* r : replies) r->release();
    for (SocketCallback* c : registry) c->release();
}

// ---------------------------------------------------------------- send thread

bool SocketChannel::connectRoutine(SocketConnection& connection) {
    // Writing to a closed connection must return an error, not end the program.
    std::signal(SIGPIPE, SIG_IGN);

    std::string host;
    int port = 0;
    {
        std::unique_lock<std::mutex> lock(requestMutex_);
        // The server choice sets the host and then the port; a wake-up on the host alone must not
        // connect to port 0, so a host without a port waits one more poll (or until the port is set).
        bool waitedForPort = false;
        while (!stop_.load()) {
            if (host_.empty()) {
                QX_LOG("ip:%s", host_.c_str());
                // The wait gives up requestMutex_, so setServer and queueRequest can go on
                // meanwhile.
                requestWake_.wait_for(lock, std::chrono::seconds(1));
                continue;
            }
            if (port_ != 0 || waitedForPort) break;
            waitedForPort = true;
            requestWake_.wait_for(lock, std::chrono::seconds(1));
        }
        if (stop_.load()) return false;
        host = host_;
        // Keeps the low 16 bits, the range of a port: 65616 becomes 80.
        port = port_ & 0xFFFF;
    }

    struct addrinfo hints;
    std::memset(&hints, 0, sizeof hints);
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    struct addrinfo* list = nullptr;
    std::string service = std::to_string(port);
    // Runs on copies without the lock, because a name lookup can block for long and would hold up
    // queueRequest.
    int rc = getaddrinfo(host.c_str(), service.c_str(), &hints, &list);
    if (rc != 0) {
        QX_LOG("getaddrinfo error: %s\n", gai_strerror(rc));
        return false;
    }
    QX_LOG("getaddrinfo ok");

    int fd = -1;
    // Tries the IPv4 and IPv6 addresses in the order given and keeps the first that connects;
    // stop_ is checked between attempts.
    for (struct addrinfo* a = list; a != nullptr && !stop_.load(); a = a->ai_next) {
        QX_LOG("server address is %s\n", addressText(a).c_str());
        QX_LOG("server port is %d\n", port);
        int s = ::socket(a->ai_family, a->ai_socktype | SOCK_CLOEXEC, a->ai_protocol);
        if (s < 0) {
            QX_LOG("create socket failed: %s\n", std::strerror(errno));
            continue;
        }
        QX_LOG("create socket ok\n");
        if (::connect(s, a->ai_addr, a->ai_addrlen) != 0) {
            QX_LOG("can't connect to %s: %s\n", host.c_str(), std::strerror(errno));
            ::close(s);
            continue;
        }
        fd = s;
        break;
    }
    freeaddrinfo(list);
    if (fd < 0) return false;
    // Handed over before the stop flag is read again, so that a destroy in
    // between either sees the socket (and shuts it down) or is seen here.
    connection.adoptSocket(fd);
    if (stop_.load()) return false;
    QX_LOG("连接成功 ip: %s:%d ", host.c_str(), port);
    return true;
}

// Sends the whole message or returns false, after which part of it may already be out. The write
// mutex keeps two messages from mixing.
bool SocketChannel::writeRequest(SocketConnection& connection, SocketRequest* request) {
    std::lock_guard<std::mutex> lock(connection.writeMutex());
    const QX_MsgBuffer* buffer = request->getMsgBuffer();
    const unsigned char* p = buffer->data();
    size_t left = buffer->size();
    int fd = connection.socket();
    while (left > 0) {
        ssize_t n = ::send(fd, p, left, MSG_NOSIGNAL);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            QX_LOG("socket send failed after %zu of %zu bytes: %s", buffer->size() - left, buffer->size(),
                   n < 0 ? std::strerror(errno) : "nothing written");
            return false;
        }
        // send may take only a part: of 1000 bytes it accepts 600, so p moves on by 600 and the
        // loop sends the other 400.
        p += n;
        left -= static_cast<size_t>(n);
    }
    return true;
}

// Lives as long as its connection: connect, start the receiver, write until stopped or the link
// drops, then clean up. A failed connect goes through the same clean-up.
void SocketChannel::sendThreadMain(const std::shared_ptr<SocketConnection>& connection) {
    QX_LOG("socket写入线程开始");
    bool killed = false;
    if (!connectRoutine(*connection)) {
        killed = stop_.load();
        if (!killed) QX_LOG("socket send thread start failed.");
    } else {
        // Must precede the receive thread, whose loop ends at once when the link is not up.
        connection->setLinkUp(true);
        startDetached(shared_from_this(), connection,
                      [](SocketChannel* c, const std::shared_ptr<SocketConnection>& k) { c->receiveThreadMain(k); });
        {
            std::unique_lock<std::mutex> lock(requestMutex_);
            // Holds the first write back for one second; only stop_ ends the wait early, as a
            // wake-up from setServer fails the test. Requests queued meanwhile keep their posts.
            requestWake_.wait_for(lock, std::chrono::seconds(1), [this] { return stop_.load(); });
        }
        for (;;) {
            // Tested after each wake-up, because shutdown, dropLink and the receive thread post
            // without a request just to get the loop here.
            if (!connection->wait() || stop_.load() || !connection->linkUp()) break;
            SocketRequest* request = nullptr;
            {
                std::lock_guard<std::mutex> lock(requestMutex_);
                if (!requests_.empty()) {
                    request = requests_.front();
                    requests_.pop_front();
                }
            }
            if (request == nullptr) continue;
            // Written outside requestMutex_, so a slow send does not block callers that queue
            // more.
            bool written = writeRequest(*connection, request);
            request->release();
            if (!written) {
                // A request cut off in the middle would leave the server reading
                // garbage: give the connection up rather than write after it.
                connection->setLinkUp(false);
                connection->shutdownSocket();
                break;
            }
        }
        killed = stop_.load();
    }
    if (killed) {
        QX_LOG("send thread quit");
        QX_LOG("thread send is killed.");
    }

    // Requests not yet sent go; replies already received stay for the dispatcher.
    std::deque<SocketRequest*> dropped;
    {
        std::lock_guard<std::mutex> lock(requestMutex_);
        dropped.swap(requests_);
        // Cleared under the same hold that empties the queue, so a later request makes a new
        // connection instead of joining one without a thread. The comparison spares a connection
        // that is not this thread's.
        if (current_ == connection) current_.reset();
        // Lowered whenever the thread ends without a stop, after a failed connect too.
        if (reconnecting_ && !stop_.load()) reconnecting_->store(false);
    }
    for (SocketRequest* r : dropped) r->release();
    QX_LOG("socket写入线程退出");
}

// ---------------------------------------------------------------- receive side

void SocketChannel::queueFrameLocked(const SocketFrameReader::Frame& frame) {
    auto owners = registry_.find(frame.id);
    if (owners == registry_.end()) return;
    // Each owner registered for the id gets its own response, in order of registration: three
    // owners make three responses from one frame. An id without owners is ignored.
    for (SocketCallback* c : owners->second) {
        // Two heap objects per reply: the response and its bytes.
        SocketResponse* response = new SocketResponse(c->replyRecord());
        response->getMsgBuffer()->Write(frame.body, frame.bodyLength);
        response->setFilled(true);
        replies_.push_back(response);
    }
}

// False tells the receive thread to end the link. Whole frames read before a bad length are still
// queued.
bool SocketChannel::consumeReceived(SocketFrameReader& reader, const unsigned char* data, size_t length) {
    reader.append(data, length);
    // Every whole frame of this piece, queued under one hold of the reply mutex
    // (the views stay valid until the next append).
    std::vector<SocketFrameReader::Frame> frames;
    SocketFrameReader::Frame frame;
    SocketFrameReader::Result result;
    // Ends on the first result that is not a frame. If a piece holds two frames and half of a
    // third, two are queued and the half waits in the reader for the next piece.
    while ((result = reader.next(frame)) == SocketFrameReader::kFrame) {
        QX_LOG("recv msg: %d", static_cast<int>(frame.id));
        frames.push_back(frame);
    }
    if (!frames.empty()) {
        {
            std::lock_guard<std::mutex> lock(replyMutex_);
            for (const SocketFrameReader::Frame& f : frames) queueFrameLocked(f);
        }
        // Raised once per piece, after the replies are queued and the lock is free, so whoever it
        // wakes can fetch them at once.
        raiseMark();
    }
    if (result == SocketFrameReader::kBadLength) {
        // Without a message id the frame cannot be routed, and the start of
        // the next frame is unknown: the stream cannot be followed further.
        QX_LOG("socket frame length %u is shorter than its header: closing the link", reader.badLength());
        return false;
    }
    return true;
}

void SocketChannel::receiveThreadMain(const std::shared_ptr<SocketConnection>& connection) {
    QX_LOG("开始接收socket");
    // Local to the thread, so a new connection never starts with leftover bytes of an old one.
    SocketFrameReader reader;
    unsigned char chunk[kReceiveChunk];
    int fd = connection->socket();
    while (!stop_.load() && connection->linkUp()) {
        ssize_t n = ::recv(fd, chunk, sizeof chunk, 0);
        if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR)) continue;
        // 0 means that the server closed the connection; below 0 is a real error, as the retry
        // cases were handled above.
        if (n <= 0) {
            if (n < 0) QX_LOG("socket receive failed: %s", std::strerror(errno));
            break;
        }
        if (!consumeReceived(reader, chunk, static_cast<size_t>(n))) break;
    }
    connection->shutdownSocket();
    connection->setLinkUp(false);
    // Wakes the send thread, which may be waiting with no requests; it then sees the link down and
    // cleans up.
    connection->post();
    QX_LOG("socket接受线程退出.");
}
