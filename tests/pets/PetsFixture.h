// The pet tests' fixture: a running scene, a fresh resource root holding the
// eight pet tables of tests/fixtures/config (card table, rank costs, levels,
// breakthroughs, attribute names, skills, destinies and card looks), and the
// loopback game server with the socket client pointed at it.
//
// connect() opens the link with the pet list request (10401, which builds the
// manager); reply() pushes one frame from the server and runs frames until
// every reply queued is delivered.
#pragma once

#include <chrono>
#include <cstdio>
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
#include "QX_MsgBuffer.h"
#include "QX_PetData.h"
#include "QX_PetMgr.h"
#include "QX_PetTemplate.h"
#include "QX_RoleData.h"
#include "SocketHeartBit.h"
#include "TempDirs.h"
#include "WaitFor.h"
#include "kite/base/ObjectArray.h"
#include "kite/scene/Director.h"

namespace pettest {

typedef LoopbackGameServer::Bytes Bytes;

// One pet record as the server writes it (38 bytes).
struct Record {
    unsigned long long uid = 0;
    unsigned short type = 0;
    unsigned short quality = 0;
    unsigned short level = 1;
    unsigned int attack = 0;
    unsigned int hp = 0;
    unsigned long long fightPower = 0;
    unsigned long long exp = 0;
    void write(QX_MsgBuffer& b) const {
        b.WriteUINT64(uid);
        b.writeU16(type);
        b.writeU16(quality);
        b.writeU16(level);
        b.writeU32(attack);
        b.writeU32(hp);
        b.WriteUINT64(fightPower);
        b.WriteUINT64(exp);
    }
};

inline std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// A frame's bytes in upper-case hex, for comparing what a window sent.
inline std::string hex(const Bytes& bytes) {
    std::string out;
    char b[4];
    for (unsigned char c : bytes) {
        std::snprintf(b, sizeof(b), "%02X", c);
        out += b;
    }
    return out;
}

}  // namespace pettest

class PetsTest : public qxtest::FramePumpTest {
protected:
    // The player's level, as the role record's reply sets it (the rest of the record left plain).
    static void setLevel(unsigned short level) {
        QX_MsgBuffer b;
        b.writeU32(1);
        b.Write("a", 1);
        b.writeU8(1);
        b.Write("b", 1);
        b.writeU32(0);
        b.writeU16(level);
        QX_RoleData::getInstance()->recvrole_info(&b);
    }

    static constexpr const char* kTables[] = {"config/card.xml",
                                              "config/card_rank.xml",
                                              "config/card_exp.xml",
                                              "config/card_breakthrough.xml",
                                              "config/description/card_property.xml",
                                              "config/skill/skill.xml",
                                              "config/Bond.xml",
                                              "config/battle_card_color.cb"};

    void SetUp() override {
        qxtest::FramePumpTest::SetUp();
        dirs_ = std::make_unique<qxtest::TempDirs>();
        for (const char* table : kTables) useTable(table);
    }
    void TearDown() override {
        QX_ClientSocket::destroyInstance();
        server_.reset();
        EXPECT_TRUE(qxtest::waitFor([] { return QX_ClientSocket::ioThreadCount() == 0; }));
        qxtest::FramePumpTest::TearDown();
        dirs_.reset();
    }

    // Copies a fixture table into the resource root.
    void useTable(const char* table) const {
        dirs_->writeResource(table, pettest::readFile(std::string(QX_TEST_FIXTURES "/config/") + table));
    }
    QX_PetMgr* pets() const { return QX_PetMgr::getInstance(); }

    // Starts the server, points the client at it and sends the pet list request.
    void connect() {
        server_ = std::make_unique<LoopbackGameServer>();
        ASSERT_TRUE(server_->listening());
        socket_ = QX_ClientSocket::getInstance();
        kite::Director::getInstance()->scheduler()->pauseTarget(socket_->getHeartBit());
        socket_->setServerIP(server_->host());
        socket_->setServerPort(server_->port());
        ASSERT_TRUE(QX_PetMgr::sendpet_info());
        ASSERT_TRUE(server_->waitForFrames(1));
        ASSERT_TRUE(qxtest::waitFor([this] { return server_->openConnections() == 1; }));
    }
    // Waits until the server's frame reaches the client's queue.
    bool queue(const pettest::Bytes& frame) {
        return server_->push(frame) && qxtest::waitFor([this] { return socket_->queuedResponseCount() > 0; });
    }
    // Pushes one frame and delivers it (and anything else queued).
    bool push(const pettest::Bytes& frame) {
        if (!queue(frame)) return false;
        for (int i = 0; i < 20 && socket_->queuedResponseCount() > 0; ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
            step();
        }
        step();
        return socket_->queuedResponseCount() == 0;
    }
    bool reply(unsigned short id, const std::function<void(QX_MsgBuffer&)>& fields) {
        return push(LoopbackGameServer::message(id, fields));
    }
    // A list reply: the count, then the records.
    bool list(unsigned short id, unsigned short count, const std::vector<pettest::Record>& records) {
        return reply(id, [&](QX_MsgBuffer& b) {
            b.writeU16(count);
            for (const pettest::Record& r : records) r.write(b);
        });
    }
    // The pet ids of the list, in order.
    std::vector<unsigned long long> order() const {
        std::vector<unsigned long long> out;
        kite::ObjectArray* list = QX_PetMgr::getInstance()->getPetDataArray();
        for (unsigned int i = 0; i < list->count(); ++i)
            out.push_back(static_cast<QX_PetData*>(list->objectAtIndex(i))->getPetID());
        return out;
    }

    std::unique_ptr<qxtest::TempDirs> dirs_;
    std::unique_ptr<LoopbackGameServer> server_;
    QX_ClientSocket* socket_ = nullptr;
};
