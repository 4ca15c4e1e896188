// The PvE tests' fixture: a running scene in declared-layout mode on a fresh
// resource root with the chapter tables of tests/fixtures/config (two group
// files, the god difficulty's missing, and a few stage files), the feature and
// VIP tables, the loopback game server and the socket client pointed at it.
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
#include "QX_AbsolvedConfigure.h"
#include "QX_AbsolvedInterface.h"
#include "QX_ClientSocket.h"
#include "QX_FunctionMgr.h"
#include "QX_FunctionTrainerTroveInterface.h"
#include "QX_GameHooks.h"
#include "QX_GlobelModalDlgMsgQueue.h"
#include "QX_LayerChapterWnd.h"
#include "QX_Message.h"
#include "QX_MessageBox2.h"
#include "QX_MessageBox3.h"
#include "QX_MessageBox4.h"
#include "QX_MsgBuffer.h"
#include "SocketHeartBit.h"
#include "SocketLink.h"
#include "TempDirs.h"
#include "WaitFor.h"
#include "kite/layout/LayoutReader.h"
#include "kite/render/TtfLabel.h"

typedef LoopbackGameServer::Bytes Bytes;

class PveTest : public qxtest::FramePumpTest {
protected:
    void SetUp() override {
        qxtest::FramePumpTest::SetUp();
        dirs_ = std::make_unique<qxtest::TempDirs>();
        for (const char* table : {"config/chapter/chapter_group1.xml", "config/chapter/chapter_group2.xml",
                                  "config/chapter/chapter_5.xml", "config/chapter/chapter_3.xml",
                                  "config/chapter/chapter_4.xml", "config/functions.xml", "config/vip_limit.xml"})
            dirs_->writeResource(table, readFile(std::string(QX_TEST_FIXTURES "/config/") + table));
        for (const char* layout : {QX_MessageBox2::kLayoutFile, QX_MessageBox3::kLayoutFile, QX_MessageBox4::kLayoutFile})
            dirs_->writeResource(layout, readFile(std::string(QX_TEST_FIXTURES "/layouts/") + layout));
        kite::LayoutReader::setDeclaredLayoutMode(true);
        QX_GameHooks::installServices();
        ASSERT_TRUE(server.listening());
        socket = QX_ClientSocket::getInstance();
        kite::Director::getInstance()->scheduler()->pauseTarget(socket->getHeartBit());
        socket->setServerIP(server.host());
        socket->setServerPort(server.port());
        ASSERT_TRUE(qxtest::sendFirstRequest(socket));
        ASSERT_TRUE(server.waitForFrames(1));
        // The home scene's command bar, where queued popups show.
        home_ = scene();
        bar_ = kite::Node::create();
        home_->addChild(bar_, 0, QX_GlobelModalDlgMsgQueue::kCommandBarTag);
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

    static QX_AbsolvedConfigure* config() { return QX_AbsolvedConfigure::getInstance(); }
    static QX_AbsolvedInterface* chapters() {
        QX_FunctionMgr::getInstance();
        return QX_AbsolvedInterface::current();
    }
    static QX_FunctionTrainerTroveInterface* trove() {
        QX_FunctionMgr::getInstance();
        return QX_FunctionTrainerTroveInterface::current();
    }

    bool push(const Bytes& frame) {
        return qxtest::pushAndDeliver(server, socket, frame, [this] { step(); });
    }
    bool reply(unsigned short id, const std::function<void(QX_MsgBuffer&)>& fields) {
        QX_FunctionMgr::getInstance();  // the interfaces register first
        return push(LoopbackGameServer::message(id, fields));
    }
    // The window of chapter 5 with stage 1041 at `stars` stars and 2 of 3 tries left (its 10204 answered),
    // added to the scene; `out` gets the chapter's interface.
    kite::RefPtr<QX_LayerChapterWnd> chapterFiveWindow(unsigned char stars, QX_ChapterInterface** out) {
        QX_ChapterInterface* five = nullptr;
        config()->queryChapterInterface(1, 1, 5, &five);
        five->requestBattleInfo();
        reply(10204, [stars](QX_MsgBuffer& b) {
            b.writeU8(1);
            b.writeU16(5);
            b.writeU8(0);
            b.writeU16(1);
            b.writeU16(1041);
            b.writeU16(2);
            b.writeU8(stars);
            b.writeU16(5);
        });
        if (out) *out = five;
        kite::RefPtr<QX_LayerChapterWnd> window(dynamic_cast<QX_LayerChapterWnd*>(five->createFunctionDialog()));
        if (window) scene()->addChild(window.get());
        return window;
    }
    // The heart-beat's clock, set as its reply 10014 would.
    bool serverTime(unsigned int seconds) {
        setServerClock(socket->getHeartBit(), static_cast<int>(seconds));
        return socket->getServerTime() == seconds;
    }
    static void setServerClock(SocketHeartBit* beat, int seconds);

    // {type, dungeon, chapter} progress records and perfect chapters.
    struct Progress {
        unsigned char type;
        unsigned short dungeon, chapter;
    };
    bool progress(const std::vector<Progress>& records, const std::vector<unsigned short>& perfect) {
        chapters();
        return reply(10202, [&](QX_MsgBuffer& b) {
            b.writeU16(static_cast<unsigned short>(records.size()));
            for (const Progress& p : records) {
                b.writeU8(p.type);
                b.writeU16(p.dungeon);
                b.writeU16(p.chapter);
                b.writeU16(0);
            }
            b.writeU16(static_cast<unsigned short>(perfect.size()));
            for (unsigned short id : perfect) b.writeU16(id);
        });
    }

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

    // The popup the command bar shows (the last one added), or null.
    template <class T>
    T* shownPopup() const {
        for (auto it = bar_->children().rbegin(); it != bar_->children().rend(); ++it)
            if (auto* t = dynamic_cast<T*>(*it)) return t;
        return nullptr;
    }

    std::unique_ptr<qxtest::TempDirs> dirs_;
    kite::Scene* home_ = nullptr;  // the scene the test started on
    kite::Node* bar_ = nullptr;    // a child of home_
    LoopbackGameServer server;
    QX_ClientSocket* socket = nullptr;
};
