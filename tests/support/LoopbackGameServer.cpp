/*
 * Runs a scripted TCP server whose single background thread accepts connections, cuts received
 * bytes into frames, records them and runs the matching script. Test threads only change or read
 * the state guarded by mutex_, then wake the thread through a pipe or wait on changed_. Sockets
 * and the connection list belong to the server thread, so no other thread closes a connection
 * itself. Scripts run synchronously on that thread: while one delays, no other connection is read
 * or accepted.
 */
#include "LoopbackGameServer.h"

#include <algorithm>
#include <arpa/inet.h>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include "QX_MsgBuffer.h"
#include "SocketFrameReader.h"

// An fd of -1 marks a closed connection that loop() has yet to delete. Each connection has its own
// reader, so a frame split over several reads is never mixed with another connection's bytes.
struct LoopbackGameServer::Connection {
    int index = 0;
    int fd = -1;
    SocketFrameReader reader;
};

// ---------------------------------------------------------------- scripts

LoopbackGameServer::Script& LoopbackGameServer::Script::send(const Bytes& bytes) {
    // A piece size of 0 tells execute() to send the bytes without splitting them.
    steps_.push_back(Step{Step::kSend, bytes, 0, 0, {}});
    return *this;
}

LoopbackGameServer::Script& LoopbackGameServer::Script::sendTogether(std::initializer_list<Bytes> parts) {
    Bytes all;
    for (const Bytes& p : parts) all.insert(all.end(), p.begin(), p.end());
    return send(all);
}

LoopbackGameServer::Script& LoopbackGameServer::Script::sendInPieces(const Bytes& bytes, size_t pieceSize,
                                                                     int gapMs) {
    // A piece size of 0 is raised to 1, because 0 would select the unsplit send.
    steps_.push_back(Step{Step::kSend, bytes, pieceSize == 0 ? 1 : pieceSize, gapMs, {}});
    return *this;
}

LoopbackGameServer::Script& LoopbackGameServer::Script::sendMade(const std::function<Bytes()>& make) {
    steps_.push_back(Step{Step::kSend, Bytes(), 0, 0, make});
    return *this;
}

LoopbackGameServer::Script& LoopbackGameServer::Script::delay(int ms) {
    steps_.push_back(Step{Step::kDelay, Bytes(), 0, ms, {}});
    return *this;
}

LoopbackGameServer::Script& LoopbackGameServer::Script::close() {
    steps_.push_back(Step{Step::kClose, Bytes(), 0, 0, {}});
    return *this;
}

// The length counts itself, the flag and the id, hence the 5. Id 10014 (0x271E) with payload 0, 0,
// 0, 1 gives 00 09 00 27 1E 00 00 00 01. The two-byte length limits a payload to 65530 bytes.
LoopbackGameServer::Bytes LoopbackGameServer::frame(unsigned short id, const Bytes& payload) {
    size_t total = payload.size() + 5;
    Bytes b;
    b.reserve(total);
    b.push_back(static_cast<unsigned char>((total >> 8) & 0xFF));
    b.push_back(static_cast<unsigned char>(total & 0xFF));
    b.push_back(0);
    b.push_back(static_cast<unsigned char>(id >> 8));
    b.push_back(static_cast<unsigned char>(id & 0xFF));
    b.insert(b.end(), payload.begin(), payload.end());
    return b;
}

// The flag and id are already written when `fields` runs, so it must add the payload only. An
// empty function gives a frame without payload.
LoopbackGameServer::Bytes LoopbackGameServer::message(unsigned short id,
                                                      const std::function<void(QX_MsgBuffer&)>& fields) {
    QX_MsgBuffer b;
    b.WriteBegin();
    b.writeU8(0);
    b.writeU16(id);
    if (fields) fields(b);
    b.WriteEnd();
    return b.content();
}

// ---------------------------------------------------------------- life

LoopbackGameServer::LoopbackGameServer(std::chrono::milliseconds idleLimit)
    : listenFd_(-1),
      port_(0),
      wakePipe_{-1, -1},
      idleLimit_(idleLimit),
      closeRequested_(false),
      accepted_(0),
      open_(0),
      lastActivity_(std::chrono::steady_clock::now()),
      stopping_(false),
      stopped_(false) {
    // Non-blocking mode matters on both ends: loop() reads until the pipe is empty, and wake()
    // must not hang on a full one.
    if (pipe2(wakePipe_, O_CLOEXEC | O_NONBLOCK) != 0) {
        stopped_ = true;
        return;
    }
    int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    struct sockaddr_in addr;
    std::memset(&addr, 0, sizeof addr);
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 lets the system choose a free port; getsockname then tells which, so servers in
    // parallel tests don't collide.
    addr.sin_port = 0;
    socklen_t len = sizeof addr;
    if (fd < 0 || ::bind(fd, reinterpret_cast<struct sockaddr*>(&addr), sizeof addr) != 0 ||
        ::listen(fd, 16) != 0 || ::getsockname(fd, reinterpret_cast<struct sockaddr*>(&addr), &len) != 0) {
        if (fd >= 0) ::close(fd);
        stopped_ = true;
        return;
    }
    listenFd_ = fd;
    port_ = ntohs(addr.sin_port);
    // Started last, so the thread sees the descriptor and port already set. Clients may connect
    // even before it runs, since the listening socket queues them.
    thread_ = std::thread([this] { loop(); });
}

// The thread is joined before the descriptors are closed, because it polls them until its loop
// ends.
LoopbackGameServer::~LoopbackGameServer() {
    stop();
    if (thread_.joinable()) thread_.join();
    if (listenFd_ >= 0) ::close(listenFd_);
    for (int i = 0; i < 2; ++i)
        if (wakePipe_[i] >= 0) ::close(wakePipe_[i]);
}

// Only asks for the stop and returns at once; stopped() turns true when the thread has closed its
// connections.
void LoopbackGameServer::stop() {
    stopping_ = true;
    wake();
}

// The byte makes poll() return early. A failed write to a full pipe can be ignored, since the
// unread bytes already there wake the thread just as well.
void LoopbackGameServer::wake() {
    if (wakePipe_[1] >= 0) {
        unsigned char b = 1;
        ssize_t n = ::write(wakePipe_[1], &b, 1);
        (void)n;
    }
}

// Called on the server thread only, which is why lastActivity_ needs no lock.
void LoopbackGameServer::touch() { lastActivity_ = std::chrono::steady_clock::now(); }

// Sleeps in slices of at most 5 ms, so a stop request cuts a long script delay short.
void LoopbackGameServer::sleepMs(int ms) {
    auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    while (!stopping_ && std::chrono::steady_clock::now() < end)
        std::this_thread::sleep_for(std::chrono::milliseconds(std::min(ms, 5)));
}

// ---------------------------------------------------------------- the test's side

void LoopbackGameServer::onConnect(const Script& script) {
    // Connections already open are not affected; accept() copies the script when a new one
    // arrives.
    std::lock_guard<std::mutex> lock(mutex_);
    onConnect_ = script;
}

void LoopbackGameServer::on(unsigned short id, const Script& script) {
    std::lock_guard<std::mutex> lock(mutex_);
    onFrame_[id] = script;
}

// Scripts already queued by run() stay queued, and recorded frames are kept.
void LoopbackGameServer::clearScripts() {
    std::lock_guard<std::mutex> lock(mutex_);
    onConnect_ = Script();
    onFrame_.clear();
}

// True means the script was queued, not that it has run. The target is chosen later, on the server
// thread, as the newest connection open at that time.
bool LoopbackGameServer::run(const Script& script) {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        if (open_ == 0 || stopped_) return false;
        pending_.push_back(script);
    }
    wake();
    return true;
}

bool LoopbackGameServer::push(const Bytes& bytes) { return run(Script().send(bytes)); }

void LoopbackGameServer::closeConnections() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        closeRequested_ = true;
    }
    wake();
}

std::vector<LoopbackGameServer::Frame> LoopbackGameServer::frames() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return frames_;
}

std::vector<unsigned short> LoopbackGameServer::frameIds() const {
    std::lock_guard<std::mutex> lock(mutex_);
    std::vector<unsigned short> ids;
    for (const Frame& f : frames_) ids.push_back(f.id);
    return ids;
}

size_t LoopbackGameServer::frameCount() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return frames_.size();
}

int LoopbackGameServer::connectionCount() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return accepted_;
}

int LoopbackGameServer::openConnections() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return open_;
}

// The count covers all frames since the server started, not since this call, so a test waiting for
// a second reply asks for 2.
bool LoopbackGameServer::waitForFrames(size_t count, std::chrono::milliseconds timeout) const {
    std::unique_lock<std::mutex> lock(mutex_);
    return changed_.wait_for(lock, timeout, [&] { return frames_.size() >= count; });
}

bool LoopbackGameServer::waitForConnections(int count, std::chrono::milliseconds timeout) const {
    std::unique_lock<std::mutex> lock(mutex_);
    return changed_.wait_for(lock, timeout, [&] { return accepted_ >= count; });
}

// Returns true at once when no client has connected yet, so wait for the connection first.
bool LoopbackGameServer::waitForNoConnection(std::chrono::milliseconds timeout) const {
    std::unique_lock<std::mutex> lock(mutex_);
    return changed_.wait_for(lock, timeout, [&] { return open_ == 0; });
}

// ---------------------------------------------------------------- the server thread

void LoopbackGameServer::loop() {
    while (!stopping_) {
        std::vector<struct pollfd> fds;
        fds.push_back({wakePipe_[0], POLLIN, 0});
        fds.push_back({listenFd_, POLLIN, 0});
        for (Connection* c : connections_) fds.push_back({c->fd, POLLIN, 0});
        // The 20 ms timeout bounds how late the loop notices the idle limit when nothing happens.
        int n = ::poll(fds.data(), fds.size(), 20);
        if (n < 0 && errno != EINTR) break;

        if (fds[0].revents & POLLIN) {
            unsigned char drain[64];
            while (::read(wakePipe_[0], drain, sizeof drain) > 0) {
            }
        }
        if (fds[1].revents & POLLIN) accept();
        // Connections accepted just now were not polled yet.
        size_t polled = fds.size() - 2;
        // Slot i + 2 belongs to connections_[i]. This holds because accept() only appends and
        // closed connections stay in the list until the erase below.
        for (size_t i = 0; i < polled && i < connections_.size(); ++i) {
            if (fds[i + 2].revents & (POLLIN | POLLHUP | POLLERR)) readFrom(*connections_[i]);
        }

        std::vector<Script> pending;
        bool closeAll = false;
        {
            // The work is taken out under the lock and run after it is released. Scripts may
            // sleep, and closeConnection() locks the same non-recursive mutex.
            std::lock_guard<std::mutex> lock(mutex_);
            pending.swap(pending_);
            closeAll = closeRequested_;
            closeRequested_ = false;
        }
        for (const Script& s : pending) {
            Connection* newest = nullptr;
            for (Connection* c : connections_)
                if (c->fd >= 0) newest = c;
            if (newest) execute(*newest, s);
        }
        // Closing comes after the queued scripts, so a push followed by closeConnections() sends
        // its bytes first even when both are handled in one pass.
        if (closeAll)
            for (Connection* c : connections_) closeConnection(*c);
        if (!pending.empty() || closeAll) touch();

        // Closed connections leave the poll set.
        connections_.erase(std::remove_if(connections_.begin(), connections_.end(),
                                          [](Connection* c) {
                                              if (c->fd >= 0) return false;
                                              delete c;
                                              return true;
                                          }),
                           connections_.end());
        // Tested only between passes, so a script delay longer than the limit does not end the
        // server: execute() renews the time after the delay.
        if (std::chrono::steady_clock::now() - lastActivity_ > idleLimit_) break;
    }
    for (Connection* c : connections_) {
        closeConnection(*c);
        delete c;
    }
    connections_.clear();
    {
        std::lock_guard<std::mutex> lock(mutex_);
        stopped_ = true;
    }
    changed_.notify_all();
}

// Called only when poll() reports a waiting client, as the listening socket is blocking.
void LoopbackGameServer::accept() {
    int fd = ::accept4(listenFd_, nullptr, nullptr, SOCK_CLOEXEC);
    if (fd < 0) return;
    int one = 1;
    ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
    Connection* c = new Connection();
    c->fd = fd;
    Script script;
    {
        // The index is the count before this connection, so the first gets 0. The script is copied
        // so that the test may replace it while this copy runs.
        std::lock_guard<std::mutex> lock(mutex_);
        c->index = accepted_++;
        ++open_;
        script = onConnect_;
    }
    // Waiters wake before the connect script runs, so waitForConnections() can return before its
    // bytes are sent.
    changed_.notify_all();
    connections_.push_back(c);
    touch();
    execute(*c, script);
}

void LoopbackGameServer::readFrom(Connection& c) {
    if (c.fd < 0) return;
    unsigned char chunk[4096];
    ssize_t n = ::recv(c.fd, chunk, sizeof chunk, 0);
    if (n < 0 && (errno == EINTR || errno == EAGAIN)) return;
    // Zero means that the peer closed its side; other errors end the connection too.
    if (n <= 0) {
        closeConnection(c);
        return;
    }
    touch();
    c.reader.append(chunk, static_cast<size_t>(n));
    SocketFrameReader::Frame f;
    SocketFrameReader::Result r;
    // One read can complete several frames, and each is recorded and answered in order. If a
    // script closes the connection, the frames left in the reader are neither recorded nor
    // answered.
    while (c.fd >= 0 && (r = c.reader.next(f)) == SocketFrameReader::kFrame) {
        Frame rec;
        rec.connection = c.index;
        rec.id = f.id;
        // The two length bytes are rebuilt in front of the body, so the record has the same layout
        // as frame() and payload() can skip 5 bytes.
        rec.bytes.push_back(static_cast<unsigned char>(f.totalLength() >> 8));
        rec.bytes.push_back(static_cast<unsigned char>(f.totalLength() & 0xFF));
        rec.bytes.insert(rec.bytes.end(), f.body, f.body + f.bodyLength);
        Script script;
        {
            // The frame is recorded before its script runs, so a test that sees the reply also
            // finds the request in frames().
            std::lock_guard<std::mutex> lock(mutex_);
            frames_.push_back(rec);
            auto it = onFrame_.find(f.id);
            if (it != onFrame_.end()) script = it->second;
        }
        changed_.notify_all();
        execute(c, script);
    }
    if (c.fd >= 0 && c.reader.bad()) closeConnection(c);
}

// Runs without mutex_ held. An empty script, as for an id with no answer set, does nothing.
void LoopbackGameServer::execute(Connection& c, const Script& script) {
    for (const Script::Step& step : script.steps_) {
        if (stopping_ || c.fd < 0) return;
        switch (step.kind) {
            case Script::Step::kSend:
                // The function runs on the server thread at the moment of sending, so whatever it
                // captures must still be alive then.
                if (step.make) {
                    const Bytes made = step.make();
                    if (!writeAll(c, made.data(), made.size())) return;
                } else if (step.pieceSize == 0) {
                    if (!writeAll(c, step.bytes.data(), step.bytes.size())) return;
                } else {
                    // Ten bytes in pieces of 4 go out as 4, 4 and 2, with a gap after the first
                    // two but none after the last.
                    for (size_t at = 0; at < step.bytes.size(); at += step.pieceSize) {
                        size_t len = std::min(step.pieceSize, step.bytes.size() - at);
                        if (!writeAll(c, step.bytes.data() + at, len)) return;
                        if (at + len < step.bytes.size()) sleepMs(step.ms);
                    }
                }
                break;
            case Script::Step::kDelay: sleepMs(step.ms); break;
            case Script::Step::kClose: closeConnection(c); return;
        }
        touch();
    }
}

// send() may take only part of the data, so the loop goes on from where it stopped. MSG_NOSIGNAL
// turns a write to a closed peer into an error instead of a SIGPIPE that would end the test
// process.
bool LoopbackGameServer::writeAll(Connection& c, const unsigned char* data, size_t size) {
    while (size > 0) {
        ssize_t n = ::send(c.fd, data, size, MSG_NOSIGNAL);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            closeConnection(c);
            return false;
        }
        data += n;
        size -= static_cast<size_t>(n);
    }
    return true;
}

// Repeated calls are harmless: the fd check ensures that open_ drops once per connection. The
// object itself is not deleted here, because callers such as execute() and readFrom() still hold a
// reference to it.
void LoopbackGameServer::closeConnection(Connection& c) {
    if (c.fd < 0) return;
    ::shutdown(c.fd, SHUT_RDWR);
    ::close(c.fd);
    c.fd = -1;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        --open_;
    }
    changed_.notify_all();
}
