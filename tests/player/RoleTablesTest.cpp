// The player tables: VIP rows, prices, the level table, the level limits, the
// pay list, the first-purchase rewards and the titles.
#include <unistd.h>

#include "PlayerFixture.h"
#include "QX_FirstPayTemplete.h"
#include "QX_PayTemplete.h"
#include "QX_TeamData.h"
#include "QX_TitleMgr.h"
#include "QX_TitleTemplete.h"
#include "kite/base/ObjectArray.h"
#include "kite/base/Singletons.h"
#include "kite/services/FileSystem.h"

// Runs the lookups of the record and of the title manager against small tables in a temporary
// directory. Tables are read at different times, and a test that changes one has to respect that:
// for the VIP table and the pay list the record is destroyed before it is fetched again, the
// titles need purgeData(), while prices and the level table are opened anew on each lookup, so
// removing the file shows at once.
class RoleTablesTest : public PlayerTest {
protected:
    void removeTable(const std::string& relative) { ::unlink((dirs_->root() + relative).c_str()); }
};

TEST_F(RoleTablesTest, VipRowsGiveTheLimitsOfTheLevelAndTheLastRowPastTheEnd) {
    QX_RoleData* r = role();
    EXPECT_EQ(r->getVipConfigArray()->count(), 16u);
    EXPECT_EQ(r->getEnergyRecoveryTimes(), 120);
    EXPECT_EQ(r->getDiscoveryRecoveryTimes(), 5);
    EXPECT_EQ(r->getPvpRecoveryTimes(), 6);
    EXPECT_EQ(r->getCoinRecoveryimes(), 30000);
    EXPECT_EQ(r->getRuleFightRecoveryTimes(), 3);
    // In the sample table each limit is the VIP level plus its own offset: energy 1, adventure 2,
    // arena 3, coins 4, rule fights 5, dungeon 6. At VIP 3 that gives 4, 5, 6, 7, 8 and 9, so a
    // getter reading the wrong column cannot pass. Note that ruleFight stands before coin in this
    // struct.
    struct Case {
        unsigned char vip;
        int energy, discovery, pvp, ruleFight, coin, dungeon;
    } cases[] = {
        {0, 1, 2, 3, 5, 4, 6},
        {3, 4, 5, 6, 8, 7, 9},
        {15, 16, 17, 18, 20, 19, 21},
        {20, 16, 17, 18, 20, 19, 21},  // 16 rows: row 15 answers
    };
    for (const Case& c : cases) {
        r->setVipLevel(c.vip);
        EXPECT_EQ(r->getNowBuyLimit(kBuyTimes_Energy), c.energy) << int(c.vip);
        EXPECT_EQ(r->getNowBuyLimit(kBuyTimes_Discovery), c.discovery) << int(c.vip);
        EXPECT_EQ(r->getNowBuyLimit(kBuyTimes_Pvp), c.pvp) << int(c.vip);
        EXPECT_EQ(r->getNowBuyLimit(kBuyTimes_RuleFight), c.ruleFight) << int(c.vip);
        EXPECT_EQ(r->getNowBuyLimit(kBuyTimes_Coin), c.coin) << int(c.vip);
        EXPECT_EQ(r->getMoneyDungeonLimit(), c.dungeon) << int(c.vip);
        // An unknown kind answers -1, which keeps it apart from the 0 that an empty table gives.
        EXPECT_EQ(r->getNowBuyLimit(static_cast<kBuyTimesType>(6)), -1);
    }
    // Pay still needed to the next VIP level, in units of 5000.
    r->setVipLevel(3);
    r->setGoldPay(5000);
    // The 5000 already paid count as one unit; seven more are missing for level 4.
    EXPECT_EQ(r->getVipLevelUpPay(), 7);
    r->setVipLevel(15);
    EXPECT_EQ(r->getVipLevelUpPay(), 0) << "no next row";
    // 25 lies past the last row. The lookup of a next row must stop there as it does at 15,
    // instead of reading beyond the array.
    r->setVipLevel(25);
    EXPECT_EQ(r->getVipLevelUpPay(), 0);
}

TEST_F(RoleTablesTest, AnEmptyOrMissingVipTableAnswersZeroWithALogLine) {
    for (bool missing : {false, true}) {
        // The record keeps the VIP rows it has loaded, so the old one must go before the file
        // changes; role() below then loads the new state.
        QX_RoleData::destroyInstance();
        // Two ways to have no rows: the file is gone, or its root element is there with an
        // attribute but no children. In the second case the attribute still counts, hence the
        // recovery value 7 further down.
        if (missing) removeTable("config/vip_limit.xml");
        else dirs_->writeResource("config/vip_limit.xml", "<viplimit energyrecovery=\"7\"/>\n");
        // Stands before role(), so the capture also covers the loading of the table.
        kite::LogCapture log;
        QX_RoleData* r = role();
        r->setVipLevel(3);
        EXPECT_EQ(r->getVipConfigArray()->count(), 0u);
        EXPECT_EQ(r->getEnergyRecoveryTimes(), missing ? 0 : 7);
        EXPECT_EQ(r->getNowBuyLimit(kBuyTimes_Energy), 0);
        EXPECT_EQ(r->getMoneyDungeonLimit(), 0);
        EXPECT_EQ(r->getVipLevelUpPay(), 0);
        EXPECT_TRUE(log.hasFragment("the VIP table is empty"));
    }
}

TEST_F(RoleTablesTest, PriceOfTheNextPurchaseComesFromTheRowOfTodaysCount) {
    QX_RoleData* r = role();
    // The kind picks both the counter and the rows of the price table, and the count picks the
    // row: no purchase yet gives the first price, 50 for energy, and three made give 200. Without
    // a matching row the price is 0, as it is for an unknown kind.
    struct Case {
        const char* name;
        int kind;
        unsigned short buys;
        int gold;
    } cases[] = {
        {"first energy", 1, 0, 50},
        {"three made", 1, 3, 200},
        {"a row with gold before times never matches", 1, 2, 0},
        {"no row for the count", 1, 9, 0},
        {"adventure", 2, 1, 40},
        {"arena", 3, 0, 30},
        {"rule fight after one purchase", 4, 1, 80},
        {"coins", 5, 0, 10},
        {"kind 6", 6, 0, 0},
        {"kind 0", 0, 0, 0},
    };
    for (const Case& c : cases) {
        // Only the counter of the tested kind gets the count and the rest are zero, so a lookup
        // that used the wrong counter would return another price.
        r->setEnergyBuyTimes(c.kind == 1 ? c.buys : 0);
        r->setDiscoveryBuyTimes(c.kind == 2 ? c.buys : 0);
        r->setPvpBuyTimes(c.kind == 3 ? c.buys : 0);
        ruleFight->storedBuyTimes = c.kind == 4 ? c.buys : 0;
        r->setCoinBuyTimes(c.kind == 5 ? c.buys : 0);
        EXPECT_EQ(r->getNeedGoldByTime(c.kind), c.gold) << c.name;
    }
    r->setEnergyBuyTimes(1);
    // getNeedGold() is the energy price: with one purchase made it is 100, twice the first.
    EXPECT_EQ(r->getNeedGold(), 100);
    // With the feature unlinked the stored count of 1 cannot be read, so the price falls back from
    // 80 to the 40 of the first purchase.
    dropRuleFight();
    ruleFight->storedBuyTimes = 1;
    EXPECT_EQ(r->getNeedGoldByTime(4), 40) << "without the feature the count is 0";
    removeTable("config/role_dailybuy.xml");
    EXPECT_EQ(r->getNeedGold(), 0) << "the file is opened on every lookup";
}

TEST_F(RoleTablesTest, LevelTableLookups) {
    QX_RoleData* r = role();
    EXPECT_EQ(r->getExpByLevel(2), 300);
    EXPECT_EQ(r->getExpByLevel(9), 0);
    // A level is found by the first threshold that the experience stays under: 50 is below the 100
    // of level 1, and 150 is past that but below the 300 of level 2.
    EXPECT_EQ(r->getLevelByExp(50), 1);
    EXPECT_EQ(r->getExpByExp(50), 100);
    EXPECT_EQ(r->getLevelByExp(150), 2);
    EXPECT_EQ(r->getExpByExp(150), 300);
    // 600 is past the last threshold. No level answers 0, but the missing threshold answers -1,
    // unlike the 0 that a missing file gives below.
    EXPECT_EQ(r->getLevelByExp(600), 0);
    EXPECT_EQ(r->getExpByExp(600), -1);
    removeTable("config/role_level_up.xml");
    EXPECT_EQ(r->getExpByLevel(2), 0);
    EXPECT_EQ(r->getLevelByExp(50), 0);
    EXPECT_EQ(r->getExpByExp(50), 0);
}

TEST_F(RoleTablesTest, LevelLimitsTakeTheirElementsFirstLevel) {
    QX_RoleData* r = role();
    // The order of the calls matters: the sample elements hold the levels 1 to 17, and each getter
    // is tied to its element by its place in this array. A getter that reads a neighbour's element
    // shows up as a wrong number.
    const unsigned short got[] = {
        r->getRoleNormalLimit(),     r->getRoleAdventureLimit(), r->getCarbonLimit(),       r->getRoleRocketTeamLimit(),
        r->getRoleHuaRongLimit(),    r->getRolePlunderLimit(),   r->getRolePvpLimit(),      r->getRoleKingLimit(),
        r->getRoleNanMLimit(),       r->getRoleChangbanLimit(),  r->getRoleChallengeGodLimit(), r->getRoleAidLimit(),
        r->getRoleOnesLimit(),       r->getRoleOnesSignLimit(),  r->getRoleWushuangLimit(), r->getRoleAdvanceLimit(),
        r->getRoleChatLimit(),
    };
    for (unsigned short i = 0; i < 17; ++i) EXPECT_EQ(got[i], i + 1) << "element " << i;
    EXPECT_EQ(r->getRoleSweepLimit(), 18);
    // The sweep has a second condition, a VIP level, next to its role level.
    EXPECT_EQ(r->getRoleSweepVip(), 2);
    EXPECT_EQ(r->getRoleEmperorLimit(), 19);
}

TEST_F(RoleTablesTest, PayListIsReadInReverseWithItsFirstPurchaseText) {
    EXPECT_STREQ(QX_RoleData::payListFile(), "config/shop/paylist.xml") << "source type 68";
    QX_RoleData* r = role();
    kite::ObjectArray* list = r->getPayTempleteArray();
    // An ASSERT, because the elements 0 to 2 are fetched and dereferenced right after it.
    ASSERT_EQ(list->count(), 3u);
    QX_PayTemplete* first = static_cast<QX_PayTemplete*>(list->objectAtIndex(0));
    QX_PayTemplete* last = static_cast<QX_PayTemplete*>(list->objectAtIndex(2));
    // IDs come out as 3, 2, 1: the last entry of the file is first in the list, so an index here
    // is not a position in the file.
    EXPECT_EQ(first->getID(), 3);
    EXPECT_EQ(first->getGold(), 300);
    EXPECT_EQ(first->getBonus(), 30);
    EXPECT_EQ(first->getPrice(), 30);
    EXPECT_STREQ(first->getIcon(), "pay_3.png");
    EXPECT_EQ(static_cast<QX_PayTemplete*>(list->objectAtIndex(1))->getID(), 2);
    EXPECT_EQ(last->getID(), 1);
    EXPECT_EQ(last->getExtreward(), 2);
    EXPECT_EQ(last->getIapID(), 0);
    EXPECT_STREQ(r->getFirstPayDescription(), "首充送精灵大礼包");

    // The list lives in the record, so the record is rebuilt after the file is removed. The result
    // is an empty list and a log line, not a null array.
    QX_RoleData::destroyInstance();
    removeTable("config/shop/paylist.xml");
    kite::LogCapture log;
    EXPECT_EQ(role()->getPayTempleteArray()->count(), 0u);
    EXPECT_TRUE(log.has("initPayTemplete failed."));
}

TEST_F(RoleTablesTest, FirstPurchaseRewardsMatchTheirAttributesInTheFixedOrder) {
    kite::ObjectArray* rewards = role()->getFirstPayArray();
    ASSERT_EQ(rewards->count(), 3u);
    struct Want {
        int id, num, type;
    } want[] = {{21001, 2, 1}, {0, 5, 0}, {0, 0, 2}};
    // Position matters as well as content, since the payment receipt reports the rewards in the
    // order of this array.
    for (unsigned int i = 0; i < 3; ++i) {
        QX_FirstPayTemplete* reward = static_cast<QX_FirstPayTemplete*>(rewards->objectAtIndex(i));
        EXPECT_EQ(reward->getID(), want[i].id) << i;
        EXPECT_EQ(reward->getNum(), want[i].num) << i;
        EXPECT_EQ(reward->getType(), want[i].type) << i;
    }
}

TEST_F(RoleTablesTest, VipShowNames) {
    EXPECT_EQ(QX_RoleData::getVipShowName(0), "vip0");
    EXPECT_EQ(QX_RoleData::getVipShowName(15), "vip15");
    // Up to 15 the name is built from the number; 16 and 18 are samples of levels with a fixed
    // name of their own.
    EXPECT_EQ(QX_RoleData::getVipShowName(16), "超级vip");
    EXPECT_EQ(QX_RoleData::getVipShowName(18), "GM2");
}

TEST_F(RoleTablesTest, TitlesAreReadOnFirstUseAndTheFirstOfAnIdWins) {
    QX_TitleMgr* titles = QX_TitleMgr::getInstance();
    EXPECT_EQ(titles->size(), 2u);
    QX_TitleTemplete* t = titles->getTitleByID(2);
    ASSERT_NE(t, nullptr);
    EXPECT_STREQ(t->getTitleName(), "精英训练师");
    EXPECT_EQ(t->getLeveLNeed(), 20);
    EXPECT_EQ(t->getRankNeed(), 500);
    EXPECT_STREQ(t->getMFaceFrame(), "m_face_2.png");
    EXPECT_STREQ(t->getFCardFrame(), "f_card_2.png");
    kite::LogCapture log;
    // An unknown id gives null and a log line, so callers have to check the result.
    EXPECT_EQ(titles->getTitleByID(5), nullptr);
    EXPECT_TRUE(log.has("ID:5 title not exist."));
    // After this the pointers fetched above are no longer used; the manager is asked for again and
    // finds no file.
    QX_TitleMgr::purgeData();
    removeTable("config/arena_level.xml");
    EXPECT_EQ(QX_TitleMgr::getInstance()->size(), 0u) << "read again after purgeData";
}

// The sample tables the host program runs with load whole.
TEST(ShippedPlayerTables, SampleTablesUnderConfigLoad) {
    // This test has no fixture, so it clears the leftovers of earlier tests itself. The pool is
    // drained first, while the singletons that its objects may refer to still exist.
    kite::AutoreleasePool::drain();
    kite::Singletons::resetAll();
    qxtest::TempDirs dirs;
    // Points the resources away from the temporary directories to the real ones. It has to come
    // before the first getInstance(), which reads the tables.
    kite::FileSystem::getInstance()->setResourceRoot(std::string(QX_TEST_FIXTURES) + "/../../");
    QX_RoleData* r = QX_RoleData::getInstance();
    EXPECT_EQ(r->getVipConfigArray()->count(), 16u);
    EXPECT_EQ(r->getPayTempleteArray()->count(), 6u);
    EXPECT_EQ(r->getFirstPayArray()->count(), 3u);
    EXPECT_STRNE(r->getFirstPayDescription(), "");
    EXPECT_EQ(r->getEnergyRecoveryTimes(), 120);
    EXPECT_EQ(r->getRoleSweepLimit(), 14);
    // Only checks that the sample level table reaches level 100; the lookup answers 0 for a level
    // it does not have.
    EXPECT_GT(r->getExpByLevel(100), 0);
    EXPECT_EQ(r->getNeedGold(), 50);
    EXPECT_EQ(QX_TitleMgr::getInstance()->size(), 6u);
    EXPECT_EQ(QX_TeamData::getInstance()->getFightDataCoverArray()->count(), 5u);
    // Clears up again, so that no later test meets a record filled from the sample tables.
    kite::AutoreleasePool::drain();
    kite::Singletons::resetAll();
}
