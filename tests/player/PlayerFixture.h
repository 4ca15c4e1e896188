// The player tests' fixture: a running scene, a fresh resource root with the
// player tables among tests/fixtures/config, the message boxes' layouts and a
// sound table (entry 17 the first-purchase sound), a recording Java bridge,
// the loopback game server and the socket client pointed at it.
//
// connect() makes the record (and its registrations) and opens the link with
// role info (10101); reply() pushes one frame and runs frames until every
// reply queued is delivered.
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
#include "JavaCallArgs.h"
#include "LoopbackGameServer.h"
#include "QX_Aescypt.h"
#include "QX_ClientSocket.h"
#include "QX_FunctionMgr.h"
#include "QX_GameHooks.h"
#include "QX_Message.h"
#include "QX_MessageBox2.h"
#include "QX_MessageBox4.h"
#include "QX_MsgBuffer.h"
#include "QX_RoleData.h"
#include "QX_RoleFeatureLinks.h"
#include "QX_RuleFightInterface.h"
#include "SocketHeartBit.h"
#include "TempDirs.h"
#include "WaitFor.h"
#include "kite/base/Log.h"
#include "kite/render/TtfLabel.h"
#include "kite/scene/Scene.h"
#include "kite/services/SettingsStore.h"
#include "kite/testing/FakeJavaBridge.h"

typedef LoopbackGameServer::Bytes Bytes;
typedef LoopbackGameServer::Script Script;

// The rule-fight feature under 405 in the feature registry: it records what the
// record hands on (the plain stores too) and answers storedBuyTimes.
struct RuleFightStandIn : QX_RuleFightInterface {
    int times = -1;
    int buyTimes = -1;
    long long nextTime = -1;
    unsigned short storedBuyTimes = 0;
    void setRuleTimes(unsigned char v) override {
        times = v;
        QX_RuleFightInterface::setRuleTimes(v);
    }
    void setRuleBuyTimes(unsigned short v) override {
        buyTimes = v;
        storedBuyTimes = v;
        QX_RuleFightInterface::setRuleBuyTimes(v);
    }
    void setNextRuleTime(unsigned int v) override {
        nextTime = v;
        QX_RuleFightInterface::setNextRuleTime(v);
    }
    unsigned short getRuleBuyTimes() const override { return storedBuyTimes; }
};

class PlayerTest : public qxtest::FramePumpTest {
protected:
    static constexpr const char* kDataEye = "com/quenor/common/DataEyeSDKManager";
    static constexpr const char* kSdk = "com/quenor/common/GVSDKManager";
    static constexpr const char* kFirstPaySound = "sound/first_pay.mp3";
    // The player tables among the fixture tables.
    static constexpr const char* kPlayerTables[] = {
        "config/vip_limit.xml",     "config/role_dailybuy.xml", "config/role_level_up.xml",
        "config/role_level_limit.xml", "config/arena_level.xml", "config/card_buff.xml",
        "config/shop/paylist.xml",  "config/shop/first_pay.xml"};

    void SetUp() override {
        qxtest::FramePumpTest::SetUp();
        dirs_ = std::make_unique<qxtest::TempDirs>();
        java_ = kite::FakeJavaBridge::installNew();
        kite::SettingsStore::getInstance()->setStringForKey("PACKEAGE", "com/quenor/common/");
        for (const char* table : kPlayerTables)
            dirs_->writeResource(table, readFile(std::string(QX_TEST_FIXTURES "/config/") + table));
        for (const char* layout : {QX_MessageBox2::kLayoutFile, QX_MessageBox4::kLayoutFile})
            dirs_->writeResource(layout, readFile(std::string(QX_TEST_FIXTURES "/layouts/") + layout));
        dirs_->writeResource("config/description/config.xml", "<config><file path=\"BGM.xml\"/></config>\n");
        std::string bgm = std::string("<BGM><sound id=\"0\" filepath=\"music/main.mp3\"/><sound id=\"17\" filepath=\"") +
                          kFirstPaySound + "\"/></BGM>\n";
        QX_Aescypt::scrambleBytes(reinterpret_cast<unsigned char*>(&bgm[0]), bgm.size());
        dirs_->writeResource("config/description/BGM.cb", bgm);
        ASSERT_TRUE(server.listening());
        socket = QX_ClientSocket::getInstance();
        kite::Director::getInstance()->scheduler()->pauseTarget(socket->getHeartBit());
        // The game's links: the record reaches 405 and 104 through the feature registry.
        QX_GameHooks::install();
        RuleFightStandIn* standIn = new RuleFightStandIn();
        ruleFight = standIn;
        QX_FunctionMgr::getInstance()->insertFunction(QX_RuleFightInterface::kFunctionType, standIn);
    }

    void TearDown() override {
        ruleFight.reset();
        QX_ClientSocket::destroyInstance();
        server.stop();
        EXPECT_TRUE(qxtest::waitFor([] { return QX_ClientSocket::ioThreadCount() == 0; }));
        qxtest::FramePumpTest::TearDown();
        dirs_.reset();
    }

    QX_RoleData* role() const { return QX_RoleData::getInstance(); }
    // No rule-fight feature in the registry from now on.
    static void dropRuleFight() { QX_FunctionMgr::getInstance()->removeFunction(QX_RuleFightInterface::kFunctionType); }

    // Points the client at the server and opens the link with role info.
    void connect() {
        socket->setServerIP(server.host());
        socket->setServerPort(server.port());
        ASSERT_TRUE(QX_RoleData::sendrole_info());
        kite::AutoreleasePool::drain();
        ASSERT_TRUE(server.waitForFrames(1));
        ASSERT_TRUE(qxtest::waitFor([this] { return server.openConnections() == 1; }));
    }

    // Pushes one reply and delivers it (and anything else queued).
    bool replyWith(unsigned short id, const std::function<void(QX_MsgBuffer&)>& fields) {
        return push(LoopbackGameServer::message(id, fields));
    }
    bool reply(unsigned short id, const Bytes& payload = Bytes()) { return push(LoopbackGameServer::frame(id, payload)); }
    bool push(const Bytes& frame) {
        size_t before = delivered_;
        if (!server.push(frame)) return false;
        (void)before;
        if (!qxtest::waitFor([this] { return socket->queuedResponseCount() > 0; })) return false;
        // The receive thread marks the dispatcher just after it queues a reply: give it real time to do so
        // before each frame, so a loaded machine does not run the frames ahead of the mark.
        for (int i = 0; i < 20 && socket->queuedResponseCount() > 0; ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
            step();
        }
        step();
        return socket->queuedResponseCount() == 0;
    }
    // The requests that reached the server after `from` frames, whole (waiting a
    // little for the first of them).
    std::vector<Bytes> requestsFrom(size_t from) {
        qxtest::waitFor([&] { return server.frameCount() > from; }, std::chrono::milliseconds(300));
        std::vector<Bytes> out;
        std::vector<LoopbackGameServer::Frame> f = server.frames();
        for (size_t i = from; i < f.size(); ++i) out.push_back(f[i].bytes);
        return out;
    }

    // Frames received by the server after `from`, as ids.
    std::vector<unsigned short> idsFrom(size_t from) const {
        std::vector<unsigned short> ids = server.frameIds();
        return std::vector<unsigned short>(ids.begin() + std::min(from, ids.size()), ids.end());
    }

    QX_MessageBox2* popup() const {
        return dynamic_cast<QX_MessageBox2*>(scene()->childByTag(QX_Message::kPopupTag));
    }
    QX_MessageBox4* toast() const {
        return dynamic_cast<QX_MessageBox4*>(scene()->childByTag(QX_Message::kToastTag));
    }
    // The popup's title and text ("-" when there is no confirm box).
    std::string popupTitle() const { return popup() ? popup()->getTitleLabel()->string() : "-"; }
    std::string popupText() const { return popup() ? popup()->getTextLabel()->string() : "-"; }
    // The newest toast's text ("-" when there is none).
    std::string toastText() const { return toast() ? toast()->getTextLabel()->string() : "-"; }
    // Removes the popup and the toasts, as between two steps of a case.
    void clearBoxes() {
        QX_Message::sharedQX_Message()->removeALLMessage();
        while (kite::Node* t = scene()->childByTag(QX_Message::kToastTag)) t->removeFromParent(true);
    }

    // The texts of every label under a node, depth first.
    static std::vector<std::string> texts(kite::Node* node) {
        std::vector<std::string> out;
        collect(node, out);
        return out;
    }
    static bool shows(kite::Node* node, const std::string& text) {
        for (const std::string& t : texts(node))
            if (t == text) return true;
        return false;
    }

    // The found calls to one Java method, as "arg,arg,..." texts.
    std::vector<std::string> argsOf(const std::string& cls, const std::string& method) const {
        return qxtest::javaCallArgs(*java_, cls, method);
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
    kite::FakeJavaBridge* java_ = nullptr;
    kite::RefPtr<RuleFightStandIn> ruleFight;  // also held by the registry until dropRuleFight()

private:
    static void collect(kite::Node* node, std::vector<std::string>& out) {
        if (node == nullptr) return;
        if (kite::TtfLabel* label = dynamic_cast<kite::TtfLabel*>(node)) out.push_back(label->string());
        for (kite::Node* child : node->children()) collect(child, out);
    }
    size_t delivered_ = 0;
};
