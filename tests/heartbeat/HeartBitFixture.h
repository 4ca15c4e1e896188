// The heart-beat tests' fixture: a running scene, a fresh resource root (the
// sound table, the layouts of the confirm box and the toast, an empty
// settings store), the loopback game server and the socket client with its
// heart-beat. The login and reconnect scene factories record what they make.
#pragma once

#include <chrono>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "EngineFixture.h"
#include "LoopbackGameServer.h"
#include "QX_AppHooks.h"
#include "QX_ClientSocket.h"
#include "QX_GameHooks.h"
#include "QX_Message.h"
#include "QX_MessageBox2.h"
#include "QX_MessageBox4.h"
#include "SocketHeartBit.h"
#include "SocketLink.h"
#include "SoundTables.h"
#include "TempDirs.h"
#include "WaitFor.h"
#include "kite/scene/Scene.h"

typedef LoopbackGameServer::Bytes Bytes;
typedef LoopbackGameServer::Script Script;
using qxtest::timeReply;

class HeartBitTest : public qxtest::FramePumpTest {
protected:
    void SetUp() override {
        qxtest::FramePumpTest::SetUp();
        setLeakCheck(true);  // the heart-beat, its requests and registrations go with the client
        dirs_ = std::make_unique<qxtest::TempDirs>();
        qxtest::SoundTables::write(*dirs_);
        for (const char* layout : {QX_MessageBox2::kLayoutFile, QX_MessageBox4::kLayoutFile})
            dirs_->writeResource(layout, readFixture(std::string(QX_TEST_FIXTURES "/layouts/") + layout));
        QX_GameHooks::installServices();  // the game's boxes and tutorial, as launch installs them
        QX_AppHooks::setLoginSceneFactory([this] { return made(loginScenes); });
        SocketHeartBit::setReconnectSceneFactory([this] { return made(reconnectScenes); });
        ASSERT_TRUE(server.listening());
        socket = QX_ClientSocket::getInstance();
    }
    void TearDown() override {
        QX_ClientSocket::destroyInstance();
        server.stop();
        EXPECT_TRUE(waitFor([] { return QX_ClientSocket::ioThreadCount() == 0; })) << "I/O threads still running";
        loginScenes.clear();
        reconnectScenes.clear();
        qxtest::FramePumpTest::TearDown();
        dirs_.reset();
    }

    SocketHeartBit* heartBit() const { return socket->getHeartBit(); }

    // Connects with one request of the login kind; waits (no frames) for the
    // link and for the server to have accepted it.
    void connect() {
        const int accepted = server.connectionCount();
        socket->setServerIP(server.host());
        socket->setServerPort(server.port());
        ASSERT_TRUE(qxtest::sendFirstRequest(socket));
        kite::AutoreleasePool::drain();
        ASSERT_TRUE(waitFor([this] { return socket->isConnected(); }));
        ASSERT_TRUE(server.waitForConnections(accepted + 1));
    }

    static bool waitFor(const std::function<bool()>& condition,
                        std::chrono::milliseconds timeout = std::chrono::seconds(5)) {
        return qxtest::waitFor(condition, timeout);
    }

    // Waits until `n` replies are queued, then runs frames until they are delivered.
    bool deliver(size_t n = 1) {
        if (!waitFor([&] { return socket->queuedResponseCount() >= n; })) return false;
        // The receive thread marks the dispatcher just after it queues a reply: give it real time to do so
        // before each frame, so a loaded machine does not run the frames ahead of the mark.
        for (int i = 0; i < 10 && socket->queuedResponseCount() > 0; ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
            step();
        }
        return socket->queuedResponseCount() == 0;
    }

    QX_MessageBox2* box() const { return dynamic_cast<QX_MessageBox2*>(scene()->childByTag(QX_Message::kPopupTag)); }
    QX_MessageBox4* toast() const {
        return dynamic_cast<QX_MessageBox4*>(scene()->childByTag(QX_Message::kToastTag));
    }

    LoopbackGameServer server;
    QX_ClientSocket* socket = nullptr;
    std::vector<kite::Scene*> loginScenes;
    std::vector<kite::Scene*> reconnectScenes;
    std::unique_ptr<qxtest::TempDirs> dirs_;

private:
    static kite::Scene* made(std::vector<kite::Scene*>& into) {
        kite::Scene* s = kite::Scene::create();
        into.push_back(s);
        return s;
    }
    static std::string readFixture(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }
};
