// Replies per second through the socket client's receive side and reply queue,
// against raw reads of the same bytes from the same loopback connection.
//
// A small writer thread on 127.0.0.1 sends a burst of N reply frames in one
// write whenever it is asked. Raw: one socket reads the burst with 1024-byte
// receives. Client: the client's receive thread frames the burst and queues a
// response per frame, and this thread calls the dispatcher in a loop (delivery
// unpaced, not one per engine frame) until the handler has seen all N.
#include <arpa/inet.h>
#include <atomic>
#include <benchmark/benchmark.h>
#include <condition_variable>
#include <cstring>
#include <mutex>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>
#include <vector>

#include "QX_ClientSocket.h"
#include "SocketRequest.h"
#include "SocketResponse.h"
#include "kite/base/Log.h"
#include "kite/base/Object.h"

namespace {

const int kBurst = 1000;
const unsigned short kReplyId = 10402;

std::vector<unsigned char> burst() {
    // A typical small reply: result code, a 64-bit id, two counters.
    std::vector<unsigned char> all;
    for (int i = 0; i < kBurst; ++i) {
        unsigned char f[20] = {0, 20, 0, kReplyId >> 8, kReplyId & 0xFF, 1};
        for (int k = 6; k < 20; ++k) f[k] = static_cast<unsigned char>(i + k);
        all.insert(all.end(), f, f + sizeof f);
    }
    return all;
}

// Accepts one connection and writes a burst each time it is asked.
class BurstWriter {
public:
    BurstWriter() : bytes_(burst()) {
        listen_ = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t len = sizeof a;
        ::bind(listen_, reinterpret_cast<sockaddr*>(&a), sizeof a);
        ::listen(listen_, 1);
        ::getsockname(listen_, reinterpret_cast<sockaddr*>(&a), &len);
        port_ = ntohs(a.sin_port);
        thread_ = std::thread([this] { run(); });
    }
    ~BurstWriter() {
        {
            std::lock_guard<std::mutex> l(m_);
            quit_ = true;
        }
        cv_.notify_all();
        ::shutdown(listen_, SHUT_RDWR);
        thread_.join();
        ::close(listen_);
    }
    int port() const { return port_; }
    size_t burstSize() const { return bytes_.size(); }
    void ask() {
        {
            std::lock_guard<std::mutex> l(m_);
            ++asked_;
        }
        cv_.notify_all();
    }

private:
    void run() {
        int fd = ::accept(listen_, nullptr, nullptr);
        if (fd < 0) return;
        int one = 1;
        ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
        for (;;) {
            std::unique_lock<std::mutex> l(m_);
            cv_.wait(l, [this] { return quit_ || asked_ > 0; });
            if (quit_) break;
            --asked_;
            l.unlock();
            size_t at = 0;
            while (at < bytes_.size()) {
                ssize_t n = ::send(fd, bytes_.data() + at, bytes_.size() - at, MSG_NOSIGNAL);
                if (n <= 0) break;
                at += static_cast<size_t>(n);
            }
        }
        ::shutdown(fd, SHUT_RDWR);
        ::close(fd);
    }

    std::vector<unsigned char> bytes_;
    int listen_ = -1;
    int port_ = 0;
    std::thread thread_;
    std::mutex m_;
    std::condition_variable cv_;
    int asked_ = 0;
    bool quit_ = false;
};

void BM_RawLoopbackReads(benchmark::State& state) {
    BurstWriter writer;
    int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    a.sin_port = htons(static_cast<unsigned short>(writer.port()));
    if (::connect(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0) {
        state.SkipWithError("connect failed");
        return;
    }
    unsigned char chunk[1024];
    for (auto _ : state) {
        writer.ask();
        size_t got = 0;
        while (got < writer.burstSize()) {
            ssize_t n = ::recv(fd, chunk, sizeof chunk, 0);
            if (n <= 0) break;
            got += static_cast<size_t>(n);
        }
        benchmark::DoNotOptimize(got);
    }
    ::close(fd);
    state.SetItemsProcessed(state.iterations() * kBurst);
}
BENCHMARK(BM_RawLoopbackReads)->UseRealTime();

struct Counter : kite::Object {
    long seen = 0;
    unsigned long long sum = 0;
    void onMsg(kite::Object*, SocketResponse* r) {
        QX_MsgBuffer* b = r->getMsgBuffer();
        b->setReadPos(0);
        unsigned short id = 0;
        unsigned char result = 0;
        b->skipU16().skipU8().readU16(&id);
        b->readU8(&result);
        sum += id + result;
        ++seen;
    }
};

void BM_ClientReceiveAndDispatch(benchmark::State& state) {
    kite::setLogSilenced(true);
    BurstWriter writer;
    Counter counter;
    QX_ClientSocket* socket = QX_ClientSocket::getInstance();
    socket->registerResponseObject(kReplyId, QX_SOCKET_HANDLER(Counter::onMsg), &counter);
    socket->setServerIP("127.0.0.1");
    socket->setServerPort(writer.port());
    socket->lazyInitThreadSemphore();
    while (!socket->isConnected()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    for (auto _ : state) {
        long target = counter.seen + kBurst;
        writer.ask();
        while (counter.seen < target) socket->dispatchResponseCallbacks(0);
    }
    benchmark::DoNotOptimize(counter.sum);
    socket->unregisterResponseObject(kReplyId, &counter);
    QX_ClientSocket::destroyInstance();
    while (QX_ClientSocket::ioThreadCount() > 0) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    kite::AutoreleasePool::drain();
    state.SetItemsProcessed(state.iterations() * kBurst);
}
BENCHMARK(BM_ClientReceiveAndDispatch)->UseRealTime();

}  // namespace
