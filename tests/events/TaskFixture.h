// The task tests' fixture: a running scene in declared-layout mode on a fresh
// resource root with the task table of tests/fixtures/config, the item and pet
// tables (for the rewards' names), the feature table and the message boxes'
// layouts; the loopback game server with the socket client pointed at it; a
// recording Java bridge for the analytics calls.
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
#include "QX_DEMgr.h"
#include "QX_FunctionMgr.h"
#include "QX_GameHooks.h"
#include "QX_Message.h"
#include "QX_MessageBox2.h"
#include "QX_MessageBox3.h"
#include "QX_MessageBox4.h"
#include "QX_MsgBuffer.h"
#include "QX_TaskSystemInterface.h"
#include "SocketHeartBit.h"
#include "SocketLink.h"
#include "TempDirs.h"
#include "WaitFor.h"
#include "kite/layout/LayoutReader.h"
#include "kite/render/TtfLabel.h"
#include "kite/testing/FakeJavaBridge.h"

typedef LoopbackGameServer::Bytes Bytes;

// A task record as the server sends it.
struct TaskRecord {
    unsigned int id;
    unsigned char status;
    unsigned int value;
};

class TaskTest : public qxtest::FramePumpTest {
protected:
    void SetUp() override {
        qxtest::FramePumpTest::SetUp();
        dirs_ = std::make_unique<qxtest::TempDirs>();
        for (const char* table : {"config/daily_task.xml", "config/item/item.xml", "config/card.xml", "config/functions.xml"})
            dirs_->writeResource(table, readFile(std::string(QX_TEST_FIXTURES "/config/") + table));
        for (const char* layout : {QX_MessageBox2::kLayoutFile, QX_MessageBox3::kLayoutFile, QX_MessageBox4::kLayoutFile})
            dirs_->writeResource(layout, readFile(std::string(QX_TEST_FIXTURES "/layouts/") + layout));
        kite::LayoutReader::setDeclaredLayoutMode(true);
        QX_GameHooks::installServices();
        java = kite::FakeJavaBridge::installNew();
        ASSERT_TRUE(server.listening());
        socket = QX_ClientSocket::getInstance();
        kite::Director::getInstance()->scheduler()->pauseTarget(socket->getHeartBit());
        socket->setServerIP(server.host());
        socket->setServerPort(server.port());
        ASSERT_TRUE(qxtest::sendFirstRequest(socket));
        ASSERT_TRUE(server.waitForFrames(1));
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

    static QX_TaskSystemInterface* tasks() {
        QX_FunctionMgr::getInstance();
        return QX_TaskSystemInterface::current();
    }

    // The frame reaches the client; then frames until every queued reply is handled.
    bool push(const Bytes& frame) {
        return qxtest::pushAndDeliver(server, socket, frame, [this] { step(); });
    }
    bool reply(unsigned short id, const std::function<void(QX_MsgBuffer&)>& fields) {
        tasks();  // the interface registers first
        return push(LoopbackGameServer::message(id, fields));
    }

    static void writeRecords(QX_MsgBuffer& b, const std::vector<TaskRecord>& records) {
        b.writeU16(static_cast<unsigned short>(records.size()));
        for (const TaskRecord& r : records) {
            b.writeU32(r.id);
            b.writeU8(r.status);
            b.writeU32(r.value);
        }
    }
    // 20104 with the three lists.
    bool lists(const std::vector<TaskRecord>& main, const std::vector<TaskRecord>& daily,
               const std::vector<TaskRecord>& achievements) {
        return reply(20104, [&](QX_MsgBuffer& b) {
            writeRecords(b, main);
            writeRecords(b, daily);
            writeRecords(b, achievements);
        });
    }
    // 20108 of one list: records to add or update, ids to delete.
    bool change(unsigned char kind, const std::vector<TaskRecord>& records, const std::vector<unsigned int>& deleted) {
        return reply(20108, [&](QX_MsgBuffer& b) {
            b.writeU8(kind);
            writeRecords(b, records);
            b.writeU16(static_cast<unsigned short>(deleted.size()));
            for (unsigned int id : deleted) b.writeU32(id);
        });
    }

    // The ids of a list in its order.
    static std::vector<unsigned int> ids(int kind) {
        std::vector<unsigned int> out;
        if (const QX_TaskSystemInterface::Records* list = tasks()->getList(kind))
            for (const auto& r : *list) out.push_back(r->getTaskId());
        return out;
    }

    std::vector<std::string> analytics(const char* method) const {
        return qxtest::javaCallArgs(*java, QX_DEMgr::kClassPath, method);
    }

    // The requests that reached the server after `from` frames.
    std::vector<Bytes> requestsFrom(size_t from, size_t count = 1) {
        qxtest::waitFor([&] { return server.frameCount() >= from + count; }, std::chrono::milliseconds(1000));
        std::vector<Bytes> out;
        std::vector<LoopbackGameServer::Frame> f = server.frames();
        for (size_t i = from; i < f.size(); ++i) out.push_back(f[i].bytes);
        return out;
    }

    QX_MessageBox4* toast() const { return dynamic_cast<QX_MessageBox4*>(scene()->childByTag(QX_Message::kToastTag)); }
    std::string toastText() const { return toast() ? toast()->getTextLabel()->string() : "-"; }
    void clearBoxes() {
        QX_Message::sharedQX_Message()->removeALLMessage();
        while (kite::Node* t = scene()->childByTag(QX_Message::kToastTag)) t->removeFromParent(true);
    }
    static std::string text(kite::TextLabel* label) { return label ? label->string() : "-"; }
    static bool shown(const kite::Node* node) { return node != nullptr && node->isVisible(); }

    static std::string readFile(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }

    std::unique_ptr<qxtest::TempDirs> dirs_;
    LoopbackGameServer server;
    QX_ClientSocket* socket = nullptr;
    kite::FakeJavaBridge* java = nullptr;
};
