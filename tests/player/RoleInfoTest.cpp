// Role info (10101 -> 10102) through the loopback server: every field, cut
// replies, the pay order, a reply after the loading scene's destroyInstance,
// and the per-user settings.
#include <cstring>

#include "PlayerFixture.h"
#include "QX_AppHooks.h"
#include "QX_Audio.h"
#include "QX_GVMgr.h"
#include "QX_PayTemplete.h"
#include "kite/base/ObjectArray.h"
#include "kite/services/SettingsStore.h"

namespace {

const unsigned long long kExp = 4294967301ULL;

// The 43 fields of a role info payload; `fields` of them are written.
void writeRoleInfo(QX_MsgBuffer& b, int fields, const std::vector<unsigned short>& amounts = {}) {
    auto text = [&b](const char* t) { b.Write(t, static_cast<unsigned int>(std::strlen(t))); };
    int f = 0;
    // Counts each call, whether or not the field is written. With 20 fields the twentieth call is
    // the last to give true, so the payload is an unbroken beginning of the full one. A new field
    // must be added at its place in the reading order.
    auto more = [&] { return ++f <= fields; };
    if (more()) b.writeU32(123456);
    if (more()) text("林野");
    if (more()) b.writeU8(2);
    if (more()) text("来自青禾镇");
    if (more()) b.writeU32(77);
    if (more()) b.writeU16(35);
    // The value is 2 to the power of 32, plus 5, so a read of only 32 bits would show up as 5.
    if (more()) b.WriteUINT64(kExp);
    if (more()) b.writeU32(99999);
    if (more()) b.writeU32(888);
    if (more()) b.writeU32(1200);  // 10
    if (more()) b.writeU32(34);
    if (more()) b.writeU32(5000);
    if (more()) b.writeU8(7);
    if (more()) b.writeU32(6480);
    if (more()) b.writeU16(150);
    if (more()) b.writeU16(2);
    if (more()) b.writeU32(1700000000);
    if (more()) b.writeU8(9);
    if (more()) b.writeU32(1700000100);
    if (more()) b.writeU8(4);  // 20
    // Fields 21, 30 and 34 (6, 5 and 1700000300) are not kept by the record alone: it hands them
    // to the rule-fight feature.
    if (more()) b.writeU8(6);
    if (more()) b.writeU8(3);
    if (more()) b.writeU8(2);
    if (more()) b.writeU8(2);
    if (more()) b.writeU8(5);
    if (more()) b.writeU8(1);
    if (more()) b.writeU8(2);
    if (more()) b.writeU16(3);
    if (more()) b.writeU16(4);
    if (more()) b.writeU16(5);  // 30
    if (more()) b.writeU16(6);
    if (more()) b.writeU8(7);
    if (more()) b.writeU32(1700000200);
    if (more()) b.writeU32(1700000300);
    if (more()) b.writeU16(11);
    if (more()) b.writeU16(3);
    if (more()) b.writeU32(1699999999);
    if (more()) b.writeU32(10012345);
    if (more()) b.writeU32(5);
    if (more()) b.writeU8(3);  // 40
    if (more()) b.writeU8(0);
    if (more()) b.writeU32(0);
    // The last field is a 16-bit count followed by that many 16-bit amounts. A payload of 42
    // fields lacks even the count, which is different from a count of 0.
    if (more()) {
        b.writeU16(static_cast<unsigned short>(amounts.size()));
        for (unsigned short a : amounts) b.writeU16(a);
    }
}

std::vector<int> payGold(QX_RoleData* r) {
    std::vector<int> out;
    // The static cast relies on the array holding nothing but pay items.
    for (kite::Object* o : r->getPayTempleteArray()->items()) out.push_back(static_cast<QX_PayTemplete*>(o)->getGold());
    return out;
}

}  // namespace

TEST_F(PlayerTest, RecordStartsWithItsInitialValuesAndRegistersItsThirtyOneIds) {
    // Taken before the first role() call, since that call creates the record and registers its
    // IDs.
    size_t before = socket->registeredCount();
    QX_RoleData* r = role();
    EXPECT_EQ(socket->registeredCount() - before, 31u);
    EXPECT_EQ(r->replies().ids().size(), 31u);
    EXPECT_EQ(r->getEnergy(), 200);
    EXPECT_EQ(r->getPVPTimesMax(), 15);
    EXPECT_EQ(r->getPlunderTimesMax(), 15);
    EXPECT_EQ(r->getWillShowLayer(), kSceneTipLayerNone);
    EXPECT_EQ(r->getLevel(), 0);
    EXPECT_EQ(r->getVipLevel(), 0);
    EXPECT_STREQ(r->getName(), "");
    EXPECT_EQ(r->getSettinglength(), 0);
    QX_RoleData::destroyInstance();
    EXPECT_EQ(socket->registeredCount(), before) << "every id is unregistered with the record";
}

TEST_F(PlayerTest, FullRoleInfoFillsEveryPropertyHandsTheRuleFightValuesOnAndReports) {
    // Notes a newly created role before the reply arrives; the report to the SDK is made once a
    // whole role info has come in.
    QX_GVMgr::getInstance()->creatRole();
    connect();
    EXPECT_EQ(server.frames()[0].bytes, (Bytes{0x00, 0x05, 0x00, 0x27, 0x75}));  // 10101, empty
    ASSERT_TRUE(replyWith(10102, [](QX_MsgBuffer& b) { writeRoleInfo(b, 43); }));
    QX_RoleData* r = role();
    EXPECT_EQ(r->getUID(), 123456);
    EXPECT_STREQ(r->getName(), "林野");
    EXPECT_EQ(r->getSex(), 2);
    EXPECT_STREQ(r->getDescription(), "来自青禾镇");
    EXPECT_EQ(r->getClan(), 77);
    EXPECT_EQ(r->getLevel(), 35);
    EXPECT_EQ(r->getEXP(), kExp);
    EXPECT_EQ(r->getCoin(), 99999u);
    EXPECT_EQ(r->getReputation(), 888u);
    EXPECT_EQ(r->getGold(), 1200);
    EXPECT_EQ(r->getGoldBoune(), 34);
    EXPECT_EQ(r->getGoldUsed(), 5000u);
    EXPECT_EQ(r->getVipLevel(), 7);
    EXPECT_EQ(r->getGoldPay(), 6480);
    EXPECT_EQ(r->getEnergy(), 150);
    // The previous value is the energy a new record starts with, 200, while the reply brings 150.
    // The discovery tries below go from 0 to 9 in the same way.
    EXPECT_EQ(r->getPreEnergy(), 200);
    EXPECT_EQ(r->getEnergyBuyTimes(), 2);
    EXPECT_EQ(r->getNextEnergyTime(), 1700000000u);
    EXPECT_EQ(r->getDiscoveryTimes(), 9);
    EXPECT_EQ(r->getPreDisTimes(), 0);
    EXPECT_EQ(r->getNextDscvTime(), 1700000100u);
    EXPECT_EQ(r->getPVPTimes(), 4);
    EXPECT_EQ(r->getRandomPVPTime(), 3);
    EXPECT_EQ(r->getSinglePVPTime(), 2);
    EXPECT_EQ(r->getTitle(), 2);
    EXPECT_EQ(r->getEnCounterFreeNum(), 5);
    EXPECT_TRUE(r->getisPvpPushopen());
    EXPECT_FALSE(r->getisPushNightMute()) << "only a 1 switches it on";
    EXPECT_EQ(r->getDiscoveryBuyTimes(), 3);
    EXPECT_EQ(r->getPvpBuyTimes(), 4);
    EXPECT_EQ(r->getCoinBuyTimes(), 6);
    EXPECT_EQ(r->getWeiboCount(), 7);
    EXPECT_EQ(r->getNextPvpcvTime(), 1700000200u);
    EXPECT_EQ(r->getChallengeGodTimes(), 11);
    EXPECT_EQ(r->getChallengePayTimes(), 3);
    EXPECT_EQ(r->getLastWeiXinShareSec(), 1699999999u);
    EXPECT_EQ(r->getHead(), 10012345u);
    EXPECT_EQ(r->getPayInfoId(), 5u);
    EXPECT_TRUE(r->getPveHasFailed());
    EXPECT_EQ(ruleFight->times, 6);
    EXPECT_EQ(ruleFight->buyTimes, 5);
    EXPECT_EQ(ruleFight->nextTime, 1700000300);
    EXPECT_EQ(argsOf(kDataEye, "setLevel"), (std::vector<std::string>{"35"}));
    // Coins, berries and gold are reported in this order. The last entry is gold and its bonus
    // together, 1200 + 34 = 1234, under the same label as the plain 1200.
    EXPECT_EQ(argsOf(kDataEye, "setCoinNum"),
              (std::vector<std::string>{"99999,金币", "888,浆果", "1200,宝石", "1234,宝石"}));
    EXPECT_EQ(argsOf(kSdk, "createRole").size(), 1u) << "the role just created is reported";

    // The record answers the SDK bridge's and the reminders' questions.
    QX_AppHooks::RoleFacts facts = QX_AppHooks::roleFacts();
    EXPECT_EQ(facts.uid, 123456u);
    EXPECT_EQ(facts.name, "林野");
    EXPECT_EQ(facts.level, 35);
    EXPECT_EQ(facts.energy, 150);
    EXPECT_EQ(facts.nextAdventureTime, 1700000100);
    std::vector<QX_AppHooks::PayEntry> pays = QX_AppHooks::payList();
    ASSERT_EQ(pays.size(), 3u);
    EXPECT_EQ(pays[0].id, 3);
    EXPECT_EQ(pays[0].price, 30);
    QX_AppHooks::destroySessionData();
    // Asked of the class, because role() would create a new record and hide that the old one is
    // gone.
    EXPECT_FALSE(QX_RoleData::isAlive());
    // Without a record the facts fall back to a UID of 0.
    EXPECT_EQ(QX_AppHooks::roleFacts().uid, 0u);
}

TEST_F(PlayerTest, RoleInfoCutAfterFieldThirtyNineAppliesWhatCameAndReportsNoRole) {
    QX_GVMgr::getInstance()->creatRole();
    connect();
    // Set by hand because the full reply turns this flag on; as it stays false, nothing past field
    // 39 was applied.
    role()->setPveHasFailed(false);
    // The capture has to exist before the reply is delivered to catch the error line.
    kite::LogCapture log;
    ASSERT_TRUE(replyWith(10102, [](QX_MsgBuffer& b) { writeRoleInfo(b, 39); }));
    EXPECT_TRUE(log.has("接收训练师信息错误"));
    EXPECT_EQ(role()->getPayInfoId(), 5u);
    EXPECT_EQ(role()->getHead(), 10012345u);
    EXPECT_FALSE(role()->getPveHasFailed());
    // A role was noted as created, yet a cut reply must not report it.
    EXPECT_TRUE(argsOf(kSdk, "createRole").empty());
    EXPECT_EQ(payGold(role()), (std::vector<int>{300, 60, 980}));
    // The same payload goes straight to the record here, since only a direct call shows the return
    // value.
    QX_MsgBuffer b;
    writeRoleInfo(b, 39);
    EXPECT_FALSE(role()->recvrole_info(&b));
}

TEST_F(PlayerTest, RoleInfoCutAfterFieldTwentyKeepsTheLaterFieldsAndTheRuleFight) {
    connect();
    // 9 and 42 differ from the 2 and 10012345 of the payload, so a field wrongly read past the cut
    // would be noticed.
    role()->setTitle(9);
    role()->setHead(42);
    ASSERT_TRUE(replyWith(10102, [](QX_MsgBuffer& b) { writeRoleInfo(b, 20); }));
    EXPECT_EQ(role()->getPVPTimes(), 4);
    EXPECT_EQ(role()->getNextDscvTime(), 1700000100u);
    EXPECT_EQ(role()->getTitle(), 9);
    EXPECT_EQ(role()->getHead(), 42u);
    EXPECT_EQ(role()->getChallengeGodTimes(), 0);
    EXPECT_EQ(ruleFight->times, -1);
    EXPECT_EQ(ruleFight->nextTime, -1);
}

TEST_F(PlayerTest, WithoutTheRuleFightFeatureItsValuesAreReadAndDropped) {
    dropRuleFight();
    connect();
    ASSERT_TRUE(replyWith(10102, [](QX_MsgBuffer& b) { writeRoleInfo(b, 43); }));
    // Dropping a value still means reading its bytes: if field 21 were left unread, this would be
    // 6 instead of 3, and every later field would be shifted.
    EXPECT_EQ(role()->getRandomPVPTime(), 3) << "the fields after the rule-fight tries stay in step";
    EXPECT_EQ(role()->getCoinBuyTimes(), 6);
    EXPECT_EQ(role()->getChallengeGodTimes(), 11);
    EXPECT_EQ(ruleFight->times, -1);
}

TEST_F(PlayerTest, PayOrderOfRoleInfoPutsThePayItemsIntoTheServersOrder) {
    // Each amount trades places with the item at its position in the list. With 980 alone, {300,
    // 60, 980} becomes {980, 60, 300}; moving the others down would give {980, 300, 60}. Amounts
    // beyond the three items have no position to fill and change nothing.
    struct Case {
        const char* name;
        std::vector<unsigned short> amounts;
        std::vector<int> gold;
    } cases[] = {
        {"loaded order: the file reversed", {}, {300, 60, 980}},
        {"60 then 300", {60, 300}, {60, 300, 980}},
        {"980 first", {980}, {980, 60, 300}},
        {"an unknown amount changes nothing", {123}, {300, 60, 980}},
        {"more amounts than items", {980, 60, 300, 60, 5}, {980, 60, 300}},
    };
    connect();
    for (const Case& c : cases) {
        // The order is changed in the record's own list, so each case needs a fresh record. It is
        // made before the reply is pushed so that its IDs are registered; the link itself stays
        // open.
        QX_RoleData::destroyInstance();
        QX_RoleData::getInstance();
        ASSERT_TRUE(replyWith(10102, [&](QX_MsgBuffer& b) { writeRoleInfo(b, 43, c.amounts); })) << c.name;
        EXPECT_EQ(payGold(role()), c.gold) << c.name;
    }
    // A count that cannot be read leaves the list as loaded, and the reply is still whole.
    QX_RoleData::destroyInstance();
    QX_RoleData::getInstance();
    QX_GVMgr::getInstance()->creatRole();
    ASSERT_TRUE(replyWith(10102, [&](QX_MsgBuffer& b) { writeRoleInfo(b, 42); }));
    EXPECT_EQ(payGold(role()), (std::vector<int>{300, 60, 980}));
    // The report is made, which shows that a missing amount count does not turn the reply into a
    // failed one.
    EXPECT_EQ(argsOf(kSdk, "createRole").size(), 1u);
}

TEST_F(PlayerTest, RoleInfoAnsweredAtOnceAfterDestroyInstanceIsApplied) {
    // The server answers the request by itself as soon as it comes in, so the script must be in
    // place before the send.
    server.on(10101, Script().send(LoopbackGameServer::message(10102, [](QX_MsgBuffer& b) { writeRoleInfo(b, 43); })));
    // A name from before the destroy, so that leftover data could not pass for the reply's.
    role()->setName("旧的");
    QX_RoleData::destroyInstance();  // as the loading scene does before its requests
    socket->setServerIP(server.host());
    socket->setServerPort(server.port());
    ASSERT_TRUE(QX_RoleData::sendrole_info());
    // Waits on the queue directly, as push() is not used here; the frames after it then deliver
    // the reply.
    ASSERT_TRUE(qxtest::waitFor([this] { return socket->queuedResponseCount() > 0; }));
    for (int i = 0; i < 10; ++i) step();
    // Checked ahead of role(), which would create a record and make this pass on its own.
    ASSERT_TRUE(QX_RoleData::isAlive());
    EXPECT_EQ(role()->getUID(), 123456);
    EXPECT_STREQ(role()->getName(), "林野");
}

TEST_F(PlayerTest, SameUserKeepsTheStoredSwitchesAndAnotherUserGetsTheDefaults) {
    kite::SettingsStore* store = kite::SettingsStore::getInstance();
    // The stored name is compared with the role's, 林野. A different name resets the settings, and
    // an empty one counts as different.
    struct Case {
        const char* storedUser;
        bool reset;
    } cases[] = {{"林野", false}, {"苏晴", true}, {"", true}};
    for (const Case& c : cases) {
        store->setStringForKey("UserName", c.storedUser);
        // Each setting is given the opposite of its default, so a reset is visible in every one:
        // the two off switches return to false, the other two to true and the battle position from
        // 3 to 10.
        store->setBoolForKey("musicOff", true);
        store->setBoolForKey("soundOff", true);
        store->setBoolForKey("adventure", false);
        store->setBoolForKey("LockScreen", false);
        store->setFloatForKey("posofbattle", 3.0f);
        role()->setName("林野");
        role()->checkIsNewUser();
        EXPECT_EQ(store->boolForKey("musicOff"), !c.reset) << c.storedUser;
        EXPECT_EQ(store->boolForKey("soundOff"), !c.reset) << c.storedUser;
        EXPECT_EQ(store->boolForKey("adventure"), c.reset) << c.storedUser;
        EXPECT_EQ(store->boolForKey("LockScreen"), c.reset) << c.storedUser;
        EXPECT_FLOAT_EQ(store->floatForKey("posofbattle"), c.reset ? 10.0f : 3.0f) << c.storedUser;
        // The current name is stored in every case, so the next check for the same user would find
        // a match.
        EXPECT_EQ(store->stringForKey("UserName"), "林野");
        // The audio object follows the settings: kept off switches leave music and effects closed,
        // a reset opens both.
        EXPECT_EQ(QX_Audio::getInstance()->getBackGroundOpen(), c.reset) << c.storedUser;
        EXPECT_EQ(QX_Audio::getInstance()->getEffectsoundOpen(), c.reset) << c.storedUser;
    }
}

TEST_F(PlayerTest, CurrencyTypesMapToTheirProperties) {
    connect();
    ASSERT_TRUE(replyWith(10102, [](QX_MsgBuffer& b) { writeRoleInfo(b, 43); }));
    EXPECT_EQ(role()->getCurrency(kmCurrency_Gold), 1200u);
    EXPECT_EQ(role()->getCurrency(kmCurrency_Coin), 99999u);
    EXPECT_EQ(role()->getCurrency(kmCurrency_Reputation), 888u);
    EXPECT_EQ(role()->getCurrency(kmCurrency_GoldUsed), 5000u);
    // A type without a property of its own gives 0.
    EXPECT_EQ(role()->getCurrency(static_cast<kmCurrency_Type>(5)), 0u);
}
