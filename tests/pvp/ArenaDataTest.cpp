// The arena data: who may be challenged, the list reply, the count check and
// its offers, and the duel reply, through the loopback server.
#include "PvpFixture.h"
#include "QX_GameComposition.h"
#include "QX_ItemData.h"
#include "QX_ItemMgr.h"
#include "QX_ItemTemplate.h"
#include "QX_LayerRechargeItemList.h"
#include "QX_SceneMain.h"
#include "QX_TeamData.h"
#include "QX_UseItemRule.h"
#include "kite/base/ObjectArray.h"
#include "p_result_ranking.h"
#include "recvfight.h"

using pvptest::Row;

// From rank 7 or 15 the five ranks just above may be challenged: 2 to 6, and 10 to 14. From 16 the
// range starts at 11 and goes on below the player, so 17 and 200 are allowed too. Rank 0, no rank
// yet, reaches 1 to 6. The own rank is refused throughout.
TEST(ArenaCanFight, FromEachBandOfOwnRank) {
    struct Case {
        unsigned short own;
        std::vector<unsigned short> yes, no;
    } cases[] = {
        {16, {11, 17, 200}, {10, 1}},
        {7, {2, 3, 4, 5, 6}, {1, 7, 8}},
        {15, {10, 11, 12, 13, 14}, {9, 15, 16}},
        {6, {1, 2, 3, 4, 5}, {6, 7}},
        {0, {1, 2, 3, 4, 5, 6}, {0, 7}},
    };
    for (const Case& c : cases) {
        for (unsigned short t : c.yes) EXPECT_TRUE(QX_DataPVPMgr::canFight(c.own, t)) << c.own << " vs " << t;
        for (unsigned short t : c.no) EXPECT_FALSE(QX_DataPVPMgr::canFight(c.own, t)) << c.own << " vs " << t;
    }
}

class ArenaDataTest : public PvpTest {};

TEST_F(ArenaDataTest, TheListReadsWholeRowsMarksTheFightableAndEndsOnTheOwnRow) {
    QX_RoleData* r = role();
    // The own row is not part of the reply; it is put together from the role data, so these fields
    // get values that are easy to tell from those of the other rows.
    r->setUID(4242);
    r->setSex(1);
    r->setTitle(5);
    r->setName("我");
    // The row keeps the level in eight bits, so the own row is expected to show 300 - 256 = 44.
    PvpRoleFields::setLevel(300);
    // Two rows are sent and three are expected: the own row is added after them because the own
    // rank is 16.
    ASSERT_TRUE(list(16, {{11, 11, "甲", 40, 999999, 20000123}, {17, 17}}));
    EXPECT_EQ(arena->getRoleRank(), 16);
    ASSERT_EQ(arena->getRankList()->count(), 3u);
    EXPECT_EQ(row(0)->getName(), "甲");
    EXPECT_EQ(row(0)->getRoleLevel(), 40);
    EXPECT_EQ(row(0)->getRoleFightPower(), 999999u);
    EXPECT_EQ(row(0)->getHead(), 20000123u);
    EXPECT_EQ(row(0)->getRoleTitle(), 2);
    EXPECT_TRUE(row(0)->getCanFight());
    EXPECT_TRUE(row(1)->getCanFight());
    QX_DataPVPRank* own = row(2);
    EXPECT_EQ(own->getRoleID(), 4242u);
    EXPECT_EQ(own->getRoleLevel(), 44) << "300 in eight bits";
    EXPECT_EQ(own->getRoleRank(), 16);
    EXPECT_EQ(own->getName(), "我");
    EXPECT_EQ(own->getRoleTitle(), 5);
    EXPECT_EQ(own->getHead(), 0u);
    EXPECT_FALSE(own->getCanFight());
    EXPECT_EQ(own->getRoleFightPower(), QX_TeamData::getInstance()->getFightPower());

    // Own ranks 1 to 10 and 12 to 15 get no own row; 11 does.
    for (unsigned short rank : {1, 10, 12, 15}) {
        ASSERT_TRUE(list(rank, {{3, 3}}));
        EXPECT_EQ(arena->getRankList()->count(), 1u) << rank;
    }
    ASSERT_TRUE(list(11, {{6, 6}}));
    EXPECT_EQ(arena->getRankList()->count(), 2u);

    // No own rank: an empty list, logged.
    kite::LogCapture log;
    ASSERT_TRUE(reply(10802, {}));
    // The list held two rows before this reply, so 0 also shows that the old rows go even when the
    // new ones cannot be read.
    EXPECT_EQ(arena->getRankList()->count(), 0u);
    EXPECT_TRUE(log.has("recvpvp_get_list myRank fail."));

    // A row cut in its head: the rows before it stay; a count above what comes: the rows that come.
    ASSERT_TRUE(replyWith(10802, [](QX_MsgBuffer& b) {
        // Rank 12 gets no own row, so the count checked below is exactly the number of rows read
        // from the reply.
        b.writeU16(12);
        b.writeU16(2);
        pvptest::writeRow(b, {9, 9});
        b.writeU32(10);
        b.writeU8(1);
        b.writeU8(30);
        b.writeU8(2);
        // The length is in bytes: this one character takes three in UTF-8.
        b.Write("丙", 3);
        b.WriteUINT64(5);
        b.writeU16(10);
        // The head is a 32-bit field and two of its bytes are present. The row being read is
        // dropped, and the whole one before it is kept.
        b.writeU16(0);  // half a head
    }));
    EXPECT_EQ(arena->getRankList()->count(), 1u);
    EXPECT_TRUE(log.has("parse recvpvp_fight fail."));
    ASSERT_TRUE(replyWith(10802, [](QX_MsgBuffer& b) {
        b.writeU16(12);
        b.writeU16(65535);
        pvptest::writeRow(b, {9, 9});
    }));
    EXPECT_EQ(arena->getRankList()->count(), 1u);
    // The marking still takes place when the count was wrong: 9 is one of the five ranks above 12,
    // 7 to 11.
    EXPECT_TRUE(row(0)->getCanFight());
}

TEST_F(ArenaDataTest, ADuelIsSentOnlyWithCountsLeft) {
    QX_RoleData* r = role();
    r->setPVPTimes(1);
    // Taken just before the call, so that requestsFrom returns what this call sent and nothing
    // earlier.
    size_t sent = server.frameCount();
    EXPECT_TRUE(QX_DataPVPMgr::sendpvp_fight(0x01020304, 17));
    // Length 11, request 0x2A34 = 10804, then the id in four bytes and the rank in two, high byte
    // first. The id has four different bytes, so a wrong byte order would show.
    EXPECT_EQ(requestsFrom(sent), (std::vector<Bytes>{{0x00, 0x0B, 0x00, 0x2A, 0x34, 1, 2, 3, 4, 0, 17}}));
    EXPECT_NE(scene()->childByTag(QX_Message::kPopupTag), nullptr) << "the 10 s waiting layer";
    clearBoxes();

    // None left, the purchase under the limit: the purchase box, whose "确定" buys (10105 {3}).
    r->setPVPTimes(0);
    r->setPvpBuyTimes(1);
    PvpRoleFields::setGems(1000);
    sent = server.frameCount();
    // True although no duel goes out: the result does not tell a sent duel from an offer shown
    // instead.
    EXPECT_TRUE(QX_DataPVPMgr::sendpvp_fight(5, 5));
    EXPECT_EQ(popupTitle(), "购买竞技场次数");
    // One purchase has been made, so the text speaks of the second. The price is taken from the
    // role data rather than written here.
    EXPECT_EQ(popupText(), "训练师, 您是否需要花费 " + std::to_string(r->getNeedGoldByTime(3)) +
                               " 宝石, 购买 6 次竞技场次数?\n这是今日的第2次购买, 当前VIP等级每日购买的次数上限是3次");
    // Confirming sends the purchase alone. The duel that led to the box is not kept and has to be
    // asked for again.
    popup()->onConfirmClicked(nullptr, 0);
    EXPECT_EQ(requestsFrom(sent), (std::vector<Bytes>{{0x00, 0x06, 0x00, 0x27, 0x79, 3}})) << "no duel";
    clearBoxes();

    // At the limit: the recharge box under VIP 25, the toast above 24.
    r->setVipLevel(24);
    r->setPvpBuyTimes(18);
    sent = server.frameCount();
    QX_DataPVPMgr::sendpvp_fight(5, 5);
    EXPECT_EQ(popupTitle(), "购买次数达到上限");
    clearBoxes();
    r->setVipLevel(25);
    QX_DataPVPMgr::sendpvp_fight(5, 5);
    EXPECT_EQ(toastText(), "今日的竞技场次数已经达到上限");
    // Gives a request sent by mistake the time to arrive before the frames are counted.
    runFrames(2);
    EXPECT_EQ(server.frameCount(), sent);
}

TEST_F(ArenaDataTest, WithRefillItemsOwnedTheListOpensOverTheFunctionWindowAndNothingIsSent) {
    QX_SceneMain* home = QX_SceneMain::create();
    ASSERT_NE(home, nullptr);
    // The home layer goes in under its own tag, and the window becomes its sub layer. The refill
    // list is expected to open over that window.
    scene()->addChild(home, 0, QX_SceneMain::kHomeLayerTag);
    kite::RefPtr<QX_ResWindow> window = QX_ResWindow::create();
    home->replaceSubLayer(window.get());
    QX_ItemMgr* items = QX_ItemMgr::getInstance();
    auto* tmpl = new QX_ItemTemplate(817, 38);
    items->addItemTemplate(tmpl);
    // The manager has its own reference by now; this gives up the one that came from new. The rule
    // and the item below are handled the same way.
    tmpl->release();
    auto* rule = new QX_UseItemRule(817, 3, 2);
    items->addUseItemRule(rule);
    rule->release();
    // Item 952 is of template 817, the one the use rule names. The shared number is what makes the
    // owned item count as a refill.
    auto* item = new QX_ItemData(952, 817, 0);
    item->setItemNumber(1);
    items->addOtherItem(item);
    item->release();
    role()->setPVPTimes(0);
    size_t sent = server.frameCount();
    EXPECT_TRUE(QX_DataPVPMgr::sendpvp_fight(5, 5));
    EXPECT_NE(dynamic_cast<QX_LayerRechargeItemList*>(window->getSubLayer()), nullptr);
    // An owned refill comes before a purchase: with no counts left, the box of the test above does
    // not appear.
    EXPECT_EQ(popup(), nullptr);
    runFrames(2);
    EXPECT_EQ(server.frameCount(), sent);
}

TEST_F(ArenaDataTest, TheDuelReplyPlaysTheArenaBattleOrShowsWhyNot) {
    // The battle scene hook is shared by the whole program. The destructor puts the usual one back
    // even when an ASSERT ends the test early.
    struct Restore {
        ~Restore() { QX_GameComposition::install(); }
    } restore;
    kite::RefPtr<p_result_ranking> shown;
    int fightType = 0;
    // Takes the place of the real battle: it notes what the reply handler passes on and returns an
    // empty scene. The lambda refers to locals of this test, so it must not stay installed after
    // it.
    QX_DataPVPMgr::arenaBattleScene.install([&](recvfight* record, p_result_ranking* result, const char* background) {
        EXPECT_EQ(background, nullptr);
        shown = result;
        fightType = record->getFightType();
        return kite::Scene::create();
    });
    QX_DataPVPRank* opponent = QX_DataPVPRank::create();
    opponent->setRoleID(77);
    opponent->setName("乙");
    opponent->setRoleRank(10);
    opponent->setRoleLevel(33);
    opponent->setHead(5);
    arena->setTarget(opponent);
    EXPECT_EQ(arena->getTarget()->getName(), "乙");
    EXPECT_EQ(arena->getTarget()->getHead(), 0u) << "the head is not copied";
    // Sets the own rank to 25, which the first duel reports as the old rank.
    ASSERT_TRUE(list(25, {}));
    kite::Scene* base = scene();

    // Builds a reply with code 1. The 40 comes back as the gain, and the fight record follows only
    // when the flag is not 0.
    auto duel = [&](unsigned short newRank, unsigned short flag, unsigned char result) {
        return replyWith(10805, [&](QX_MsgBuffer& b) {
            b.writeU8(1);
            b.writeU16(newRank);
            b.writeU32(40);
            b.writeU16(flag);
            if (flag) pvptest::writeFight(b, result);
        });
    };
    // Won: the new rank is the player's, the battle of type 2 pushed.
    ASSERT_TRUE(duel(10, 1, 1));
    ASSERT_TRUE(shown);
    EXPECT_EQ(fightType, 2);
    EXPECT_EQ(shown->win, 1);
    EXPECT_EQ(shown->newRank, 10);
    EXPECT_EQ(shown->oldRank, 25);
    EXPECT_EQ(shown->gain, 40u);
    EXPECT_EQ(shown->target.get(), arena->getTarget());
    EXPECT_EQ(arena->getRoleRank(), 10);
    EXPECT_NE(scene(), base);
    kite::Director::getInstance()->popScene();
    runFrames(1);

    // Lost: the rank stays, the result's new rank 0.
    shown.reset();
    // The reply names rank 3, but a lost duel changes nothing: the player keeps the 10 won above.
    ASSERT_TRUE(duel(3, 1, 0));
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->win, 0);
    EXPECT_EQ(shown->newRank, 0);
    EXPECT_EQ(arena->getRoleRank(), 10);
    kite::Director::getInstance()->popScene();
    runFrames(1);

    // Flag 0: the waiting layer goes, nothing else.
    shown.reset();
    // Puts up a waiting layer like the one a duel request shows, so that there is something for
    // the reply to remove.
    QX_Message::sharedQX_Message()->showMessage("", 10.0f);
    ASSERT_TRUE(duel(3, 0, 0));
    EXPECT_FALSE(shown);
    EXPECT_EQ(popup(), nullptr);
    EXPECT_EQ(scene()->childByTag(QX_Message::kPopupTag), nullptr);
    EXPECT_EQ(arena->getRoleRank(), 10);

    // The refusals.
    kite::LogCapture log;
    ASSERT_TRUE(reply(10805, {2}));
    EXPECT_EQ(popupText(), "发起决斗失败, 对方训练师的排名已经发生变化, 请重新选择.");
    clearBoxes();
    // With VIP 25 and the purchases used up, refusal 3 ends in the same toast as the count check,
    // not in an offer.
    role()->setVipLevel(25);
    role()->setPvpBuyTimes(99);
    ASSERT_TRUE(reply(10805, {3}));
    EXPECT_EQ(toastText(), "今日的竞技场次数已经达到上限");
    // These codes show the player no box; each leaves a line in the log, and 9, which has no text
    // of its own, is logged by number.
    for (unsigned char code : {4, 5, 6, 9}) ASSERT_TRUE(reply(10805, {code}));
    EXPECT_TRUE(log.has("发起决斗失败，点得太快了，上一次战斗还在计算中"));
    EXPECT_TRUE(log.has("发起决斗失败，该主攻正在被别的玩家决斗中"));
    EXPECT_TRUE(log.has("发起决斗失败，不能决斗自己"));
    EXPECT_TRUE(log.has("recvpvp_fight fail. errcode:9"));
    EXPECT_EQ(scene(), base);
}
