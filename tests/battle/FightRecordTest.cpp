// The readers of the fight record and the reward block.
#include "BattleFixture.h"
#include "QX_Message.h"
#include "QX_NetStructFight.h"
#include "QX_RoleData.h"
#include "QX_SceneGame.h"
#include "kite/base/Log.h"
#include "kite/scene/Director.h"
#include "kite/scene/Scene.h"

using battletest::Fighter;
using battletest::Step;

namespace {

// Sets just the id and the position, leaving the other fields at their defaults. The sign of the
// position tells the side: above zero is the own army, below zero the enemy.
Fighter fighter(uint64_t id, int8_t position) {
    Fighter f;
    f.id = id;
    f.position = position;
    return f;
}

}  // namespace

TEST_F(BattleTest, TheRecordPlaysTheWireBackwardsAndKeepsTheTargetsItHasRoomFor) {
    QX_MsgBuffer b;
    // In a Step the spirit change comes before the hit point change. Each step has its own hit
    // point change, from -10 down to -60, so that number alone identifies it after reading.
    Step a{1, 1, {-1}, -2, 0, -10, 0}, bb{2, 2, {-2}, -2, 0, -20, 0}, c{-1, 3, {1}, -2, 0, -30, 0};
    // Nine targets: seven kept, two read and dropped; a negative count has none; a 0 ends the targets.
    Step nine{1, 1, {-1, -2, -3, -4, -5, -6, -1, -2, -3}, -2, 5, -40, p_action::kFlagCritical};
    // The fourth field is -1 here where the other steps pass -2, and the reader must then find no
    // targets.
    Step negative{2, 1, {}, -1, 0, -50, 0};
    Step ended{1, 1, {-2, 0, -3}, -2, 0, -60, 0};
    battletest::writeRecord(b, {fighter(1, 1), fighter(2, 2), fighter(3, -1)}, {a, bb, c, nine, negative, ended}, 1);
    QX_NetStructFight reader;
    kite::RefPtr<recvfight> r = reader.recvfight_request(&b);
    ASSERT_EQ(r->fighters.size(), 3u);
    EXPECT_EQ(r->fighters[2].position, -1);
    ASSERT_EQ(r->actions.size(), 6u);
    std::vector<int32_t> order;
    for (const p_action& s : r->actions) order.push_back(s.hpChange);
    // The steps went out as -10 to -60 and come back with -60 first, so actions[0] is `ended`, the
    // last one written, and actions[5] is `a`.
    EXPECT_EQ(order, (std::vector<int32_t>{-60, -50, -40, -30, -20, -10}));
    // The targets were -2, 0, -3. The 0 closes the list after one, and the -3 behind it is not
    // counted.
    EXPECT_EQ(r->actions[0].targetCount(), 1);
    EXPECT_EQ(r->actions[1].targetCount(), 0);
    EXPECT_EQ(r->actions[2].targetCount(), 7);
    EXPECT_EQ(r->actions[2].spChange, 5) << "the stream stays aligned past the dropped targets";
    EXPECT_TRUE(r->actions[2].has(p_action::kFlagCritical));
    EXPECT_EQ(r->actions[3].unit, -1);
    EXPECT_EQ(r->result, 1);
    // A reader made without arguments supplies this tag and the fight type 0 below; neither is
    // passed to writeRecord.
    EXPECT_EQ(r->bossTag, "000000");
    EXPECT_EQ(r->getFightType(), 0);
    EXPECT_EQ(b.remaining(), 0u) << "read to the end";
}

TEST_F(BattleTest, CutsOddCountsTagsAndUnknownActions) {
    {   // A cut inside fighter 2: one fighter, nothing after, result 0.
        QX_MsgBuffer b;
        battletest::writeRecord(b, {fighter(1, 1), fighter(2, -1)}, {Step{}}, 1);
        QX_MsgBuffer cut;
        // Copies 59 bytes: two for the fighter count, 37 for fighter 1 and 20 of fighter 2. The
        // count still promises two fighters, so the reader has to notice the end of the data
        // itself.
        for (size_t i = 0; i < 2 + 37 + 20; ++i) cut.writeU8(b.data()[i]);
        kite::LogCapture log;
        QX_NetStructFight reader;
        kite::RefPtr<recvfight> r = reader.recvfight_request(&cut);
        EXPECT_EQ(r->fighters.size(), 1u);
        EXPECT_TRUE(r->actions.empty());
        EXPECT_EQ(r->result, 0);
        EXPECT_TRUE(log.has("recvfight: fighter 2 of 2 is cut"));
    }
    {   // Huge counts with nothing behind them size nothing.
        QX_MsgBuffer b;
        // No fighters, then a claim of 65535 actions with the buffer ending right there. Reading
        // has to stop at the first action, which is the one the log line names.
        b.writeU16(0);
        b.writeU16(65535);
        kite::LogCapture log;
        QX_NetStructFight reader;
        kite::RefPtr<recvfight> r = reader.recvfight_request(&b);
        EXPECT_TRUE(r->actions.empty());
        EXPECT_TRUE(log.has("recvfight: action 1 of 65535 is cut"));
    }
    {   // One fighter: logged, built. Id 50: logged, no template; id 120: a placeholder.
        QX_MsgBuffer b;
        // Playback order is reversed here too, so the later step, id 120, is checked at index 0
        // and id 50 at index 1.
        battletest::writeRecord(b, {fighter(1, 1)}, {Step{1, 50, {}, -2, 0, 0, 0}, Step{1, 120, {}, -2, 0, 0, 0}}, 0);
        kite::LogCapture log;
        QX_NetStructFight reader(3, 4, "0001", 0, 0, 0, 0);
        kite::RefPtr<recvfight> r = reader.recvfight_request(&b);
        EXPECT_TRUE(log.has("Error: only one fighter in the struct!"));
        EXPECT_TRUE(log.has("ID:50 action not exist."));
        ASSERT_EQ(r->actions.size(), 2u);
        ASSERT_NE(r->actions[0].action, nullptr);
        EXPECT_TRUE(r->actions[0].action->isPlaceholder());
        EXPECT_EQ(r->actions[0].action->getActionID(), 120);
        // A step without a template stays in the list with its id, so whoever plays the actions
        // has to expect a null action pointer.
        EXPECT_EQ(r->actions[1].action, nullptr);
        EXPECT_EQ(r->actions[1].actionId, 50);
        // The tag has one digit for each of six places. The short "0001" is filled with zeros on
        // the right, which keeps its digits in their places.
        EXPECT_EQ(r->bossTag, "000100");
    }
    // A tag longer than six characters is cut to its first six.
    EXPECT_EQ(QX_NetStructFight(0, 0, "0000011234", 0, 0, 0, 0).bossTag(), "000001");
}

TEST_F(BattleTest, TheRewardBlockReadsItemsBeforePetsAndNothingAfterAnAbsentFlag) {
    // The flag is written unsigned, so -1 travels as 65535 and must still count as absent. The 3
    // behind it belongs to the next reader, which finds it only if the reward reader consumed
    // nothing past the flag.
    for (int16_t flag : {0, -1}) {
        QX_MsgBuffer b;
        b.writeU16(static_cast<uint16_t>(flag));
        b.writeU8(3);
        kite::RefPtr<p_reward> block = QX_NetStructFight::recvfight_reward(&b);
        EXPECT_EQ(block->experience, 0u);
        EXPECT_TRUE(block->views.empty());
        QX_NetStructFight::recvfight_sore(&b, block.get());
        EXPECT_EQ(block->stars, 3) << "the star byte after the flag " << flag;
    }
    QX_MsgBuffer b;
    b.writeU16(1);
    b.writeU32(7);    // first
    b.writeU32(250);  // experience
    b.writeU16(1);
    b.writeU8(1), b.writeU32(9), b.writeU8(2);
    b.writeU32(300);  // coins
    b.writeU16(1);
    // An item is written as template, two single bytes and a count. The first byte, 4, must come
    // back as `first`.
    b.writeU16(2001), b.writeU8(4), b.writeU8(5), b.writeU16(3);
    b.writeU16(2);
    // A pet has three 16-bit fields with the template last, and its first two land swapped: 6 goes
    // to `second` and 7 to `first`.
    b.writeU16(6), b.writeU16(7), b.writeU16(1001);
    b.writeU16(8), b.writeU16(9), b.writeU16(1002);
    b.writeU32(12);  // last
    kite::RefPtr<p_reward> block = QX_NetStructFight::recvfight_reward(&b);
    EXPECT_EQ(block->firstAmount, 7u);
    EXPECT_EQ(block->experience, 250u);
    EXPECT_EQ(block->coins, 300u);
    EXPECT_EQ(block->lastAmount, 12u);
    ASSERT_EQ(block->entries.size(), 1u);
    EXPECT_EQ(block->entries[0].value, 9u);
    ASSERT_EQ(block->views.size(), 3u);
    EXPECT_EQ(block->views[0].templateId, 2001);
    EXPECT_EQ(block->views[0].first, 4);
    EXPECT_EQ(block->views[0].rewardType(), 1);
    EXPECT_EQ(block->views[0].rewardNumber(), 3u);
    EXPECT_EQ(block->views[1].templateId, 1001);
    EXPECT_EQ(block->views[1].first, 7);
    EXPECT_EQ(block->views[1].second, 6);
    // Pets carry no count on the wire, so the view holds -1 as a marker, and rewardNumber() has to
    // turn it into 1 before anyone shows or adds it.
    EXPECT_EQ(block->views[1].count, -1);
    EXPECT_EQ(block->views[1].rewardType(), 2);
    EXPECT_EQ(block->views[1].rewardNumber(), 1u) << "one pet, not the marker";
}
