// The daily gifts' and sign-in's tests: a running scene in declared-layout
// mode on a fresh resource root (the feature table, the message boxes' and
// the sound tables), the loopback game server and the socket client pointed
// at it; replies go through the server and the client's dispatch, the server
// clock is set by the heart-beat's answer 10014.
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
#include "GiftReplies.h"
#include "LoopbackGameServer.h"
#include "QX_ClientSocket.h"
#include "QX_FunctionMgr.h"
#include "QX_GameHooks.h"
#include "QX_Message.h"
#include "QX_MessageBox4.h"
#include "QX_MsgBuffer.h"
#include "QX_RoleData.h"
#include "RewardTables.h"
#include "SocketHeartBit.h"
#include "SocketLink.h"
#include "TempDirs.h"
#include "WaitFor.h"
#include "kite/layout/LayoutReader.h"
#include "kite/render/TtfLabel.h"
#include "kite/scene/Director.h"

typedef LoopbackGameServer::Bytes Bytes;

class RewardsTest : public qxtest::FramePumpTest {
protected:
    void SetUp() override {
        qxtest::FramePumpTest::SetUp();
        dirs_ = std::make_unique<qxtest::TempDirs>();
        dirs_->writeResource("config/functions.xml", readFile(std::string(QX_TEST_FIXTURES "/config/config/functions.xml")));
        kite::LayoutReader::setDeclaredLayoutMode(true);
        QX_GameHooks::installServices();
        ASSERT_TRUE(server.listening());
        socket = QX_ClientSocket::getInstance();
        kite::Director::getInstance()->scheduler()->pauseTarget(socket->getHeartBit());
        socket->setServerIP(server.host());
        socket->setServerPort(server.port());
        ASSERT_TRUE(qxtest::sendFirstRequest(socket));
        ASSERT_TRUE(server.waitForFrames(1));
        QX_RoleData::getInstance();  // the player record registers before the features, as at login
        qxtest::RewardTables::standard();
    }

    void TearDown() override {
        scene()->removeAllChildren();
        runFrames(2);
        QX_FunctionMgr::destroyInstance();
        QX_ClientSocket::destroyInstance();
        server.stop();
        EXPECT_TRUE(qxtest::waitFor([] { return QX_ClientSocket::ioThreadCount() == 0; }));
        kite::LayoutReader::setDeclaredLayoutMode(false);
        qxtest::FramePumpTest::TearDown();
        dirs_.reset();
    }

    bool push(const Bytes& frame) {
        return qxtest::pushAndDeliver(server, socket, frame, [this] { step(); });
    }
    bool reply(unsigned short id, const std::function<void(QX_MsgBuffer&)>& fields) {
        QX_FunctionMgr::getInstance();  // the interfaces register first
        return push(LoopbackGameServer::message(id, fields));
    }
    // The heart-beat's clock, set as its answer 10014 sets it.
    bool serverTime(unsigned int seconds) {
        setServerClock(socket->getHeartBit(), static_cast<int>(seconds));
        return socket->getServerTime() == seconds;
    }
    static void setServerClock(SocketHeartBit* beat, int seconds);  // RewardRecordsTest.cpp

    // The requests that reached the server after `from` frames.
    std::vector<Bytes> requestsFrom(size_t from, size_t count = 1) {
        qxtest::waitFor([&] { return server.frameCount() >= from + count; }, std::chrono::milliseconds(1000));
        std::vector<Bytes> out;
        std::vector<LoopbackGameServer::Frame> f = server.frames();
        for (size_t i = from; i < f.size(); ++i) out.push_back(f[i].bytes);
        return out;
    }

    QX_MessageBox4* toast() const {
        return dynamic_cast<QX_MessageBox4*>(scene()->childByTag(QX_Message::kToastTag));
    }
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

    template <class T>
    T* childOfScene() const {
        for (kite::Node* child : scene()->children())
            if (auto* t = dynamic_cast<T*>(child)) return t;
        return nullptr;
    }

    std::unique_ptr<qxtest::TempDirs> dirs_;
    LoopbackGameServer server;
    QX_ClientSocket* socket = nullptr;
};
