// The player tests' fixture: a running scene, a fresh resource root with the
// player tables among tests/fixtures/config, the message boxes' layouts and a
// sound table (entry 17 the first-purchase sound), a recording Java bridge,
// the loopback game server and the socket client pointed at it.
//
// connect() makes the record (and its registrations) and opens the link with
// role info (10101); reply() pushes one frame and runs frames until every
// reply queued is delivered.
#pragma once

#include "WaitFor.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "EngineFixture.h"
#include "LoopbackGameServer.h"
#include "QX_Aescypt.h"
#include "QX_ClientSocket.h"
#include "QX_Message.h"
#include "QX_MessageBox2.h"
#include "QX_MessageBox4.h"
#include "QX_MsgBuffer.h"
#include "QX_RoleData.h"
#include "QX_RoleFeatureLinks.h"
#include "SocketHeartBit.h"
#include "TempDirs.h"
#include "kite/base/Log.h"
#include "kite/scene/Scene.h"
#include "kite/services/SettingsStore.h"
#include "kite/testing/FakeJavaBridge.h"
#include "kite/render/TtfLabel.h"

typedef LoopbackGameServer::Bytes Bytes;
typedef LoopbackGameServer::Script Script;

// The rule-fight feature as the registry would hand it to the record.
struct RuleFightStandIn : QX_RoleFeatureLinks::RuleFight {
    int times = -1;
    int buyTimes = -1;
    long long nextTime = -1;
    unsigned short storedBuyTimes = 0;
    void setRuleTimes(unsigned char v) override { times = v; }
    void setRuleBuyTimes(unsigned short v) override {
        buyTimes = v;
        storedBuyTimes = v;
    }
    void setNextRuleTime(unsigned int v) override { nextTime = v; }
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
        QX_RoleFeatureLinks::setRuleFightLookup([this] { return withRuleFight ? &ruleFight : nullptr; });
    }

    void TearDown() override {
        QX_ClientSocket::destroyInstance();
        server.stop();
        EXPECT_TRUE(qxtest::waitFor([] { return QX_ClientSocket::ioThreadCount() == 0; }));
        qxtest::FramePumpTest::TearDown();
        dirs_.reset();
    }

    QX_RoleData* role() const { return QX_RoleData::getInstance(); }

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
        for (int i = 0; i < 20 && socket->queuedResponseCount() > 0; ++i) step();
        step();
        return socket->queuedResponseCount() == 0;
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
    std::string popupTitle() const { return popup() ? popup()->getTitleLabel()->getString() : "-"; }
    std::string popupText() const { return popup() ? popup()->getTextLabel()->getString() : "-"; }
    // The newest toast's text ("-" when there is none).
    std::string toastText() const { return toast() ? toast()->getTextLabel()->getString() : "-"; }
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
        std::vector<std::string> out;
        for (const auto& c : java_->callsTo(cls, method)) {
            std::string line;
            for (size_t i = 0; i < c.args.size(); ++i) {
                if (i) line += ",";
                const kite::JavaArg& a = c.args[i];
                line += a.kind == kite::JavaArg::Kind::String ? a.s : std::to_string(a.i);
            }
            out.push_back(line);
        }
        return out;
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
    RuleFightStandIn ruleFight;
    bool withRuleFight = true;

private:
    static void collect(kite::Node* node, std::vector<std::string>& out) {
        if (node == nullptr) return;
        if (kite::TtfLabel* label = dynamic_cast<kite::TtfLabel*>(node)) out.push_back(label->getString());
        for (kite::Node* child : node->children()) collect(child, out);
    }
    size_t delivered_ = 0;
};
