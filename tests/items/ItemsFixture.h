// The item tests' fixture: a running scene on a fresh resource root with the
// item tables of tests/fixtures/config (item.xml with the reader's edge cases,
// item_rank.xml, item_point.xml, arena_level_reward.xml, suit.xml and the six
// description tables), the message boxes' layouts, the loopback game server
// and the socket client pointed at it.
//
// connect() makes the manager (and its registrations) and opens the link with
// the bag request (10601); push() hands the server's bytes over and runs frames
// until every reply queued is delivered.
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
#include "QX_ClientSocket.h"
#include "QX_GameHooks.h"
#include "QX_ItemData.h"
#include "QX_ItemMgr.h"
#include "QX_ItemTemplate.h"
#include "QX_Message.h"
#include "QX_MessageBox2.h"
#include "QX_MessageBox3.h"
#include "QX_MessageBox4.h"
#include "QX_MsgBuffer.h"
#include "SocketHeartBit.h"
#include "SocketLink.h"
#include "TempDirs.h"
#include "WaitFor.h"
#include "kite/base/ObjectArray.h"
#include "kite/layout/LayoutReader.h"
#include "kite/render/TtfLabel.h"
#include "kite/scene/Scene.h"
#include "kite/services/SettingsStore.h"
#include "kite/testing/FakeJavaBridge.h"

typedef LoopbackGameServer::Bytes Bytes;

class ItemsTest : public qxtest::FramePumpTest {
protected:
    static constexpr const char* kTables[] = {
        "config/item/item.xml",          "config/item/item_rank.xml",
        "config/item/item_point.xml",    "config/item/arena_level_reward.xml",
        "config/item/suit.xml",          "config/description/popup_message.xml",
        "config/description/itemtype.xml", "config/description/strengthen_cost.xml",
        "config/description/item_strengthen_rate.xml", "config/description/item_property.xml",
        "config/description/item_sell_result.xml",     "config/description/useitem_message.xml"};

    void SetUp() override {
        qxtest::FramePumpTest::SetUp();
        dirs_ = std::make_unique<qxtest::TempDirs>();
        java_ = kite::FakeJavaBridge::installNew();
        kite::SettingsStore::getInstance()->setStringForKey("PACKEAGE", "com/quenor/common/");
        for (const char* table : kTables)
            dirs_->writeResource(table, readFile(std::string(QX_TEST_FIXTURES "/config/") + table));
        dirs_->writeResource("config/description/config.xml",
                             "<config><file path=\"popup_message.xml\"/><file path=\"itemtype.xml\"/>"
                             "<file path=\"strengthen_cost.xml\"/><file path=\"item_strengthen_rate.xml\"/>"
                             "<file path=\"item_property.xml\"/><file path=\"item_sell_result.xml\"/>"
                             "<file path=\"useitem_message.xml\"/></config>\n");
        for (const char* layout : {QX_MessageBox2::kLayoutFile, QX_MessageBox3::kLayoutFile, QX_MessageBox4::kLayoutFile})
            dirs_->writeResource(layout, readFile(std::string(QX_TEST_FIXTURES "/layouts/") + layout));
        QX_GameHooks::installServices();  // the description tables' boxes go through the message boxes
        ASSERT_TRUE(server.listening());
        socket = QX_ClientSocket::getInstance();
        kite::Director::getInstance()->scheduler()->pauseTarget(socket->getHeartBit());
    }

    void TearDown() override {
        QX_ClientSocket::destroyInstance();
        server.stop();
        EXPECT_TRUE(qxtest::waitFor([] { return QX_ClientSocket::ioThreadCount() == 0; }));
        kite::LayoutReader::setDeclaredLayoutMode(false);
        qxtest::FramePumpTest::TearDown();
        dirs_.reset();
    }

    static QX_ItemMgr* mgr() { return QX_ItemMgr::getInstance(); }

    // Points the client at the server and opens the link with the bag request.
    void connect() {
        socket->setServerIP(server.host());
        socket->setServerPort(server.port());
        ASSERT_TRUE(QX_ItemMgr::senditem_bag());
        kite::AutoreleasePool::drain();
        ASSERT_TRUE(server.waitForFrames(1));
        ASSERT_TRUE(qxtest::waitFor([this] { return server.openConnections() == 1; }));
    }

    // Hands a frame over and delivers it (and anything else queued).
    bool push(const Bytes& frame) {
        return qxtest::pushAndDeliver(server, socket, frame, [this] { step(); });
    }
    bool reply(unsigned short id, const std::function<void(QX_MsgBuffer&)>& fields) {
        return push(LoopbackGameServer::message(id, fields));
    }

    // The requests that reached the server after `from` frames, whole.
    std::vector<Bytes> requestsFrom(size_t from, size_t count = 1) {
        qxtest::waitFor([&] { return server.frameCount() >= from + count; }, std::chrono::milliseconds(2000));
        std::vector<Bytes> out;
        std::vector<LoopbackGameServer::Frame> f = server.frames();
        for (size_t i = from; i < f.size(); ++i) out.push_back(f[i].bytes);
        return out;
    }

    // Bag records {u64 uid, u16 id, u8 level, u8 rank, u16 number, u32 decay, u16 exp}.
    struct Bag {
        unsigned long long uid;
        unsigned short id;
        unsigned char level;
        unsigned char rank;
        unsigned short number;
    };
    static void writeBag(QX_MsgBuffer& b, const std::vector<Bag>& records) {
        b.writeU16(static_cast<unsigned short>(records.size()));
        for (const Bag& r : records) {
            b.WriteUINT64(r.uid);
            b.writeU16(r.id);
            b.writeU8(r.level);
            b.writeU8(r.rank);
            b.writeU16(r.number);
            b.writeU32(0);
            b.writeU16(0);
        }
    }
    // Equipment records {u64 uid, u16 id, u8 level, u8 rank, u64 wearer, u8 position, u32, u16}.
    struct Worn {
        unsigned long long uid;
        unsigned short id;
        unsigned long long wearer;
        unsigned char position;
    };
    static void writeWorn(QX_MsgBuffer& b, const std::vector<Worn>& records) {
        b.writeU16(static_cast<unsigned short>(records.size()));
        for (const Worn& r : records) {
            b.WriteUINT64(r.uid);
            b.writeU16(r.id);
            b.writeU8(1);
            b.writeU8(0);
            b.WriteUINT64(r.wearer);
            b.writeU8(r.position);
            b.writeU32(0);
            b.writeU16(0);
        }
    }
    bool bag(const std::vector<Bag>& records) {
        return reply(10602, [&](QX_MsgBuffer& b) { writeBag(b, records); });
    }
    bool worn(const std::vector<Worn>& records) {
        return reply(10605, [&](QX_MsgBuffer& b) { writeWorn(b, records); });
    }

    // The uids of a list, in order.
    static std::vector<unsigned long long> uids(kite::ObjectArray* list) {
        std::vector<unsigned long long> out;
        for (unsigned int i = 0; list && i < list->count(); ++i)
            out.push_back(static_cast<QX_ItemData*>(list->objectAtIndex(i))->getItemUID());
        return out;
    }
    static QX_ItemData* item(unsigned long long uid) { return mgr()->getItemDataByUID(uid); }

    QX_MessageBox2* popup() const {
        return dynamic_cast<QX_MessageBox2*>(scene()->childByTag(QX_Message::kPopupTag));
    }
    QX_MessageBox4* toast() const {
        return dynamic_cast<QX_MessageBox4*>(scene()->childByTag(QX_Message::kToastTag));
    }
    // "-" when there is none.
    std::string popupTitle() const { return popup() ? popup()->getTitleLabel()->string() : "-"; }
    std::string popupText() const { return popup() ? popup()->getTextLabel()->string() : "-"; }
    std::string toastText() const { return toast() ? toast()->getTextLabel()->string() : "-"; }
    void clearBoxes() {
        QX_Message::sharedQX_Message()->removeALLMessage();
        while (kite::Node* t = scene()->childByTag(QX_Message::kToastTag)) t->removeFromParent(true);
    }

    // The analytics calls of one method, as "arg,arg,..." texts.
    std::vector<std::string> argsOf(const std::string& method) const {
        return qxtest::javaCallArgs(*java_, "com/quenor/common/DataEyeSDKManager", method);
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
};
