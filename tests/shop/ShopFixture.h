// The shop tests' fixture: a running scene on a fresh resource root with the
// shop tables of tests/fixtures/config (goods.xml with the reader's edge cases,
// shop.xml with a shop cut by an unknown goods id, ShowCard.xml), the item and
// pet tables the goods cells show, the description tables "shop_ID.xml",
// "currency.xml" and "popup_message.xml", the message boxes' layouts, the
// loopback game server and the socket client pointed at it.
//
// connect() makes the manager (its registrations first) and opens the link
// with the purchase-count request (10701); reply() hands the server's bytes
// over and runs frames until every reply queued is delivered.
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
#include "QX_Message.h"
#include "QX_MessageBox2.h"
#include "QX_MessageBox3.h"
#include "QX_MessageBox4.h"
#include "QX_MsgBuffer.h"
#include "QX_RoleData.h"
#include "QX_ShopGoodsItem.h"
#include "QX_ShopInfo.h"
#include "QX_ShopMgr.h"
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

class ShopTest : public qxtest::FramePumpTest {
protected:
    static constexpr const char* kTables[] = {
        "config/shop/goods.xml",          "config/shop/shop.xml",
        "config/ShowCard.xml",            "config/description/config.xml",
        "config/description/shop_ID.xml", "config/description/currency.xml",
        "config/description/popup_message.xml", "config/description/itemtype.xml",
        "config/item/item.xml",           "config/card.xml"};

    void SetUp() override {
        qxtest::FramePumpTest::SetUp();
        dirs_ = std::make_unique<qxtest::TempDirs>();
        java_ = kite::FakeJavaBridge::installNew();
        kite::SettingsStore::getInstance()->setStringForKey("PACKEAGE", "com/quenor/common/");
        for (const char* table : kTables) writeFixture(table);
        for (const char* layout : {QX_MessageBox2::kLayoutFile, QX_MessageBox3::kLayoutFile, QX_MessageBox4::kLayoutFile})
            dirs_->writeResource(layout, readFile(std::string(QX_TEST_FIXTURES "/layouts/") + layout));
        QX_GameHooks::installServices();
        kite::LayoutReader::setDeclaredLayoutMode(true);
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

    void writeFixture(const char* table) {
        dirs_->writeResource(table, readFile(std::string(QX_TEST_FIXTURES "/config/") + table));
    }

    static QX_ShopMgr* mgr() { return QX_ShopMgr::getInstance(); }
    static QX_ShopGoodsItem* goods(unsigned short id) { return mgr()->getShopGoodsItemByID(id); }
    static QX_ShopInfo* shop(unsigned short id) { return mgr()->getShopInfoByID(id); }
    // The goods ids of a shop, in order.
    static std::vector<int> goodsOf(QX_ShopInfo* s) {
        std::vector<int> out;
        for (unsigned int i = 0; s && i < s->getGoods()->count(); ++i)
            out.push_back(static_cast<QX_ShopGoodsItem*>(s->getGoods()->objectAtIndex(i))->getGoodsID());
        return out;
    }

    // Points the client at the server and opens the link with the purchase-count request.
    void connect() {
        socket->setServerIP(server.host());
        socket->setServerPort(server.port());
        ASSERT_TRUE(QX_ShopMgr::sendshop_buy_num());
        kite::AutoreleasePool::drain();
        ASSERT_TRUE(server.waitForFrames(1));
        ASSERT_TRUE(qxtest::waitFor([this] { return server.openConnections() == 1; }));
    }

    bool push(const Bytes& frame) {
        return qxtest::pushAndDeliver(server, socket, frame, [this] { step(); });
    }
    bool reply(unsigned short id, const std::function<void(QX_MsgBuffer&)>& fields) {
        return push(LoopbackGameServer::message(id, fields));
    }
    // The player record's level (10107) and VIP level (10113) pushes.
    bool roleLevel(unsigned short level) {
        QX_RoleData::getInstance();
        return reply(10107, [&](QX_MsgBuffer& b) { b.writeU16(level); }) && QX_RoleData::getInstance()->getLevel() == level;
    }
    bool vipLevel(unsigned char level) {
        QX_RoleData::getInstance();
        return reply(10113, [&](QX_MsgBuffer& b) { b.writeU8(level); }) &&
               QX_RoleData::getInstance()->getVipLevel() == level;
    }

    // The requests that reached the server after `from` frames, whole.
    std::vector<Bytes> requestsFrom(size_t from, size_t count = 1) {
        qxtest::waitFor([&] { return server.frameCount() >= from + count; }, std::chrono::milliseconds(2000));
        std::vector<Bytes> out;
        std::vector<LoopbackGameServer::Frame> f = server.frames();
        for (size_t i = from; i < f.size(); ++i) out.push_back(f[i].bytes);
        return out;
    }

    QX_MessageBox2* popup() const { return dynamic_cast<QX_MessageBox2*>(scene()->childByTag(QX_Message::kPopupTag)); }
    QX_MessageBox4* toast() const { return dynamic_cast<QX_MessageBox4*>(scene()->childByTag(QX_Message::kToastTag)); }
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
