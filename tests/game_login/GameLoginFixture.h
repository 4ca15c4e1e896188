// The game-server login's test fixture: a headless director in declared-layout
// mode over the fixture tables, the loopback game server with the socket
// client pointed at it, and small readers of what the running scene shows.
#pragma once

#include <chrono>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <thread>
#include <vector>

#include "EngineFixture.h"
#include "LoopbackGameServer.h"
#include "QX_ClientSocket.h"
#include "QX_MsgBuffer.h"
#include "QX_ServerList.h"
#include "SocketHeartBit.h"
#include "SocketResponse.h"
#include "WaitFor.h"
#include "kite/layout/LayoutReader.h"
#include "kite/render/TtfLabel.h"
#include "kite/scene/Scene.h"
#include "kite/services/FileSystem.h"

typedef LoopbackGameServer::Bytes Bytes;
typedef LoopbackGameServer::Script Script;

class GameLoginTest : public qxtest::FramePumpTest {
protected:
    void SetUp() override {
        qxtest::FramePumpTest::SetUp();
        kite::FileSystem::getInstance()->setResourceRoot(std::string(QX_TEST_FIXTURES) + "/config/");
        kite::LayoutReader::setDeclaredLayoutMode(true);
        ASSERT_TRUE(server.listening());
        socket = QX_ClientSocket::getInstance();
        director()->scheduler()->pauseTarget(socket->getHeartBit());
        socket->setServerIP(server.host());
        socket->setServerPort(server.port());
    }
    void TearDown() override {
        QX_ClientSocket::destroyInstance();
        server.stop();
        EXPECT_TRUE(qxtest::waitFor([] { return QX_ClientSocket::ioThreadCount() == 0; }));
        qxtest::FramePumpTest::TearDown();
    }

    // The ids the server received, in order.
    std::vector<int> ids() const {
        std::vector<int> out;
        for (unsigned short id : server.frameIds()) out.push_back(id);
        return out;
    }
    // The payload of the first received frame with that id (empty when none).
    Bytes payloadOf(unsigned short id) const {
        for (const LoopbackGameServer::Frame& f : server.frames())
            if (f.id == id) return f.payload();
        return Bytes();
    }
    bool received(unsigned short id) const { return !payloadOf(id).empty() || countOf(id) > 0; }
    int countOf(unsigned short id) const {
        int n = 0;
        for (unsigned short i : server.frameIds()) n += i == id;
        return n;
    }
    // A received frame as the socket client hands it to a handler.
    static kite::RefPtr<SocketResponse> response(const Bytes& frame) {
        kite::RefPtr<SocketResponse> r(new SocketResponse());
        r->release();
        QX_MsgBuffer* b = r->getMsgBuffer();
        for (unsigned char byte : frame) b->writeU8(byte);
        b->setReadPos(0);
        return r;
    }
    // Every label text in the running scene.
    static void texts(kite::Node* n, std::vector<std::string>& out) {
        if (n == nullptr) return;
        if (auto* label = dynamic_cast<kite::TtfLabel*>(n)) out.push_back(label->string());
        for (kite::Node* c : n->children()) texts(c, out);
    }
    bool shows(const std::string& text) const {
        std::vector<std::string> all;
        texts(kite::Director::getInstance()->runningScene(), all);
        for (const std::string& t : all)
            if (t == text) return true;
        return false;
    }
    // The running scene's first child of class T (or null).
    template <class T>
    T* find() const {
        kite::Scene* s = kite::Director::getInstance()->runningScene();
        if (s == nullptr) return nullptr;
        for (kite::Node* c : s->children())
            if (T* t = dynamic_cast<T*>(c)) return t;
        return nullptr;
    }
    // The server list's login values.
    static void loginValues(const std::string& accountId) {
        QX_ServerList* list = QX_ServerList::getInstance();
        list->m_strAccountID = accountId;
        list->m_nValidTime = 3600;
        list->m_strAccount = "acc";
        list->m_strLoginTicket = "tk";
        QX_ServerList::m_nSelectServerid = 7;
    }
    static Bytes str(const std::string& s) {
        Bytes b = {static_cast<unsigned char>(s.size() >> 8), static_cast<unsigned char>(s.size() & 0xFF)};
        b.insert(b.end(), s.begin(), s.end());
        return b;
    }

    LoopbackGameServer server;
    QX_ClientSocket* socket = nullptr;
};
