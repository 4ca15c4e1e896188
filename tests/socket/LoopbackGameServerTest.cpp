// The loopback game server that the client's tests (and later subsystems') talk to.
#include "LoopbackGameServer.h"

#include <arpa/inet.h>
#include <chrono>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

#include "QX_MsgBuffer.h"

namespace {

typedef LoopbackGameServer::Bytes Bytes;
typedef LoopbackGameServer::Script Script;

// Returns a connected blocking socket that the caller has to close, or -1 after closing it here
// when the connection fails.
int connectTo(const LoopbackGameServer& server) {
    int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    a.sin_port = htons(server.port());
    if (::connect(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

// Reads exactly n bytes (or what comes before the peer closes).
Bytes readBytes(int fd, size_t n) {
    Bytes out(n);
    size_t got = 0;
    while (got < n) {
        // recv() may return fewer bytes than asked for, so the loop goes on until n are there. 0
        // means that the peer closed and a negative value an error; both end the loop, and the
        // result is cut to what arrived.
        ssize_t r = ::recv(fd, out.data() + got, n - got, 0);
        if (r <= 0) break;
        got += static_cast<size_t>(r);
    }
    out.resize(got);
    return out;
}

}  // namespace

TEST(LoopbackGameServer, RecordsFramesHoweverTheyAreCutAndAnswersByScript) {
    LoopbackGameServer server;
    ASSERT_TRUE(server.listening());
    Bytes a = LoopbackGameServer::frame(10401), b = LoopbackGameServer::message(10001, [](QX_MsgBuffer& m) {
        m.writeU32(7);
    });
    Bytes r1 = LoopbackGameServer::frame(10402, {1}), r2 = LoopbackGameServer::frame(10403, {2, 3});
    // Three ways of answering in one script: two frames in one write, a pause, then a frame byte
    // by byte. The client should read 6 + 7 + 6 = 19 bytes in that order.
    server.on(10001, Script().sendTogether({r1, r2}).delay(5).sendInPieces(r1, 1));
    int fd = connectTo(server);
    ASSERT_GE(fd, 0);
    Bytes both = a;
    both.insert(both.end(), b.begin(), b.end());
    // The two frames cut across their boundary.
    ASSERT_EQ(::send(fd, both.data(), 3, 0), 3);
    // The first three bytes stop before the id of the first frame. The pause lets the server read
    // them alone, so that it has to keep an incomplete header until the rest comes.
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
    ASSERT_EQ(::send(fd, both.data() + 3, both.size() - 3, 0), static_cast<ssize_t>(both.size() - 3));
    ASSERT_TRUE(server.waitForFrames(2));
    EXPECT_EQ(server.frameIds(), (std::vector<unsigned short>{10401, 10001}));
    EXPECT_EQ(server.frames()[1].bytes, b);
    EXPECT_EQ(server.frames()[1].payload(), (Bytes{0, 0, 0, 7}));
    Bytes expected = r1;
    expected.insert(expected.end(), r2.begin(), r2.end());
    expected.insert(expected.end(), r1.begin(), r1.end());
    EXPECT_EQ(readBytes(fd, expected.size()), expected);

    ASSERT_TRUE(server.push(r2));
    EXPECT_EQ(readBytes(fd, r2.size()), r2);
    server.closeConnections();
    // The read blocks until a byte or the close arrives, so an empty result means that the
    // connection ended.
    EXPECT_TRUE(readBytes(fd, 1).empty()) << "the server closed";
    EXPECT_TRUE(server.waitForNoConnection());
    EXPECT_FALSE(server.push(r2)) << "no connection to push to";
    ::close(fd);
}

TEST(LoopbackGameServer, ClosesOnConnectWhenScriptedAndStopsWhenIdle) {
    LoopbackGameServer server(std::chrono::milliseconds(200));
    server.onConnect(Script().send(LoopbackGameServer::frame(10007, {1})).close());
    int fd = connectTo(server);
    ASSERT_GE(fd, 0);
    // Asks for far more than the six bytes of the frame, so readBytes() returns only because the
    // server closes. If the connection stayed open, this would block.
    EXPECT_EQ(readBytes(fd, 100), LoopbackGameServer::frame(10007, {1}));  // then the close
    ::close(fd);
    EXPECT_EQ(server.connectionCount(), 1);
    // The server is given 200 ms of idle time; five seconds is just the upper bound of the wait.
    // The loop can also end by timeout, hence the check after it.
    auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!server.stopped() && std::chrono::steady_clock::now() < end)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_TRUE(server.stopped());
}
