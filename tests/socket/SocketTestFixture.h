// What the socket client's tests share: a loopback server, the client pointed
// at it, owners that record what their handlers get, and a frame pump.
#pragma once

#include <chrono>
#include <functional>
#include <gtest/gtest.h>
#include <thread>
#include <vector>

#include "EngineFixture.h"
#include "LoopbackGameServer.h"
#include "QX_ClientSocket.h"
#include "SocketFrameDriver.h"
#include "SocketHeartBit.h"
#include "SocketRequest.h"
#include "SocketResponse.h"
#include "WaitFor.h"
#include "kite/base/Log.h"
#include "kite/base/Object.h"

typedef LoopbackGameServer::Bytes Bytes;
typedef LoopbackGameServer::Script Script;

// A reply owner that keeps a copy of every response it is handed.
struct Recorder : kite::Object {
    struct Got {
        Bytes content;
        unsigned int cursorAtDelivery;
        const QX_MsgBuffer* buffer;
        kite::Object* client;
    };
    std::vector<Got> got;
    std::function<void(Recorder*, SocketResponse*)> then;

    void onMsg(kite::Object* client, SocketResponse* response) {
        QX_MsgBuffer* b = response->getMsgBuffer();
        got.push_back(Got{b->content(), b->getReadPos(), b, client});
        // Handlers read their own copy: move the cursor as a handler does.
        b->setReadPos(0);
        unsigned short id = 0;
        b->skipU16().skipU8().readU16(&id);
        if (then) then(this, response);
    }
};

// A request built as every sender builds one.
inline SocketRequest* makeRequest(unsigned short id, const std::function<void(QX_MsgBuffer&)>& fields = nullptr) {
    SocketRequest* r = SocketRequest::create();
    QX_MsgBuffer* b = r->getMsgBuffer();
    b->WriteBegin();
    b->writeU8(0);
    b->writeU16(id);
    if (fields) fields(*b);
    b->WriteEnd();
    r->setReplyId(static_cast<unsigned short>(id + 1));
    return r;
}

class SocketTest : public qxtest::EngineTest {
protected:
    void SetUp() override {
        qxtest::EngineTest::SetUp();
        setLeakCheck(true);  // no request, response or registration outlives its client
        ASSERT_TRUE(server.listening());
        socket = QX_ClientSocket::getInstance();
        // These cases watch the client's own traffic and registry: the
        // heart-beat it owns stays quiet here (it has tests of its own).
        kite::Director::getInstance()->scheduler()->pauseTarget(socket->getHeartBit());
    }

    void TearDown() override {
        QX_ClientSocket::destroyInstance();
        server.stop();
        // The old threads end by themselves; nothing of theirs may be left after.
        EXPECT_TRUE(waitFor([] { return QX_ClientSocket::ioThreadCount() == 0; })) << "I/O threads still running";
        qxtest::EngineTest::TearDown();
    }

    void pointAtServer() {
        // In the order the server choice uses: the host wakes a waiting send thread,
        // which must still connect to the port set right after it.
        socket->setServerIP(server.host());
        socket->setServerPort(server.port());
    }

    // Sends a request built like every sender's, and drops the sender's hold.
    bool send(unsigned short id, const std::function<void(QX_MsgBuffer&)>& fields = nullptr) {
        SocketRequest* r = makeRequest(id, fields);
        bool ok = socket->Send(r);
        kite::AutoreleasePool::drain();
        return ok;
    }

    static bool waitFor(const std::function<bool()>& condition,
                        std::chrono::milliseconds timeout = std::chrono::seconds(5)) {
        return qxtest::waitFor(condition, timeout);
    }

    // Runs engine frames until the condition holds.
    static bool runFramesUntil(const std::function<bool()>& condition,
                               std::chrono::milliseconds timeout = std::chrono::seconds(5)) {
        auto end = std::chrono::steady_clock::now() + timeout;
        while (!condition()) {
            if (std::chrono::steady_clock::now() > end) return false;
            SocketFrameDriver::step();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }

    static void runFrames(int n) {
        for (int i = 0; i < n; ++i) SocketFrameDriver::step();
    }

    LoopbackGameServer server;
    QX_ClientSocket* socket = nullptr;
};
