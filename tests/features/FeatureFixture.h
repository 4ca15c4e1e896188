// What the feature tests share: the feature table of tests/fixtures/config,
// the layouts of the message boxes, a running scene with a home layer, the
// loopback game server with the socket client pointed at it, a feature
// interface and a feature window that record what they are handed, and the
// player's level.
#pragma once

#include <chrono>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "CCFunctionInterface.h"
#include "CCFunctionWnd.h"
#include "EngineFixture.h"
#include "LoopbackGameServer.h"
#include "QX_ClientSocket.h"
#include "QX_FunctionConfigure.h"
#include "QX_FunctionMgr.h"
#include "QX_MsgBuffer.h"
#include "QX_ResWindow.h"
#include "QX_RoleData.h"
#include "QX_SceneMain.h"
#include "SocketHeartBit.h"
#include "SocketLink.h"
#include "SocketResponse.h"
#include "WaitFor.h"
#include "kite/scene/Scene.h"
#include "kite/services/FileSystem.h"

typedef LoopbackGameServer::Bytes Bytes;
typedef LoopbackGameServer::Script Script;

// Sets the player's level fields of the record (they have no setters of their own).
struct RoleLevel : QX_RoleData {
    static void set(unsigned short level, unsigned char vip = 0) {
        QX_RoleData* role = QX_RoleData::getInstance();
        role->*(&RoleLevel::m_Level) = level;
        role->setVipLevel(vip);
    }
};

// One reply as a receiver got it: the id and the bytes from the cursor on.
struct Delivered {
    int id;
    Bytes payload;
    std::string who;
};

inline Bytes restOf(QX_MsgBuffer* buffer) {
    const unsigned int at = buffer->getReadPos();
    if (at >= buffer->size()) return Bytes();
    return Bytes(buffer->data() + at, buffer->data() + buffer->size());
}

// A feature interface of a chosen type that registers for the given reply ids
// when built and unregisters in its destructor, as concrete interfaces do.
class TestFunction : public NSGameFunction::CCFunctionInterface {
public:
    TestFunction(int type, std::vector<int> replyIds, std::vector<Delivered>* log)
        : type_(type), replyIds_(std::move(replyIds)), log_(log) {
        for (int id : replyIds_)
            QX_ClientSocket::getInstance()->registerResponseObject(
                id, QX_SOCKET_HANDLER(TestFunction::onMsgRecv), this);
    }
    ~TestFunction() override {
        if (QX_ClientSocket::isAlive())
            for (int id : replyIds_) QX_ClientSocket::getInstance()->unregisterResponseObject(id, this);
    }
    int getFunctionType() override { return type_; }
    NSGameFunction::CCFunctionWnd* createEntryDialog() override { return nullptr; }
    QX_ResWindow* createFunctionDialog() override {
        ++windowsMade;
        return makeWindow ? makeWindow() : nullptr;
    }
    bool allowShow() override { return true; }
    void onLoadingScene() override {}
    void onMsgDeliver(int id, QX_MsgBuffer* buffer) override {
        if (log_) log_->push_back(Delivered{id, restOf(buffer), "interface"});
    }

    std::function<QX_ResWindow*()> makeWindow;
    int windowsMade = 0;

private:
    int type_;
    std::vector<int> replyIds_;
    std::vector<Delivered>* log_;
};

// A feature window that accepts any data source and records its replies.
class TestFunctionWnd : public NSGameFunction::CCFunctionWnd {
public:
    KITE_CREATE(TestFunctionWnd)
    ~TestFunctionWnd() override {
        if (QX_ClientSocket::isAlive())
            for (int id : replyIds) QX_ClientSocket::getInstance()->unregisterResponseObject(id, this);
    }
    bool setDataSource(NSGameFunction::CCFunctionDataSource* dataSource) override {
        storeDataSource(dataSource);
        return true;
    }
    void listen(int id) {
        replyIds.push_back(id);
        QX_ClientSocket::getInstance()->registerResponseObject(id, QX_SOCKET_HANDLER(TestFunctionWnd::onMsgRecv),
                                                               this);
    }
    void onMsgDeliver(int id, QX_MsgBuffer* buffer) override {
        if (log) log->push_back(Delivered{id, restOf(buffer), "window"});
    }
    std::vector<Delivered>* log = nullptr;
    std::vector<int> replyIds;
};

class FeatureTest : public qxtest::FramePumpTest {
protected:
    void SetUp() override {
        qxtest::FramePumpTest::SetUp();
        setLeakCheck(true);  // interfaces, tips and queued windows all go with the registry and the scene
        kite::FileSystem* files = kite::FileSystem::getInstance();
        files->setResourceRoot(std::string(QX_TEST_FIXTURES) + "/config/");
        files->setSearchPaths({std::string(QX_TEST_FIXTURES) + "/layouts/"});
        ASSERT_TRUE(server.listening());
        socket = QX_ClientSocket::getInstance();
        // The heart-beat stays quiet unless a case asks for the server clock.
        director()->scheduler()->pauseTarget(socket->getHeartBit());
    }
    void TearDown() override {
        QX_FunctionMgr::destroyInstance();
        QX_ClientSocket::destroyInstance();
        server.stop();
        EXPECT_TRUE(qxtest::waitFor([] { return QX_ClientSocket::ioThreadCount() == 0; }));
        qxtest::FramePumpTest::TearDown();
    }

    void pointAtServer() {
        socket->setServerIP(server.host());
        socket->setServerPort(server.port());
    }
    // A home layer (tag 101) in the running scene.
    QX_SceneMain* addHome() {
        QX_SceneMain* home = QX_SceneMain::create();
        scene()->addChild(home);
        return home;
    }
    // Connects the client with one request so that the server can push to it.
    void connect() {
        pointAtServer();
        ASSERT_TRUE(qxtest::sendFirstRequest(socket));
        ASSERT_TRUE(server.waitForFrames(1));
    }

    LoopbackGameServer server;
    QX_ClientSocket* socket = nullptr;
};
