// The crystal tower: its floor table, the open state with its info throttle,
// the window's redraw, the bonus, fight and raid replies and the raid window.
#include "JavaCallArgs.h"
#include "PveFixture.h"
#include "QX_BudokanConfig.h"
#include "QX_DEMgr.h"
#include "QX_FunctionBudokanInterface.h"
#include "QX_LayerBudokan.h"
#include "QX_LayerBudokanSweep.h"
#include "QX_LayerRoleLevelUp.h"
#include "QX_NodeRewardItem.h"
#include "QX_RoleData.h"
#include "QX_SceneGame.h"
#include "RewardTempleteValue.h"
#include "kite/render/CharMapLabel.h"
#include "kite/render/Sprite.h"
#include "kite/scene/Director.h"
#include "kite/ui/ControlButton.h"

namespace {

// Deriving gives access to the protected level field. The member pointer named through TowerRole
// still has the base class's type, so it applies to the singleton, which is not itself a
// TowerRole.
struct TowerRole : QX_RoleData {
    static void set(unsigned short level, unsigned char vip) {
        QX_RoleData* role = QX_RoleData::getInstance();
        role->*(&TowerRole::m_Level) = level;
        role->setVipLevel(vip);
    }
};

class TowerTest : public PveTest {
protected:
    void SetUp() override {
        PveTest::SetUp();
        // Written before a test body runs, so that the fixture's floor table is in place when the
        // tower's config is read.
        dirs_->writeResource("config/Budokan_dungeon.xml",
                             readFile(std::string(QX_TEST_FIXTURES "/config/config/Budokan_dungeon.xml")));
        // Each test starts from level 30 and VIP 0. The entrance and raid tests set their own
        // values on top.
        TowerRole::set(30, 0);
    }

    static QX_FunctionBudokanInterface* tower() {
        // Called only for its effect: the function manager has to exist before the tower interface
        // is asked for. The returned instance is not used.
        QX_FunctionMgr::getInstance();
        return QX_FunctionBudokanInterface::current();
    }
    // This is the tower's own record, not a copy: tests set it up through this pointer and read it
    // again after a reply.
    static QX_BudokanData* record() { return tower()->getBudokanData(); }

    // Floor 101, open until 9000, three tries, floor number 2 of highest 5, nothing bought.
    static void standard() {
        QX_BudokanData* r = record();
        r->setFloorID(101);
        r->setFloorNumber(2);
        r->setHighestFloor(5);
        r->setChallengeTimes(3);
        r->setOpen(1);
        // 9000 lies ahead of the server time 5000 that several tests set, so there the open flag
        // is taken as stored and not inverted.
        r->setChangeTime(9000);
        r->setCoinBuys(0);
        r->setGemBuys(0);
    }

    // The local reference is released on return, so it is the scene that keeps the window alive
    // for the caller. If the dialog is missing or of another type, nothing is added and null comes
    // back, which callers must check before use.
    QX_LayerBudokan* window() {
        kite::RefPtr<QX_ResWindow> made(tower()->createFunctionDialog());
        auto* w = dynamic_cast<QX_LayerBudokan*>(made.get());
        if (w) scene()->addChild(w);
        return w;
    }

    // Takes the server's frame count from before the action as its start index. It runs a few
    // frames and then waits 50 ms so that a request has time to arrive. Without the wait, an
    // expected count of 0 would prove nothing.
    size_t infoRequestsSince(size_t from) {
        runFrames(3);
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        size_t n = 0;
        std::vector<LoopbackGameServer::Frame> f = server.frames();
        // Frames are compared whole, so other traffic in the same span is not counted.
        for (size_t i = from; i < f.size(); ++i)
            if (f[i].bytes == Bytes{0x00, 0x05, 0x00, 0x2C, 0x25}) ++n;
        return n;
    }

    // A missing label gives "-", so the comparison fails with a readable difference instead of a
    // null dereference.
    static std::string text(kite::TextLabel* label) { return label ? label->string() : "-"; }

    // One raid block without its present flag: first amount (coins), no entries,
    // `items` item drops of template 20001 x 1, one pet 1001 when asked, last amount (berries).
    static void writeBlock(QX_MsgBuffer& b, unsigned int coins, unsigned int berries, int items, bool pet) {
        // The order and widths here must match what the raid reply reads. A block with no items
        // and no pet takes 4+4+2+4+2+2+4 = 22 bytes; each item adds 6 and the pet adds 4.
        b.writeU32(coins);
        b.writeU32(7);  // experience: not shown by a raid
        b.writeU16(0);
        b.writeU32(1);
        b.writeU16(static_cast<unsigned short>(items));
        for (int i = 0; i < items; ++i) {
            b.writeU16(20001);
            b.writeU8(1);
            b.writeU8(0);
            b.writeU16(1);
        }
        // The count is written even when it is 0. Leaving it out would shift the berries that
        // follow.
        b.writeU16(pet ? 1 : 0);
        if (pet) {
            b.writeU16(1);
            b.writeU16(1);
            b.writeU16(1001);
        }
        b.writeU32(berries);
    }

    // The raid window on the running scene, or null.
    QX_LayerBudokanSweep* raidWindow() const {
        // Returns the first match among the scene's direct children, so a test that opens a second
        // raid must remove the first one beforehand.
        for (kite::Node* child : scene()->children())
            if (auto* raid = dynamic_cast<QX_LayerBudokanSweep*>(child)) return raid;
        return nullptr;
    }
};

}  // namespace

// The fixture has two rows with id 101. Comparing pointers with row 0, and not just values, shows
// which of them the lookup returns.
TEST_F(TowerTest, FloorTableReadsInFileOrderAndFindsTheFirstOfAnId) {
    QX_BudokanConfig* table = tower()->getConfig();
    ASSERT_EQ(table->getChapterCount(), 4u);
    QX_BudokanChapterData* first = table->getChapterDataByID(101);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first, table->getChapterAt(0));  // not the later row of the same id
    EXPECT_EQ(first->getBoosID(), 1001);
    // Reward slots count from 0, so 3 is the last of four and 4 is the first index out of range.
    EXPECT_EQ(first->getRewardID(3), 23001);
    EXPECT_EQ(first->getRewardNum(3), 3);
    EXPECT_EQ(first->getRewardID(4), 0);  // out of range
    EXPECT_EQ(table->getChapterAt(3)->getRewardID(1), 0);  // a missing attribute reads 0
    // An id outside the table gives null. The later tests use the same 999 as the floor of a
    // player who has passed them all.
    EXPECT_EQ(table->getChapterDataByID(999), nullptr);

    kite::RefPtr<QX_BudokanConfig> missing(QX_BudokanConfig::create());
    // A failed load reports false and leaves an empty table that can still be asked for its count.
    EXPECT_FALSE(missing->init("config/no_such_tower.xml"));
    EXPECT_EQ(missing->getChapterCount(), 0u);
}

TEST_F(TowerTest, TheRecordReadsWholeOrNotAtAll) {
    // The fields go out in the order the record is read: floor number, attack and HP bonus, floor
    // id, tries, open flag, change time, coin buys, gem buys, highest floor.
    ASSERT_TRUE(reply(11302, [](QX_MsgBuffer& b) {
        b.writeU16(7);
        b.writeU16(10);
        b.writeU16(20);
        b.writeU16(102);
        b.writeU8(2);
        b.writeU8(1);
        b.writeU32(123456);
        b.writeU8(1);
        b.writeU8(0);
        b.writeU16(9);
    }));
    QX_BudokanData* r = record();
    EXPECT_EQ(r->getFloorNumber(), 7);
    EXPECT_EQ(r->getAttackBonus(), 10);
    EXPECT_EQ(r->getHpBonus(), 20);
    EXPECT_EQ(r->getFloorID(), 102);
    EXPECT_EQ(r->getChallengeTimes(), 2);
    EXPECT_EQ(r->getOpen(), 1);
    EXPECT_EQ(r->getChangeTime(), 123456u);
    EXPECT_EQ(r->getCoinBuys(), 1);
    EXPECT_EQ(r->getGemBuys(), 0);
    EXPECT_EQ(r->getHighestFloor(), 9);
    // One byte short: nothing changes.
    ASSERT_TRUE(reply(11302, [](QX_MsgBuffer& b) {
        // The whole record is 2+2+2+2+1+1+4+1+1+2 = 18 bytes, so 17 cut into the last field. The
        // zeros would overwrite the 7 from above if fields were stored while still being read.
        for (int i = 0; i < 17; ++i) b.writeU8(0);
    }));
    EXPECT_EQ(r->getFloorNumber(), 7);
    EXPECT_EQ(r->getHighestFloor(), 9);
}

// The flag holds up to and including the change time and reads inverted after it. Asking for the
// open state after that time also requests a fresh record, at most once every 10 seconds.
TEST_F(TowerTest, PastTheChangeTimeTheFlagIsInvertedAndTheRecordAskedForOncePerTenSeconds) {
    ASSERT_TRUE(serverTime(1000));
    standard();
    record()->setChangeTime(1020);
    size_t from = server.frameCount();
    tower()->onLoadingScene();  // no limit; starts the interval
    EXPECT_EQ(infoRequestsSince(from), 1u);

    from = server.frameCount();
    ASSERT_TRUE(serverTime(1020));
    // At exactly 1020 the change time counts as not yet passed, so the stored flag 1 is returned
    // unchanged.
    EXPECT_TRUE(tower()->getIsOpen());  // not passed yet
    ASSERT_TRUE(serverTime(1021));
    // One second past the change time the stored 1 reads as closed. The loading request went out
    // at 1000, 21 seconds earlier, so a new one is allowed.
    EXPECT_FALSE(tower()->getIsOpen());
    EXPECT_EQ(infoRequestsSince(from), 1u);
    from = server.frameCount();
    ASSERT_TRUE(serverTime(1030));
    EXPECT_FALSE(tower()->getIsOpen());
    // 1030 is 9 seconds after the request at 1021. This also shows that the ask at 1020 sent
    // nothing: counted from 1020, ten seconds would be over and a request would go out here.
    EXPECT_EQ(infoRequestsSince(from), 0u);  // within 10 s of the last
    // 1031 - 1021 = 10, the first second at which another request may go. The start index can
    // stay, since nothing was sent after it.
    ASSERT_TRUE(serverTime(1031));
    record()->setOpen(0);
    EXPECT_TRUE(tower()->getIsOpen());  // a closed flag past its time reads open
    EXPECT_EQ(infoRequestsSince(from), 1u);
}

// The first ask only starts the interval, unlike onLoadingScene, which sends at once. The return
// value tells whether a request went out.
TEST_F(TowerTest, WithoutTheLoadingRequestTheFirstAskSendsNothing) {
    ASSERT_TRUE(serverTime(2000));
    const size_t from = server.frameCount();
    EXPECT_FALSE(tower()->sendbudokan_info());
    ASSERT_TRUE(serverTime(2009));
    // 9 seconds after the start is still too early. This refused ask must not restart the
    // interval, or the one at 2010 would be refused as well.
    EXPECT_FALSE(tower()->sendbudokan_info());
    ASSERT_TRUE(serverTime(2010));
    EXPECT_TRUE(tower()->sendbudokan_info());
    EXPECT_EQ(infoRequestsSince(from), 1u);
}

TEST_F(TowerTest, TheWindowRedrawsFloorsHighestAndButtons) {
    ASSERT_TRUE(serverTime(5000));
    struct Case {
        const char* what;
        unsigned short floorId, number, highest;
        unsigned char tries, open, coinBuys, gemBuys;
        unsigned int changeTime;
        const char* name;
        const char* highestText;
        // These are expected results, and fight covers both the fight and the raid button. The
        // open column is the state the window should show, which in the last row differs from the
        // flag stored.
        bool red, passed, gold, money, fight;
    };
    // The highest floor shown is the larger of the stored highest and the floor number less one:
    // number 5 with highest 3 gives "4" in red. On floor 999 the name also steps back one, from 5
    // to 4. Fighting needs a try left and a floor in the table, but not an open tower. A bonus
    // button needs an open tower, a change time other than 0 and no earlier buy of its kind.
    const Case cases[] = {
        {"standing below the highest", 101, 2, 5, 3, 1, 0, 0, 9000, "结晶塔2号", "5", false, false, true, true, true},
        {"above the highest", 101, 5, 3, 3, 1, 0, 0, 9000, "结晶塔5号", "4", true, false, true, true, true},
        {"all passed", 999, 5, 10, 3, 1, 0, 0, 9000, "结晶塔4号", "10", false, true, true, true, false},
        {"all passed above the highest", 999, 5, 3, 3, 1, 0, 0, 9000, "结晶塔4号", "4", true, true, true, true, false},
        {"coins bought, no tries", 102, 2, 5, 0, 1, 1, 0, 9000, "结晶塔2号", "5", false, false, false, true, false},
        {"gems bought", 102, 2, 5, 1, 1, 0, 1, 9000, "结晶塔2号", "5", false, false, true, false, true},
        {"closed", 101, 2, 5, 1, 0, 0, 0, 9000, "结晶塔2号", "5", false, false, false, false, true},
        {"no change time", 101, 2, 5, 1, 1, 0, 0, 0, "结晶塔2号", "5", false, false, false, false, true},
    };
    QX_LayerBudokan* w = window();
    ASSERT_NE(w, nullptr);
    // Taken before the first redraw. Red rows are followed by rows that are not red, so each later
    // row must get this colour back and not just keep what the label had.
    const kite::Color3B laidOut = w->m_pTTFMaxDungeon->color();
    for (const Case& c : cases) {
        QX_BudokanData* r = record();
        r->setFloorID(c.floorId);
        r->setFloorNumber(c.number);
        r->setHighestFloor(c.highest);
        r->setChallengeTimes(c.tries);
        // "no change time" is open only by its inverted flag: the server time is past 0.
        r->setOpen(c.changeTime == 0 ? 0 : c.open);
        r->setChangeTime(c.changeTime);
        r->setCoinBuys(c.coinBuys);
        r->setGemBuys(c.gemBuys);
        r->setAttackBonus(10);
        r->setHpBonus(20);
        // One window serves all the rows, so anything a redraw fails to reset from the row before
        // shows up as a mismatch.
        w->onResetWnd();
        EXPECT_EQ(text(w->m_pTTFName), c.name) << c.what;
        EXPECT_EQ(text(w->m_pTTFName1), c.name) << c.what;
        EXPECT_EQ(text(w->m_pTTFMaxDungeon), c.highestText) << c.what;
        EXPECT_EQ(w->m_pTTFMaxDungeon->color() == kite::Color3B(255, 0, 0), c.red) << c.what;
        if (!c.red) {
            EXPECT_EQ(w->m_pTTFMaxDungeon->color(), laidOut) << c.what;
        }
        EXPECT_EQ(w->m_NodePassed->isVisible(), c.passed) << c.what;
        EXPECT_EQ(w->m_pNodeOpen->isVisible(), c.open != 0) << c.what;
        EXPECT_EQ(w->m_pNodeColse->isVisible(), c.open == 0) << c.what;
        EXPECT_EQ(w->m_pBtGoldAddBuf->isEnabled(), c.gold) << c.what;
        EXPECT_EQ(w->m_pBtMoneyAddBuf->isEnabled(), c.money) << c.what;
        EXPECT_EQ(w->m_pBtFight->isEnabled(), c.fight) << c.what;
        EXPECT_EQ(w->m_pBtAutoFight->isEnabled(), c.fight) << c.what;
        EXPECT_EQ(text(w->m_pTTFTimes), std::to_string(c.tries)) << c.what;
        EXPECT_EQ(text(w->m_pTTFAddAtt), "10%") << c.what;
        EXPECT_EQ(text(w->m_pTTFAddHP), "20%") << c.what;
    }
    // A floor shows its four rewards, each holder emptied first.
    standard();
    // Redrawn twice on purpose: if the holders were not emptied, the second pass would leave two
    // items in each and the child count below would be 2.
    w->onResetWnd();
    w->onResetWnd();
    struct Reward {
        kite::Node* holder;
        unsigned short id;
        unsigned int count;
    };
    // These are the four reward slots of row 101 in order. The last, 23001 with a count of 3, is
    // the same one the table test reads at index 3.
    for (const Reward& r : {Reward{w->m_pNodeReward1, 20001, 5}, Reward{w->m_pNodeReward2, 21001, 1},
                            Reward{w->m_pNodeReward3, 22000, 2}, Reward{w->m_pNodeReward4, 23001, 3}}) {
        ASSERT_EQ(r.holder->childCount(), 1u) << r.id;
        auto* item = dynamic_cast<QX_NodeRewardItem*>(r.holder->children()[0]);
        ASSERT_NE(item, nullptr) << r.id;
        EXPECT_EQ(item->getTemplateID(), r.id);
        EXPECT_EQ(item->getCount(), r.count) << r.id;
    }
    // Above VIP 2 the raid's VIP hint hides.
    EXPECT_TRUE(w->m_pTTFSweepLimit->isVisible());
    QX_RoleData::getInstance()->setVipLevel(3);
    w->onResetWnd();
    EXPECT_FALSE(w->m_pTTFSweepLimit->isVisible());
}

TEST_F(TowerTest, TheEntranceGoesByLevelThenFloor) {
    // Supplies the level 22 that the refusal text quotes, so it has to be written before the
    // entrance is clicked.
    dirs_->writeResource("config/functions.xml",
                         "<functions><page id=\"4\"><function type=\"402\" level=\"22\" name=\"水晶塔\"/></page></functions>");
    standard();
    TowerRole::set(5, 0);
    tower()->onEntryClicked(nullptr);
    EXPECT_EQ(toastText(), "训练师, 此功能22级开放");
    // Clears the first toast so that it cannot be taken for the answer to the second click.
    clearBoxes();
    // Exactly 22 is enough to pass the level check. Floor 999 is not in the table, so the click
    // then ends in the all-passed text.
    TowerRole::set(22, 0);
    record()->setFloorID(999);
    tower()->onEntryClicked(nullptr);
    EXPECT_EQ(toastText(), QX_FunctionBudokanInterface::kAllPassedText);
}

TEST_F(TowerTest, BonusReplyCodes) {
    standard();
    QX_LayerBudokan* w = window();
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(serverTime(5000));
    // Gold is coins (kind 1), money gems (kind 2); each is remembered for the reply.
    size_t from = server.frameCount();
    w->onGoldInspirationClicked(nullptr, 0);
    std::vector<Bytes> sent = requestsFrom(from);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0], (Bytes{0x00, 0x06, 0x00, 0x2C, 0x27, 0x01}));
    // The reply holds only a code and the two bonuses, not which kind was bought. The buy is
    // booked to the kind clicked last, so the click has to come before the reply.
    ASSERT_TRUE(reply(11304, [](QX_MsgBuffer& b) {
        b.writeU8(1);
        b.writeU16(5);
        b.writeU16(10);
    }));
    EXPECT_EQ(record()->getAttackBonus(), 5);
    EXPECT_EQ(record()->getHpBonus(), 10);
    EXPECT_EQ(record()->getCoinBuys(), 1);
    EXPECT_EQ(record()->getGemBuys(), 0);
    EXPECT_FALSE(w->m_pBtGoldAddBuf->isEnabled());
    EXPECT_TRUE(w->m_pBtMoneyAddBuf->isEnabled());
    from = server.frameCount();
    w->onMoneyInspirationClicked(nullptr, 0);
    sent = requestsFrom(from);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0], (Bytes{0x00, 0x06, 0x00, 0x2C, 0x27, 0x02}));
    // Bonuses are new totals, not additions: attack goes from 5 to 15, and the label reads 15%,
    // not 20%.
    ASSERT_TRUE(reply(11304, [](QX_MsgBuffer& b) {
        b.writeU8(1);
        b.writeU16(15);
        b.writeU16(20);
    }));
    EXPECT_EQ(record()->getGemBuys(), 1);
    EXPECT_EQ(text(w->m_pTTFAddAtt), "15%");
    EXPECT_FALSE(w->m_pBtMoneyAddBuf->isEnabled());

    struct Case {
        unsigned char code;
        const char* toast;
    };
    // Each refusal is a single code byte with no bonuses after it. The last case, 7, is a code
    // without a text.
    for (const Case& c : {Case{2, "购买失败, 金币不足"}, Case{3, "购买失败, 宝石不足"}, Case{4, "购买失败, 活动已经结束了"},
                          Case{5, "购买失败, 你已经结束挑战了"}, Case{6, "购买失败, 你已经购买过了"}, Case{7, "-"}}) {
        clearBoxes();
        ASSERT_TRUE(reply(11304, [&](QX_MsgBuffer& b) { b.writeU8(c.code); }));
        EXPECT_EQ(toastText(), c.toast) << int(c.code);
    }
    // Code 1 cut before its bonuses changes nothing.
    ASSERT_TRUE(reply(11304, [](QX_MsgBuffer& b) {
        // The attack bonus can be read here but the HP bonus is missing. The record keeps 15, so
        // the reply has to be read to its end before anything is stored.
        b.writeU8(1);
        b.writeU16(99);
    }));
    EXPECT_EQ(record()->getAttackBonus(), 15);
    EXPECT_EQ(record()->getGemBuys(), 1);
}

TEST_F(TowerTest, FightRepliesResetBonusesAndPlayTheTowerFight) {
    ASSERT_TRUE(serverTime(5000));
    standard();
    // Set before the window is made, so that it opens with the coin button disabled and the reply
    // has something to undo.
    record()->setCoinBuys(1);
    record()->setGemBuys(1);
    record()->setAttackBonus(30);
    record()->setHpBonus(40);
    QX_LayerBudokan* w = window();
    ASSERT_NE(w, nullptr);
    EXPECT_FALSE(w->m_pBtGoldAddBuf->isEnabled());
    size_t from = server.frameCount();
    w->onFightClicked(nullptr, 0);
    std::vector<Bytes> sent = requestsFrom(from);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0], (Bytes{0x00, 0x05, 0x00, 0x2C, 0x29}));

    kite::Scene* home = scene();
    auto fightReply = [](unsigned char code) {
        // The code is captured by value because the returned lambda outlives the parameter it
        // comes from.
        return [code](QX_MsgBuffer& b) {
            b.writeU8(code);
            b.writeU16(102);
            b.writeU16(3);
            b.writeU8(2);
            b.writeU16(0);
            b.writeU16(0);  // no fighters
            b.writeU16(0);  // no actions
            b.writeU8(1);
            b.writeU16(0);  // no reward block
        };
    };
    // Code 2 clears both bonuses and both buys, takes floor, number and tries from the reply, and
    // redraws the window, so the two bonus buttons come back.
    ASSERT_TRUE(reply(11306, fightReply(2)));
    EXPECT_EQ(record()->getAttackBonus(), 0);
    EXPECT_EQ(record()->getHpBonus(), 0);
    EXPECT_EQ(record()->getCoinBuys(), 0);
    EXPECT_EQ(record()->getGemBuys(), 0);
    EXPECT_EQ(record()->getFloorID(), 102);
    EXPECT_EQ(record()->getFloorNumber(), 3);
    EXPECT_EQ(record()->getChallengeTimes(), 2);
    EXPECT_TRUE(w->m_pBtGoldAddBuf->isEnabled());
    EXPECT_TRUE(w->m_pBtMoneyAddBuf->isEnabled());
    EXPECT_EQ(text(w->m_pTTFName), "结晶塔3号");
    // The reply put a battle scene on top. It is popped, and two frames are run, so that the next
    // reply starts from the home scene.
    kite::Director::getInstance()->popScene();
    runFrames(2);

    // The reply before set this to 0, so it needs a value again to show that code 1 leaves it
    // alone.
    record()->setCoinBuys(1);
    ASSERT_TRUE(reply(11306, fightReply(1)));
    EXPECT_EQ(record()->getCoinBuys(), 1);  // code 1 keeps the buys
    kite::Scene* running = kite::Director::getInstance()->runningScene();
    ASSERT_NE(running, home);
    QX_SceneGame* battle = nullptr;
    // The battle is a child of the running scene, not the scene itself. If none matches, the last
    // cast leaves the pointer null and the check below fails.
    for (kite::Node* child : running->children())
        if ((battle = dynamic_cast<QX_SceneGame*>(child)) != nullptr) break;
    ASSERT_NE(battle, nullptr);
    EXPECT_EQ(battle->getRecord()->getFightType(), QX_FunctionBudokanInterface::kFightType);
    kite::Director::getInstance()->popScene();
    runFrames(2);

    struct Case {
        unsigned char code;
        const char* toast;
    };
    for (const Case& c : {Case{3, "请求失败, 活动结束了"}, Case{4, "请求失败, 你今天剩余精力没有了"}, Case{5, "-"}}) {
        clearBoxes();
        ASSERT_TRUE(reply(11306, [&](QX_MsgBuffer& b) { b.writeU8(c.code); }));
        EXPECT_EQ(toastText(), c.toast) << int(c.code);
    }
    // A refused fight must not open a battle, so the home scene is still the running one after all
    // three codes.
    EXPECT_EQ(kite::Director::getInstance()->runningScene(), home);
}

TEST_F(TowerTest, TheRaidButtonGoesByVipLevel) {
    standard();
    QX_LayerBudokan* w = window();
    ASSERT_NE(w, nullptr);
    // 2 is the highest VIP level still refused and 3 the first one accepted, so the two clicks
    // test both sides of the limit.
    QX_RoleData::getInstance()->setVipLevel(2);
    size_t from = server.frameCount();
    w->onAutoFightClicked(nullptr, 0);
    EXPECT_EQ(toastText(), QX_LayerBudokan::kRaidVipText);
    // Gives a request sent by mistake time to reach the server before the counts are compared.
    runFrames(3);
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_EQ(server.frameCount(), from);
    QX_RoleData::getInstance()->setVipLevel(3);
    w->onAutoFightClicked(nullptr, 0);
    // The start index is still the one from before the refused click, so exactly one frame covers
    // both clicks.
    std::vector<Bytes> sent = requestsFrom(from);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0], (Bytes{0x00, 0x05, 0x00, 0x2C, 0x2B}));
}

TEST_F(TowerTest, RaidRefusalsShowTheirTextsAndCode0MovesToTheFloorAboveTheHighest) {
    standard();
    QX_LayerBudokan* w = window();
    ASSERT_NE(w, nullptr);
    struct Case {
        unsigned char code;
        const char* toast;
    };
    for (const Case& c : {Case{1, "您已经在历史最高层数"}, Case{2, "等级不足"}, Case{3, "vip等级不足"}, Case{4, "活动结束了"},
                          Case{255, "支付参数错误"}, Case{9, "-"}}) {
        clearBoxes();
        ASSERT_TRUE(reply(11308, [&](QX_MsgBuffer& b) { b.writeU8(c.code); }));
        EXPECT_EQ(toastText(), c.toast) << int(c.code);
    }
    // None of the refusals above may move the player from floor 101.
    EXPECT_EQ(record()->getFloorID(), 101);
    // The reply gives the new floor id but no floor number. The number comes from the record as
    // the highest floor plus one: 5 + 1 = 6.
    ASSERT_TRUE(reply(11308, [](QX_MsgBuffer& b) {
        b.writeU8(0);
        b.writeU16(103);
        b.writeU16(0);
    }));
    EXPECT_EQ(record()->getFloorID(), 103);
    EXPECT_EQ(record()->getFloorNumber(), 6);
    EXPECT_EQ(text(w->m_pTTFName), "结晶塔6号");
}

TEST_F(TowerTest, ARaidOfThreeShowsOneBlockASecondAndEndsWithTheThird) {
    // The index names currency.xml, so both files are put in place before the raid window that
    // shows the berry text is opened.
    dirs_->writeResource("config/description/config.xml", "<config><file path=\"currency.xml\"/></config>");
    dirs_->writeResource("config/description/currency.xml",
                         readFile(std::string(QX_TEST_FIXTURES "/config/config/description/currency.xml")));
    standard();
    record()->setHighestFloor(7);
    QX_LayerBudokan* w = window();
    ASSERT_NE(w, nullptr);
    // Installed just before the reply, so that the recorded calls are those the raid makes.
    kite::FakeJavaBridge* java = kite::FakeJavaBridge::installNew();
    ASSERT_TRUE(reply(11308, [](QX_MsgBuffer& b) {
        b.writeU8(0);
        b.writeU16(103);
        b.writeU16(3);
        // Together the blocks hold 1 + 2 + 0 items and one pet, which makes the four reports
        // expected below. The pet comes last because the third block drops nothing.
        writeBlock(b, 100, 5, 1, false);
        writeBlock(b, 200, 6, 2, true);
        writeBlock(b, 300, 7, 0, false);
    }));
    EXPECT_EQ(record()->getFloorNumber(), 8);
    QX_LayerBudokanSweep* raid = raidWindow();
    ASSERT_NE(raid, nullptr);
    EXPECT_EQ(raid->zOrder(), QX_LayerBudokan::kRaidZ);
    // The blocks are all read when the window opens, while the counter still stands at 0 and the
    // totals are revealed one by one.
    EXPECT_EQ(raid->getBattleCount(), 3);
    EXPECT_EQ(text(raid->getCounter()), "0/3");
    // Every drop of every block reported at once, under the tower's reason.
    const std::vector<std::string> gained = qxtest::javaCallArgs(*java, QX_DEMgr::kClassPath, "getItem");
    ASSERT_EQ(gained.size(), 4u);
    EXPECT_EQ(gained[0].substr(0, 6), "20001,");
    EXPECT_EQ(gained[3].substr(0, 9), "1001,pet,");
    for (const std::string& line : gained) EXPECT_NE(line.find(",1,结晶塔扫荡掉落"), std::string::npos) << line;
    EXPECT_EQ(text(raid->getRewardLabel()), "获得浆果");
    EXPECT_FLOAT_EQ(raid->getRewardSprite()->scale(), 0.8f);
    EXPECT_EQ(text(raid->getCoinLabel()), "0");
    // In a raid this label carries the berries. The experience of 7 in each block does not appear
    // in any total.
    EXPECT_EQ(text(raid->getExpLabel()), "0");
    EXPECT_FALSE(raid->getEndNode()->isVisible());
    EXPECT_FALSE(raid->getOverLabel()->isVisible());

    struct Step {
        const char* counter;
        const char* coins;
        const char* berries;
        size_t drops;
        bool end;
    };
    // Amounts add up over the blocks: coins 100, 300, 600 and berries 5, 11, 18. The drop list
    // grows to 2 only through the pet, because further items of template 20001 join the existing
    // entry.
    const Step steps[] = {{"1/3", "100", "5", 1, false}, {"2/3", "300", "11", 2, false}, {"3/3", "600", "18", 2, true}};
    // The half second puts the checks at 1.5, 2.5 and 3.5 seconds, midway between two blocks, so
    // small timing differences cannot change the result.
    advance(0.5f);
    for (const Step& k : steps) {
        advance(1.0f);
        EXPECT_EQ(text(raid->getCounter()), k.counter);
        EXPECT_EQ(text(raid->getCoinLabel()), k.coins) << k.counter;
        EXPECT_EQ(text(raid->getExpLabel()), k.berries) << k.counter;
        EXPECT_EQ(raid->getDrops().size(), k.drops) << k.counter;
        // The end node appears together with the third block, not a second after it.
        EXPECT_EQ(raid->getEndNode()->isVisible(), k.end) << k.counter;
    }
    EXPECT_EQ(raid->getDrops()[0]->getNumber(), 3u);  // three of item 20001 merged
    EXPECT_FALSE(raid->getOverLabel()->isVisible());   // a raid has no summary line
    // A raid raises no level: closing adds no popup (a chapter sweep would show one, the role being above
    // the level it never took).
    const size_t children = scene()->childCount();
    raid->onCloseClick(nullptr);
    // The window is gone only after frames have run, so the children are counted afterwards. One
    // fewer than before means that closing removed the raid and added nothing.
    runFrames(2);
    EXPECT_EQ(raidWindow(), nullptr);
    EXPECT_EQ(scene()->childCount(), children - 1);
    for (kite::Node* child : scene()->children()) EXPECT_EQ(dynamic_cast<QX_LayerRoleLevelUp*>(child), nullptr);
}

TEST_F(TowerTest, ARaidCountsTheBlocksReadWhole) {
    standard();
    ASSERT_NE(window(), nullptr);
    // 300 blocks: every one counted (not the 44 of an 8-bit count).
    ASSERT_TRUE(reply(11308, [](QX_MsgBuffer& b) {
        b.writeU8(0);
        b.writeU16(103);
        b.writeU16(300);
        for (int i = 0; i < 300; ++i) writeBlock(b, 1, 1, 0, false);
    }));
    QX_LayerBudokanSweep* raid = raidWindow();
    ASSERT_NE(raid, nullptr);
    EXPECT_EQ(raid->getBattleCount(), 300);
    EXPECT_EQ(text(raid->getCounter()), "0/300");
    // raidWindow() returns the first raid it finds, so this one has to be gone before the next
    // reply opens another.
    raid->removeFromParent(true);
    runFrames(2);

    // Five announced, two whole: the list ends at the cut one.
    ASSERT_TRUE(reply(11308, [](QX_MsgBuffer& b) {
        b.writeU8(0);
        b.writeU16(103);
        b.writeU16(5);
        writeBlock(b, 1, 1, 1, false);
        writeBlock(b, 1, 1, 0, true);
        // 8 bytes of a block that needs at least 22, so the third block breaks off after its
        // second field.
        b.writeU32(1);
        b.writeU32(1);
    }));
    raid = raidWindow();
    ASSERT_NE(raid, nullptr);
    // Unlike the tower record, a cut raid reply is not dropped: the whole blocks before the cut
    // are kept, and the counter's total follows those 2 and not the 5 announced.
    EXPECT_EQ(raid->getBattleCount(), 2);
    EXPECT_EQ(text(raid->getCounter()), "0/2");
}
