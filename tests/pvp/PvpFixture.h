// The arena tests' fixture: the player tests' running scene, tables and
// loopback server, linked; helpers that write the arena replies and a fight
// record, and that set the player's fields the server would push.
#pragma once

#include <string>
#include <vector>

#include "../player/PlayerFixture.h"
#include "PrivateAccess.h"
#include "QX_DataPVPMgr.h"
#include "QX_DataPVPRank.h"
#include "QX_DescriptionCommonTable.h"
#include "QX_MessageBox3.h"
#include "SocketHeartBit.h"
#include "kite/layout/LayoutReader.h"

namespace pvptest {

// One row of 10802.
struct Row {
    unsigned int roleId;
    unsigned short rank;
    std::string name = "对手";
    unsigned char level = 30;
    unsigned long long power = 1000;
    unsigned int head = 0;
    unsigned char male = 1;
    unsigned char title = 2;
};

inline void writeRow(QX_MsgBuffer& b, const Row& r) {
    b.writeU32(r.roleId);
    b.writeU8(r.male);
    b.writeU8(r.level);
    b.writeU8(r.title);
    b.Write(r.name.data(), static_cast<unsigned int>(r.name.size()));
    b.WriteUINT64(r.power);
    b.writeU16(r.rank);
    b.writeU32(r.head);
}

// A fight record of two fighters, no action and the result byte.
inline void writeFight(QX_MsgBuffer& b, unsigned char result) {
    b.writeU16(2);
    for (signed char position : {1, -1}) {
        b.WriteUINT64(static_cast<unsigned long long>(100 + position));
        b.writeU16(1001);
        b.writeU8(static_cast<unsigned char>(position));
        b.WriteUINT64(500);
        b.WriteUINT64(1000);
        b.writeU32(0);
        b.writeU8(12);
    }
    b.writeU16(0);
    b.writeU8(result);
}

}  // namespace pvptest

namespace qxtest {
struct TokenOfArenaClock {
    typedef int SocketHeartBit::*type;
    friend type privateMember(TokenOfArenaClock);
};
template struct PrivateMember<TokenOfArenaClock, &SocketHeartBit::serverTime_>;
}  // namespace qxtest

// The player record's fields that only the server's replies set.
struct PvpRoleFields : QX_RoleData {
    static void setLevel(unsigned short level) { QX_RoleData::getInstance()->*(&PvpRoleFields::m_Level) = level; }
    static void setGems(int gems) { QX_RoleData::getInstance()->*(&PvpRoleFields::m_Gold) = gems; }
};

class PvpTest : public PlayerTest {
protected:
    void SetUp() override {
        PlayerTest::SetUp();
        dirs_->writeResource(QX_MessageBox3::kLayoutFile,
                             readFile(std::string(QX_TEST_FIXTURES "/layouts/") + QX_MessageBox3::kLayoutFile));
        // Windows build their declared members without layout files.
        kite::LayoutReader::setDeclaredLayoutMode(true);
        connect();
        arena = QX_DataPVPMgr::getInstance();
    }
    void TearDown() override {
        scene()->removeAllChildren();
        runFrames(2);
        PlayerTest::TearDown();
        kite::LayoutReader::setDeclaredLayoutMode(false);
    }
    // The heart-beat's clock, as its reply 10014 would set it.
    void setServerTime(unsigned int seconds) {
        socket->getHeartBit()->*privateMember(qxtest::TokenOfArenaClock()) = static_cast<int>(seconds);
    }
    // The description tables: the sound table and "email_description.xml" with entry 301's text.
    void reportTemplate(const std::string& text) {
        dirs_->writeResource("config/description/config.xml",
                             "<config><file path=\"BGM.xml\"/><file path=\"email_description.xml\"/></config>\n");
        dirs_->writeResource("config/description/email_description.xml",
                             "<e><e id=\"301\" des=\"" + text + "\"/></e>\n");
        QX_DescriptionCommonTable::destroyInstance();
    }
    // Waits until the server has received a request of the id.
    void waitForRequest(unsigned short id) {
        qxtest::waitFor([&] {
            for (unsigned short f : server.frameIds())
                if (f == id) return true;
            return false;
        });
    }
    bool list(unsigned short own, const std::vector<pvptest::Row>& rows) {
        return replyWith(10802, [&](QX_MsgBuffer& b) {
            b.writeU16(own);
            b.writeU16(static_cast<unsigned short>(rows.size()));
            for (const pvptest::Row& r : rows) pvptest::writeRow(b, r);
        });
    }
    QX_DataPVPRank* row(unsigned int i) const {
        kite::ObjectArray* rows = arena->getRankList();
        return i < rows->count() ? static_cast<QX_DataPVPRank*>(rows->objectAtIndex(i)) : nullptr;
    }

    QX_DataPVPMgr* arena = nullptr;
};
