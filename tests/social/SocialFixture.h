// The social tests' fixture: a running scene, a fresh resource root (the
// message boxes' layouts, a dirty-word table holding "坏词") and writable
// directory, the loopback game server and the socket client pointed at it,
// with the player's role id and name set.
//
// connect() opens the link; reply() pushes one frame and delivers it;
// setClock() answers the heart-beat so the server clock reads those seconds.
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
#include "QX_ClientSocket.h"
#include "QX_GameHooks.h"
#include "QX_Message.h"
#include "QX_MessageBox2.h"
#include "QX_MessageBox3.h"
#include "QX_MessageBox4.h"
#include "QX_MsgBuffer.h"
#include "QX_RoleData.h"
#include "SocketHeartBit.h"
#include "SocketLink.h"
#include "TempDirs.h"
#include "WaitFor.h"
#include "kite/render/TtfLabel.h"
#include "kite/scene/Scene.h"

typedef LoopbackGameServer::Bytes Bytes;

class SocialTest : public qxtest::FramePumpTest {
protected:
    static constexpr int kOwnId = 4242;
    static constexpr const char* kOwnName = "训练师甲";

    void SetUp() override {
        qxtest::FramePumpTest::SetUp();
        dirs_ = std::make_unique<qxtest::TempDirs>();
        for (const char* layout : {QX_MessageBox2::kLayoutFile, QX_MessageBox3::kLayoutFile, QX_MessageBox4::kLayoutFile})
            dirs_->writeResource(layout, readFile(std::string(QX_TEST_FIXTURES "/layouts/") + layout));
        dirs_->writeResource("config/dirtywords.xml", "<dirtywords><dirtyword word=\"坏词\"/></dirtywords>\n");
        ASSERT_TRUE(server.listening());
        socket = QX_ClientSocket::getInstance();
        kite::Director::getInstance()->scheduler()->pauseTarget(socket->getHeartBit());
        QX_GameHooks::install();
        QX_RoleData::getInstance()->setUID(kOwnId);
        QX_RoleData::getInstance()->setName(kOwnName);
    }

    void TearDown() override {
        QX_ClientSocket::destroyInstance();
        server.stop();
        EXPECT_TRUE(qxtest::waitFor([] { return QX_ClientSocket::ioThreadCount() == 0; }));
        qxtest::FramePumpTest::TearDown();
        dirs_.reset();
    }

    void connect() {
        socket->setServerIP(server.host());
        socket->setServerPort(server.port());
        ASSERT_TRUE(qxtest::sendFirstRequest(socket));
        kite::AutoreleasePool::drain();
        ASSERT_TRUE(server.waitForFrames(1));
        ASSERT_TRUE(qxtest::waitFor([this] { return server.openConnections() == 1; }));
    }

    bool replyWith(unsigned short id, const std::function<void(QX_MsgBuffer&)>& fields) {
        return push(LoopbackGameServer::message(id, fields));
    }
    bool reply(unsigned short id, const Bytes& payload = Bytes()) { return push(LoopbackGameServer::frame(id, payload)); }
    bool push(const Bytes& frame) {
        return qxtest::pushAndDeliver(server, socket, frame, [this] { step(); });
    }
    // The heart-beat asks and the server answers with that time.
    bool setClock(unsigned int seconds) {
        server.on(10013, LoopbackGameServer::Script().send(qxtest::timeReply(seconds)));
        socket->getHeartBit()->sendaccount_heart();
        return pumpUntil([&] { return socket->getServerTime() == seconds; }, 5);
    }

    // The whole frames the server received after `from` (waiting a little for the first).
    std::vector<Bytes> requestsFrom(size_t from) {
        qxtest::waitFor([&] { return server.frameCount() > from; }, std::chrono::milliseconds(300));
        std::vector<Bytes> out;
        std::vector<LoopbackGameServer::Frame> f = server.frames();
        for (size_t i = from; i < f.size(); ++i) out.push_back(f[i].bytes);
        return out;
    }

    QX_MessageBox2* popup() const {
        return dynamic_cast<QX_MessageBox2*>(scene()->childByTag(QX_Message::kPopupTag));
    }
    QX_MessageBox4* toast() const {
        return dynamic_cast<QX_MessageBox4*>(scene()->childByTag(QX_Message::kToastTag));
    }
    std::string popupTitle() const { return popup() ? popup()->getTitleLabel()->string() : "-"; }
    std::string popupText() const { return popup() ? popup()->getTextLabel()->string() : "-"; }
    std::string toastText() const { return toast() ? toast()->getTextLabel()->string() : "-"; }
    void clearBoxes() {
        QX_Message::sharedQX_Message()->removeALLMessage();
        while (kite::Node* t = scene()->childByTag(QX_Message::kToastTag)) t->removeFromParent(true);
    }

    static std::string readFile(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }

    LoopbackGameServer server;
    QX_ClientSocket* socket = nullptr;
    std::unique_ptr<qxtest::TempDirs> dirs_;
};
