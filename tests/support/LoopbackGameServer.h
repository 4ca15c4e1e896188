// A game server on 127.0.0.1 for tests: real TCP, an ephemeral port, its own
// thread, frames exactly as the client sends and expects them.
//
// It records every frame it receives (on any connection) and answers by small
// scripts: a script for each new connection and one per message id, each a list
// of steps run in order on the connection concerned:
//
//     LoopbackGameServer server;
//     using Script = LoopbackGameServer::Script;
//     server.on(10013, Script().send(LoopbackGameServer::frame(10014, {0, 0, 0, 1})));
//     server.onConnect(Script().delay(50).send(LoopbackGameServer::frame(10007, {1})).close());
//     socket->setServerIP(server.host());
//     socket->setServerPort(server.port());
//     ...
//     ASSERT_TRUE(server.waitForFrames(1));
//     EXPECT_EQ(server.frames()[0].id, 10013);
//
// A test can also run a script at once on the newest connection (run, push) and
// close every connection. The server stops by itself: in its destructor, and
// after an idle time limit (30 s unless given) in which no connection came, no
// frame arrived and no step ran, open connections or not.
#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <functional>
#include <initializer_list>
#include <map>
#include <mutex>
#include <thread>
#include <vector>

class QX_MsgBuffer;

class LoopbackGameServer {
public:
    typedef std::vector<unsigned char> Bytes;

    struct Frame {
        int connection = 0;  // 0 for the first connection accepted, then 1, 2, ...
        unsigned short id = 0;
        Bytes bytes;         // the whole frame, length field included
        Bytes payload() const { return bytes.size() > 5 ? Bytes(bytes.begin() + 5, bytes.end()) : Bytes(); }
    };

    // Steps run in order by the server thread on one connection.
    class Script {
    public:
        // One write of the bytes.
        Script& send(const Bytes& bytes);
        // Several frames (or any bytes) joined into a single write.
        Script& sendTogether(std::initializer_list<Bytes> parts);
        // The bytes in writes of `pieceSize` bytes, `gapMs` apart.
        Script& sendInPieces(const Bytes& bytes, size_t pieceSize, int gapMs = 1);
        // The bytes `make` gives when the step runs (a clock value, say).
        Script& sendMade(const std::function<Bytes()>& make);
        Script& delay(int ms);
        // Closes this connection; later steps are skipped.
        Script& close();
        bool empty() const { return steps_.empty(); }

    private:
        friend class LoopbackGameServer;
        struct Step {
            enum Kind { kSend, kDelay, kClose } kind;
            Bytes bytes;
            size_t pieceSize;
            int ms;
            std::function<Bytes()> make;  // kSend: the bytes at run time, when set
        };
        std::vector<Step> steps_;
    };

    explicit LoopbackGameServer(std::chrono::milliseconds idleLimit = std::chrono::seconds(30));
    ~LoopbackGameServer();
    LoopbackGameServer(const LoopbackGameServer&) = delete;
    LoopbackGameServer& operator=(const LoopbackGameServer&) = delete;

    // False when the listening socket could not be made.
    bool listening() const { return listenFd_ >= 0; }
    const char* host() const { return "127.0.0.1"; }
    unsigned short port() const { return port_; }

    // The script run on every new connection (replaces the previous one).
    void onConnect(const Script& script);
    // The script run each time a frame with this id arrives (replaces the previous one).
    void on(unsigned short id, const Script& script);
    void clearScripts();

    // Runs a script at once on the newest open connection (false when none).
    bool run(const Script& script);
    bool push(const Bytes& bytes);
    // Closes every open connection.
    void closeConnections();
    // Stops the server now (the destructor does it too).
    void stop();
    bool stopped() const { return stopped_.load(); }

    std::vector<Frame> frames() const;
    std::vector<unsigned short> frameIds() const;
    size_t frameCount() const;
    int connectionCount() const;  // accepted so far
    int openConnections() const;

    bool waitForFrames(size_t count, std::chrono::milliseconds timeout = std::chrono::seconds(5)) const;
    bool waitForConnections(int count, std::chrono::milliseconds timeout = std::chrono::seconds(5)) const;
    // Waits until every connection accepted so far has been closed by its peer or the server.
    bool waitForNoConnection(std::chrono::milliseconds timeout = std::chrono::seconds(5)) const;

    // A frame: total length (2 bytes), flag 0, id, payload.
    static Bytes frame(unsigned short id, const Bytes& payload = Bytes());
    // A frame whose payload is written by `fields` into a message buffer.
    static Bytes message(unsigned short id, const std::function<void(QX_MsgBuffer&)>& fields);

private:
    struct Connection;
    void loop();
    void accept();
    void readFrom(Connection& c);
    void execute(Connection& c, const Script& script);
    bool writeAll(Connection& c, const unsigned char* data, size_t size);
    void closeConnection(Connection& c);
    void touch();
    void sleepMs(int ms);
    void wake();

    int listenFd_;
    unsigned short port_;
    int wakePipe_[2];
    std::chrono::milliseconds idleLimit_;

    mutable std::mutex mutex_;  // scripts, records, pending work
    mutable std::condition_variable changed_;
    Script onConnect_;
    std::map<unsigned short, Script> onFrame_;
    std::vector<Script> pending_;
    bool closeRequested_;
    std::vector<Frame> frames_;
    int accepted_;
    int open_;

    std::vector<Connection*> connections_;  // server thread only
    std::chrono::steady_clock::time_point lastActivity_;
    std::atomic<bool> stopping_;
    std::atomic<bool> stopped_;
    std::thread thread_;
};
