// The world-boss event manager: its one raid record and the raid's replies and
// pushes through the loopback server.
#include <string>
#include <vector>

#include "PvpFixture.h"
#include "QX_EventData.h"
#include "QX_EventHarm.h"
#include "QX_EventMgr.h"
#include "kite/base/ObjectArray.h"
#include "kite/services/SettingsStore.h"

namespace {

// One ranking line as plain values, used both to write replies and to compare what was read from
// them.
struct Line {
    std::string name;
    unsigned long long harm;
};

// Writes name and harm for each line but no count. The caller writes the count itself, which lets
// a test send one that does not match the lines. The length passed is in bytes, not characters.
void writeLines(QX_MsgBuffer& b, const std::vector<Line>& lines) {
    for (const Line& l : lines) {
        b.Write(l.name.data(), static_cast<unsigned int>(l.name.size()));
        b.WriteUINT64(l.harm);
    }
}

// Copies the values out, so the result stays usable after a later reply empties the list. The
// static_cast relies on the list holding nothing but QX_EventHarm objects.
std::vector<Line> linesOf(kite::ObjectArray* a) {
    std::vector<Line> out;
    for (unsigned int i = 0; i < a->count(); ++i) {
        auto* h = static_cast<QX_EventHarm*>(a->objectAtIndex(i));
        out.push_back({h->getName(), h->getHarm()});
    }
    return out;
}

}  // namespace

// The record belongs to the manager, and the replies write into it. Steps within one test
// therefore build on each other, and several checks depend on values left by an earlier reply.
class EventMgrTest : public PvpTest {
protected:
    void SetUp() override {
        PvpTest::SetUp();
        mgr = QX_EventMgr::getInstence();
        e = mgr->rocketTeam();
    }
    QX_EventMgr* mgr = nullptr;
    QX_EventData* e = nullptr;
};

TEST_F(EventMgrTest, OneRocketTeamRecordAndTheSendersPayloads) {
    ASSERT_EQ(mgr->getEvenlist()->count(), 1u);
    EXPECT_EQ(e->getEventID(), 2);
    EXPECT_EQ(e->getEventName(), "火箭队");
    EXPECT_FALSE(mgr->getIsRocketTeamOnLine());
    EXPECT_FALSE(mgr->getIsNanMOnLine());
    EXPECT_EQ(e->getCurSaveInfoID(), 0);
    // Taken before the sends, so that requestsFrom returns just the three requests made here.
    size_t from = server.frameCount();
    ASSERT_TRUE(QX_EventMgr::sendworldboss_buff(2));
    ASSERT_TRUE(QX_EventMgr::sendworldboss_last_info());
    ASSERT_TRUE(QX_EventMgr::sendworldboss_close());
    std::vector<Bytes> sent = requestsFrom(from);
    // The requests reach the server with a delay. The condition refreshes the list on each try, so
    // the comparisons below see the three that have arrived.
    ASSERT_TRUE(qxtest::waitFor([&] { return (sent = requestsFrom(from)).size() == 3; }));
    // The argument 2 travels as one byte, the second request carries a 32-bit zero, and the third
    // has no payload.
    EXPECT_EQ(sent[0], LoopbackGameServer::message(12405, [](QX_MsgBuffer& b) { b.writeU8(2); }));
    EXPECT_EQ(sent[1], LoopbackGameServer::message(12411, [](QX_MsgBuffer& b) { b.writeU32(0); }));
    EXPECT_EQ(sent[2], LoopbackGameServer::frame(12404, {}));
}

TEST_F(EventMgrTest, OpenReplyStateAndACutReplyKeepsTheRest) {
    // Builds the open reply. With whole set to false it ends after the boss level, so the last
    // four fields are missing.
    auto open = [&](unsigned char isOpen, unsigned char reinforcement, bool whole) {
        return replyWith(12402, [&](QX_MsgBuffer& b) {
            b.writeU8(isOpen);
            // Larger than 32 bits can hold, so the hit points must be read at full width.
            b.WriteUINT64(5000000000ull);
            b.writeU16(42);
            if (!whole) return;
            b.writeU8(1);
            b.writeU16(15);
            b.writeU8(reinforcement);
            b.writeU32(1700000000);
        });
    };
    ASSERT_TRUE(open(1, 1, true));
    EXPECT_TRUE(e->getIsOpen());
    EXPECT_EQ(e->getMaxHp(), 5000000000ull);
    EXPECT_EQ(e->getbossLevel(), 42);
    EXPECT_TRUE(e->getIsBuffed());
    EXPECT_EQ(e->getBuffNum(), 15);
    // The reinforcement byte is not stored as sent: 1 becomes a bonus of 100 and 2 becomes 0.
    EXPECT_EQ(e->getBuffNumYuanJun(), 100);
    EXPECT_TRUE(e->getReinforced());
    EXPECT_EQ(e->getBeginTime(), 1700000000);

    ASSERT_TRUE(open(2, 2, true));
    EXPECT_FALSE(e->getIsOpen()) << "open byte 2: closed";
    EXPECT_EQ(e->getBuffNumYuanJun(), 0) << "reinforcement byte 2: none";
    EXPECT_FALSE(e->getReinforced());

    // These values differ from the ones the replies send and from zero, so a field wrongly
    // overwritten or cleared by the cut reply would show. The open state comes before the cut and
    // still changes from closed to open.
    e->setIsBuffed(true);
    e->setBuffNum(7);
    e->setBeginTime(99);
    ASSERT_TRUE(open(1, 1, false));
    EXPECT_TRUE(e->getIsOpen());
    EXPECT_EQ(e->getbossLevel(), 42);
    EXPECT_TRUE(e->getIsBuffed()) << "fields after the cut are kept";
    EXPECT_EQ(e->getBuffNum(), 7);
    EXPECT_EQ(e->getBeginTime(), 99);
}

TEST_F(EventMgrTest, PushesSetTheirFieldsAndTheRankKeepsItsLow16Bits) {
    ASSERT_TRUE(replyWith(12403, [](QX_MsgBuffer& b) {
        b.WriteUINT64(123);
        b.WriteUINT64(45);
        // The rank is sent with 32 bits, but just the low 16 are kept: 0x00012345 becomes 0x2345,
        // which is 9029.
        b.writeU32(0x00012345);
        b.writeU32(1700000100);
    }));
    EXPECT_EQ(e->getCurHp(), 123u);
    EXPECT_EQ(e->getCurHarm(), 45u);
    EXPECT_EQ(e->getCurRank(), 0x2345);
    EXPECT_EQ(e->getRebornTime(), 1700000100);

    // Each of these four pushes carries a single field. The values differ from those set before,
    // so the checks cannot pass on old data.
    ASSERT_TRUE(replyWith(12420, [](QX_MsgBuffer& b) { b.WriteUINT64(77); }));
    ASSERT_TRUE(replyWith(12424, [](QX_MsgBuffer& b) { b.writeU16(25); }));
    ASSERT_TRUE(replyWith(12427, [](QX_MsgBuffer& b) { b.writeU16(9); }));
    ASSERT_TRUE(replyWith(12451, [](QX_MsgBuffer& b) { b.writeU32(1700003600); }));
    EXPECT_EQ(e->getCurHp(), 77u);
    EXPECT_EQ(e->getBuffNum(), 25);
    EXPECT_EQ(e->getCurRank(), 9);
    EXPECT_EQ(e->getBeginTime(), 1700003600);

    // The buff reply records success only; the revive reply clears the time on 1.
    ASSERT_TRUE(replyWith(12406, [](QX_MsgBuffer& b) { b.writeU8(1), b.writeU8(2); }));
    EXPECT_FALSE(e->getIsBuffed());
    ASSERT_TRUE(replyWith(12406, [](QX_MsgBuffer& b) { b.writeU8(1), b.writeU8(1); }));
    EXPECT_TRUE(e->getIsBuffed());
    kite::LogCapture log;
    // Code 2 must leave the revive time that the 12403 push set above; code 1 then sets it to
    // zero.
    ASSERT_TRUE(replyWith(12442, [](QX_MsgBuffer& b) { b.writeU8(2); }));
    EXPECT_EQ(e->getRebornTime(), 1700000100);
    ASSERT_TRUE(replyWith(12442, [](QX_MsgBuffer& b) { b.writeU8(1); }));
    EXPECT_EQ(e->getRebornTime(), 0);
    EXPECT_TRUE(log.has("recvworldboss_reborn 1"));
}

TEST_F(EventMgrTest, LastReportAndRankingListsReadWholeLinesInOrder) {
    QX_EventLastReport* report = e->getEventLastReport();
    // The line count n is passed apart from the lines, so a reply can announce more lines than it
    // holds. The name count is taken from the real list.
    auto won = [&](const std::vector<Line>& lines, unsigned short n, const std::vector<std::string>& names) {
        return replyWith(12413, [&](QX_MsgBuffer& b) {
            b.writeU16(30);
            b.writeU32(600);
            b.WriteUINT64(9000);
            b.writeU16(n);
            writeLines(b, lines);
            b.writeU16(static_cast<unsigned short>(names.size()));
            for (const std::string& s : names) b.Write(s.data(), static_cast<unsigned int>(s.size()));
        });
    };
    ASSERT_TRUE(won({{"甲", 3}, {"乙", 2}, {"丙", 1}}, 3, {"乙", "丙"}));
    EXPECT_EQ(report->getBossLevel(), 30);
    EXPECT_EQ(report->getInterValSec(), 600);
    EXPECT_EQ(report->getBossMaxHp(), 9000u);
    std::vector<Line> got = linesOf(report->getHuaInfoList());
    ASSERT_EQ(got.size(), 3u);
    EXPECT_EQ(got[0].name, "甲");
    EXPECT_EQ(got[2].harm, 1u);
    EXPECT_EQ(report->getLuckyRoleList(), (std::vector<std::string>{"乙", "丙"}));

    // Two zero counts must empty both lists that the reply before has filled.
    ASSERT_TRUE(won({}, 0, {}));
    EXPECT_EQ(report->getHuaInfoList()->count(), 0u);
    EXPECT_TRUE(report->getLuckyRoleList().empty());

    // A count of 65535 with one line: the one line, the names not read.
    kite::LogCapture log;
    ASSERT_TRUE(won({{"甲", 3}}, 65535, {}));
    EXPECT_EQ(report->getHuaInfoList()->count(), 1u);
    EXPECT_TRUE(log.has("recvworldboss_last_info: line 1 of 65535 cut"));

    // Fills both lists again, so that the next reply can be seen to empty them.
    ASSERT_TRUE(won({{"甲", 3}}, 1, {"乙"}));
    // This reply carries no lines and no names. It updates the level and the seconds and clears
    // both lists.
    ASSERT_TRUE(replyWith(12414, [](QX_MsgBuffer& b) {
        b.writeU16(31);
        b.writeU32(700);
        b.writeU32(5);
    }));
    EXPECT_EQ(report->getBossLevel(), 31);
    EXPECT_EQ(report->getInterValSec(), 700);
    EXPECT_EQ(report->getHuaInfoList()->count(), 0u);
    EXPECT_TRUE(report->getLuckyRoleList().empty());

    // Two lines go in first, so the shorter reply after it shows that the ranking is replaced and
    // not added to.
    ASSERT_TRUE(replyWith(12418, [](QX_MsgBuffer& b) {
        b.writeU16(2);
        writeLines(b, {{"甲", 10}, {"乙", 5}});
    }));
    EXPECT_EQ(linesOf(e->getHarmList()).size(), 2u);
    // Three lines are announced and one is whole. The next name claims 40 bytes with one present,
    // so that line must not be added.
    ASSERT_TRUE(replyWith(12418, [](QX_MsgBuffer& b) {
        b.writeU16(3);
        writeLines(b, {{"丁", 1}});
        b.writeU16(40);  // a name longer than what is left
        b.writeU8('x');
    }));
    got = linesOf(e->getHarmList());
    ASSERT_EQ(got.size(), 1u) << "emptied, then the one whole line";
    EXPECT_EQ(got[0].name, "丁");
}

TEST_F(EventMgrTest, SwitchesByKindAndTheStopPushTurnsAutoOff) {
    struct Case {
        // The cases run in order on one manager, so each expectation includes what the earlier
        // ones left. Kind 3 changes neither switch, and an on byte of 2 counts as off, as the last
        // case shows.
        unsigned char kind, on;
        bool rocket, nanM;
    } cases[] = {{1, 1, true, false}, {2, 1, true, true}, {3, 0, true, true}, {1, 0, false, true}, {2, 2, false, false}};
    for (const Case& c : cases) {
        ASSERT_TRUE(replyWith(12501, [&](QX_MsgBuffer& b) { b.writeU8(c.kind), b.writeU8(c.on); }));
        EXPECT_EQ(mgr->getIsRocketTeamOnLine(), c.rocket) << int(c.kind) << "/" << int(c.on);
        EXPECT_EQ(mgr->getIsNanMOnLine(), c.nanM) << int(c.kind) << "/" << int(c.on);
    }
    kite::SettingsStore::getInstance()->setBoolForKey(QX_EventMgr::kAutoWorldBoss, true);
    ASSERT_TRUE(replyWith(12425, [](QX_MsgBuffer& b) { b.writeU8(2); }));
    // The default passed here is true, so the result can be false just when false was really
    // stored, not when the key is missing.
    EXPECT_FALSE(kite::SettingsStore::getInstance()->boolForKey(QX_EventMgr::kAutoWorldBoss, true));
}
