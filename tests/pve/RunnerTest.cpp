// The adventure runner: jumps and their throttle, the adventure request, auto
// mode, the reward reply and window, the recovery display, the entrance, and
// the scenery's placement and recycling on injected draws.
#include "GameTestHooks.h"
#include "JavaCallArgs.h"
#include "PveFixture.h"
#include "QX_AdventureEntranceWnd.h"
#include "QX_AdventureEntry.h"
#include "QX_FishingRewardData.h"
#include "QX_LayerChatMain.h"
#include "QX_LayerFishingReward.h"
#include "QX_LayerRewardContainerEx.h"
#include "QX_LayerRoleLevelUp.h"
#include "QX_LayerRuningCool.h"
#include "QX_NodeRolePKQ.h"
#include "QX_RoleData.h"
#include "QX_RunningCoolSceneCreator.h"
#include "RewardTables.h"
#include "kite/services/Random.h"
#include "kite/services/SettingsStore.h"
#include "kite/services/SoundPlayer.h"
#include "kite/testing/FakeJavaBridge.h"
#include "kite/ui/MenuItem.h"

namespace {

// exploreRequests() compares whole frames against this, so a frame with an extra or different byte
// does not count as an adventure request.
const Bytes kExploreRequest{0x00, 0x05, 0x00, 0x29, 0x05};

// Two clocks are in play and move separately: the jump throttle goes by server time, set with
// serverTime(), while the delayed request and the character's recovery run on frame time, moved
// with advance() and step(). A test that needs a second jump has to move both.
class RunnerTest : public PveTest {
protected:
    void SetUp() override {
        // The base goes first because dirs_, used just below, comes from it.
        PveTest::SetUp();
        java_ = kite::FakeJavaBridge::installNew();
        // config.xml names the sound table and BGM.xml maps ids to paths. MusicFollowsTheWindow
        // compares against two of these paths, so a change here has to be made there too.
        dirs_->writeResource("config/description/config.xml", "<config><file path=\"BGM.xml\"/></config>\n");
        dirs_->writeResource("config/description/BGM.xml",
                             "<BGM><sound id=\"0\" filepath=\"music/main.mp3\"/>"
                             "<sound id=\"16\" filepath=\"music/running.mp3\"/>"
                             "<sound id=\"17\" filepath=\"sound/open_box.mp3\"/></BGM>\n");
        // The last jump time is reached without a runner, so it outlives any one window. A value
        // left by another test would enter the throttle's check on this test's first jump.
        qxtest::GameTestHooks::resetRunnerJumpTime();
        kite::Random::reset();
    }
    void TearDown() override {
        // Lets go of the runner while the base fixture's scene and services are still up. After
        // PveTest::TearDown() its cleanup could run against things already taken down.
        window_.reset();
        // Drops injected draws that a test did not use up, so they cannot reach the next test.
        kite::Random::reset();
        PveTest::TearDown();
    }

    static QX_AdventureEntry* entry() {
        // Called for its effect alone: the manager has to exist before current() is asked for the
        // entry.
        QX_FunctionMgr::getInstance();
        return QX_AdventureEntry::current();
    }
    QX_LayerRuningCool* open() {
        // window_ holds its own reference, so a runner taken out of the scene stays alive until
        // window_ is reset. Tests rely on this to tell leaving the scene from being destroyed.
        window_ = kite::RefPtr<QX_ResWindow>(entry()->createFunctionDialog());
        auto* runner = dynamic_cast<QX_LayerRuningCool*>(window_.get());
        if (runner) scene()->addChild(runner);
        return runner;
    }
    // Counts adventure requests among the frames from index `from` on, normally a frameCount()
    // taken before the action. Other frames may arrive in between, which is why the tests check
    // this count and not just the growth of frameCount().
    size_t exploreRequests(size_t from) {
        size_t n = 0;
        for (const Bytes& b : requestsFrom(from, 0))
            if (b == kExploreRequest) ++n;
        return n;
    }
    // Looks at direct children only and returns the first match, or null. A box left over from an
    // earlier step would be found in place of a new one, so tests remove theirs before looking
    // again.
    template <class T>
    static T* childOf(kite::Node* parent) {
        for (kite::Node* n : parent->children())
            if (auto* t = dynamic_cast<T*>(n)) return t;
        return nullptr;
    }

    kite::FakeJavaBridge* java_ = nullptr;
    kite::RefPtr<QX_ResWindow> window_;
};

}  // namespace

TEST_F(RunnerTest, JumpsAreTwoServerSecondsApartAndEachSendsOneAdventureAfterThreeTenths) {
    // Attempts are needed here: without them the runner offers a purchase, as the auto mode test
    // shows.
    qxtest::GameTestHooks::setAdventureTimes(5);
    ASSERT_TRUE(serverTime(1000));
    QX_LayerRuningCool* runner = open();
    ASSERT_NE(runner, nullptr);
    EXPECT_TRUE(kite::SettingsStore::getInstance()->boolForKey(QX_AdventureEntry::kOpenKey));
    QX_NodeRolePKQ* role = runner->getRole();
    ASSERT_NE(role, nullptr);

    size_t before = server.frameCount();
    runner->onJumpCliked(runner);
    EXPECT_FALSE(role->canJump());
    EXPECT_EQ(qxtest::GameTestHooks::runnerJumpTime(), 1000u);
    // The request is due 0.3 s after the press, so it is checked on both sides: none at 0.25 s,
    // one at 0.35 s.
    advance(0.25f);
    EXPECT_EQ(exploreRequests(before), 0u);
    advance(0.1f);
    // The frame reaches the server on its own time, so the test waits for it instead of expecting
    // it right after advance().
    ASSERT_TRUE(qxtest::waitFor([&] { return server.frameCount() > before; }));
    EXPECT_EQ(exploreRequests(before), 1u);

    // The timeline (0.6 s) ends, then 0.5 s later the character may jump again.
    advance(0.3f);
    EXPECT_FALSE(role->canJump());
    advance(0.35f);  // 1.0 s after the press
    EXPECT_FALSE(role->canJump());
    // Brings the total to 1.15 s, just past the 0.6 + 0.5 = 1.1 s at which the character recovers.
    advance(0.15f);
    EXPECT_TRUE(role->canJump());

    // One server second later: nothing; two: a second jump and a second adventure.
    ASSERT_TRUE(serverTime(1001));
    // Taken before the refused press, so the single request expected at the end covers both
    // presses: the one at 1001 must add nothing, the one at 1002 exactly one.
    before = server.frameCount();
    runner->onJumpCliked(runner);
    // The character had already recovered, so still being able to jump shows that the server
    // clock, 1001 - 1000 = 1, refused the press.
    EXPECT_TRUE(role->canJump());
    ASSERT_TRUE(serverTime(1002));
    runner->onJumpCliked(runner);
    EXPECT_FALSE(role->canJump());
    advance(0.4f);
    ASSERT_TRUE(qxtest::waitFor([&] { return server.frameCount() > before; }));
    EXPECT_EQ(exploreRequests(before), 1u);
}

TEST_F(RunnerTest, AClosedRunnerSendsNothingAndClearsItsSetting) {
    qxtest::GameTestHooks::setAdventureTimes(5);
    ASSERT_TRUE(serverTime(2000));
    QX_LayerRuningCool* runner = open();
    ASSERT_NE(runner, nullptr);
    const size_t before = server.frameCount();
    runner->onJumpCliked(runner);
    // Closes the window within the 0.3 s between press and request, so the pending send has to go
    // away with it.
    runner->removeFromParent(true);
    window_.reset();
    runFrames(2);
    EXPECT_FALSE(kite::SettingsStore::getInstance()->boolForKey(QX_AdventureEntry::kOpenKey));
    advance(1.0f);
    // An absent frame cannot be waited for. advance() gives the delayed send its chance to fire,
    // and this real pause gives a stray frame time to reach the server.
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    EXPECT_EQ(exploreRequests(before), 0u);
}

TEST_F(RunnerTest, AutoModeIsGatedByVipAndEndsOnATouchOutsideOnRunningOutAndOnALevelUp) {
    // The reply's one byte becomes the VIP level that auto mode asks for, and the runner opened
    // afterwards shows it in its label.
    ASSERT_TRUE(reply(10519, [](QX_MsgBuffer& b) { b.writeU8(3); }));
    EXPECT_EQ(entry()->getAutoVip(), 3);
    QX_LayerRuningCool* runner = open();
    ASSERT_NE(runner, nullptr);
    EXPECT_EQ(std::string(runner->getVipLabel()->string()), "(vip3开启)");

    runner->onAotuFishingClicked(nullptr);
    EXPECT_FALSE(runner->isAuto());
    EXPECT_EQ(toastText(), "主人, 充值成为VIP3就可以一键冒险哦~~~~");

    // Exactly the required level, so the comparison has to let an equal level through.
    QX_RoleData::getInstance()->setVipLevel(3);
    qxtest::GameTestHooks::setAdventureTimes(5);
    ASSERT_TRUE(serverTime(3000));
    // Each of the three endings below has to start from auto mode being on. While it is on, the
    // button image is disabled and the chat button's wish under kKey is false; ending it must undo
    // both.
    auto turnOn = [&] {
        runner->onAotuFishingClicked(nullptr);
        ASSERT_TRUE(runner->isAuto());
        EXPECT_FALSE(runner->getAutoImage()->isEnabled());
        EXPECT_FALSE(QX_LayerChatMain::getChatMainWish(QX_LayerRuningCool::kKey));
    };
    turnOn();
    const size_t before = server.frameCount();
    // No press is made: the frame update itself jumps, and the request follows after the same 0.3
    // s as for a manual jump.
    step();  // auto jumps at once
    EXPECT_FALSE(runner->getRole()->canJump());
    advance(0.4f);
    ASSERT_TRUE(qxtest::waitFor([&] { return server.frameCount() > before; }));
    EXPECT_EQ(exploreRequests(before), 1u);

    // A touch away from the auto button ends it.
    const kite::Rect item = runner->getAutoItem()->boundingBox();
    tap(runner->getAutoItem()->parent()->toWorldSpace(kite::Point(item.maxX() + 40, item.maxY() + 40)));
    EXPECT_FALSE(runner->isAuto());
    EXPECT_TRUE(runner->getAutoImage()->isEnabled());
    EXPECT_TRUE(QX_LayerChatMain::getChatMainWish(QX_LayerRuningCool::kKey));

    // The last time used: the next frame ends auto mode with the buy offer.
    turnOn();
    // Set after turnOn(), so auto mode is already running when the attempts are found to be gone.
    qxtest::GameTestHooks::setAdventureTimes(0);
    step();
    EXPECT_FALSE(runner->isAuto());
    QX_MessageBox2* offer = childOf<QX_MessageBox2>(runner);
    ASSERT_NE(offer, nullptr);
    EXPECT_EQ(std::string(offer->getTitleLabel()->string()), QX_LayerRuningCool::kBuyTitle);
    offer->removeFromParent(true);

    // A level-up: the popup on the running scene at z 4, auto off.
    qxtest::GameTestHooks::setAdventureTimes(5);
    turnOn();
    ASSERT_TRUE(reply(10107, [](QX_MsgBuffer& b) { b.writeU16(9); }));
    EXPECT_FALSE(runner->isAuto());
    // Searched on the scene, not on the runner: the level-up popup is the runner's sibling, while
    // the buy offer above is its child.
    QX_LayerRoleLevelUp* popup = childOf<QX_LayerRoleLevelUp>(scene());
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->zOrder(), QX_LayerRuningCool::kLevelUpZ);
}

TEST_F(RunnerTest, TheBuyOfferFollowsTheDailyLimit) {
    QX_LayerRuningCool* runner = open();
    ASSERT_NE(runner, nullptr);
    EXPECT_TRUE(runner->getShowBuyNode()->isVisible());  // no times at start
    QX_RoleData* role = QX_RoleData::getInstance();
    struct Case {
        unsigned char vip;
        bool bought;
        const char* title;  // null: the toast
    };
    // Buying is offered while the day's limit is not reached. At the limit, VIP 0 gets the limit
    // box and VIP 25 just a toast.
    for (const Case& c : {Case{0, false, QX_LayerRuningCool::kBuyTitle}, Case{0, true, QX_LayerRuningCool::kLimitTitle},
                          Case{25, true, nullptr}}) {
        clearBoxes();
        role->setVipLevel(c.vip);
        role->setDiscoveryBuyTimes(0);
        // The limit is asked for after setVipLevel(), so it belongs to this case's level. Setting
        // the count equal to it tests the exact point where buying stops.
        if (c.bought) role->setDiscoveryBuyTimes(static_cast<unsigned short>(role->getNowBuyLimit(kBuyTimes_Discovery)));
        // Code 3 in the adventure reply opens the offer; code 1, used in the next test, carries a
        // reward.
        ASSERT_TRUE(reply(10502, [](QX_MsgBuffer& b) { b.writeU8(3); }));
        QX_MessageBox2* box = childOf<QX_MessageBox2>(runner);
        if (c.title == nullptr) {
            EXPECT_EQ(box, nullptr);
            EXPECT_EQ(toastText(), QX_LayerRuningCool::kLimitToast);
            continue;
        }
        ASSERT_NE(box, nullptr) << int(c.vip);
        EXPECT_EQ(std::string(box->getTitleLabel()->string()), c.title);
        EXPECT_EQ(box->zOrder(), QX_LayerRuningCool::kBoxZ);
        box->removeFromParent(true);
    }
}

TEST_F(RunnerTest, AnAdventureResultShowsItsDropsReportsThemAndCloses) {
    // The reported type values 10 and 2 below are not in the reply, so the tables have to be in
    // place before it arrives.
    qxtest::RewardTables::standard();
    QX_LayerRuningCool* runner = open();
    ASSERT_NE(runner, nullptr);
    // Field order matters: result code, number of drops, an id and a 32-bit count for each drop,
    // then experience, the unused value, coins and the multiplier. Experience comes before coins,
    // and the different values 120 and 300 would expose a swap.
    ASSERT_TRUE(reply(10502, [](QX_MsgBuffer& b) {
        b.writeU8(1);
        b.writeU16(2);
        b.writeU16(30007);
        b.writeU32(500);
        b.writeU16(10001);
        b.writeU32(1);
        b.writeU32(120);  // role experience
        b.writeU32(9);    // not used
        b.writeU32(300);  // coins
        b.writeU8(4);
    }));
    QX_LayerFishingReward* reward = childOf<QX_LayerFishingReward>(runner);
    ASSERT_NE(reward, nullptr);
    EXPECT_EQ(std::string(reward->getCoinLabel()->string()), "获得金币: 300");
    EXPECT_EQ(std::string(reward->getExpLabel()->string()), "获得经验: 120");
    // Multiplier 4 lights the second mark alone; the next test covers the other values.
    EXPECT_FALSE(reward->getCritNode(1)->isVisible());
    EXPECT_TRUE(reward->getCritNode(2)->isVisible());
    QX_LayerRewardContainerEx* grid = childOf<QX_LayerRewardContainerEx>(reward->getItemNode());
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(grid->childCount(), 2u);
    EXPECT_TRUE(reward->getGotItemNode()->isVisible());
    // One report for each drop in reply order, as id, type, count and source text.
    EXPECT_EQ(qxtest::javaCallArgs(*java_, "com/quenor/common/DataEyeSDKManager", "getItem"),
              (std::vector<std::string>{"30007,10,500,跑酷掉落", "10001,2,1,跑酷掉落"}));
    EXPECT_NE(kite::SoundPlayer::getInstance()->liveEffects().size(), 0u);

    // The reward window closes by itself within this time, without a click.
    advance(1.6f);
    EXPECT_EQ(childOf<QX_LayerFishingReward>(runner), nullptr);

    // Cut short after the first drop: that drop, the rest 0, and still no crash.
    ASSERT_TRUE(reply(10502, [](QX_MsgBuffer& b) {
        b.writeU8(1);
        b.writeU16(0xFFFF);
        b.writeU16(30007);
        b.writeU32(5);
        b.writeU16(1);
    }));
    reward = childOf<QX_LayerFishingReward>(runner);
    ASSERT_NE(reward, nullptr);
    EXPECT_EQ(std::string(reward->getCoinLabel()->string()), "获得金币: 0");
}

TEST_F(RunnerTest, CriticalMarksFollowTheMultiplier) {
    struct Case {
        unsigned char crit;
        bool marks[3];
    };
    // Mark n stands for 2 to the power n: 2, 4 and 8 light marks 1, 2 and 3, one at a time, and 1
    // lights none. getCritNode() counts from 1, hence the i + 1 below.
    for (const Case& c : {Case{1, {false, false, false}}, Case{2, {true, false, false}}, Case{4, {false, true, false}},
                          Case{8, {false, false, true}}}) {
        kite::RefPtr<QX_FishingRewardData> record(QX_FishingRewardData::create());
        record->setCrit(c.crit);
        kite::RefPtr<QX_LayerFishingReward> reward(QX_LayerFishingReward::create(record.get()));
        ASSERT_TRUE(reward);
        for (int i = 0; i < 3; ++i) EXPECT_EQ(reward->getCritNode(i + 1)->isVisible(), c.marks[i]) << int(c.crit);
        // A record without drops must not get a grid at all, not even an empty one.
        EXPECT_EQ(childOf<QX_LayerRewardContainerEx>(reward->getItemNode()), nullptr);
    }
}

TEST_F(RunnerTest, RecoveryTextCountsDownInWholeMinutes) {
    qxtest::GameTestHooks::setAdventureTimes(3);
    QX_RoleData::getInstance()->setDiscoveryTimesMax(10);
    ASSERT_TRUE(serverTime(10000));
    // 3725 s is 62 * 60 + 5, shown as 62:05: minutes run past 59 and are not carried into hours.
    // It is set before open() because the labels are read with no tick in between.
    QX_RoleData::getInstance()->setNextDscvTime(10000 + 3725);
    QX_LayerRuningCool* runner = open();
    ASSERT_NE(runner, nullptr);
    EXPECT_EQ(std::string(runner->getRecoverLabel()->string()), "次数回复：62:05");
    EXPECT_EQ(std::string(runner->getTimesLabel()->string()), "冒险次数：3/10");
    EXPECT_FALSE(runner->getShowBuyNode()->isVisible());
    // 9000 - 10000 is below zero and has to be held at 0, not shown as a negative or wrapped time.
    QX_RoleData::getInstance()->setNextDscvTime(9000);  // past: 0
    runner->updateTime(1.0f);
    EXPECT_EQ(std::string(runner->getRecoverLabel()->string()), "次数回复：00:00");
    qxtest::GameTestHooks::setAdventureTimes(10);
    // 10000 s ahead would read 166:40, but with 10 of 10 attempts there is nothing to recover.
    QX_RoleData::getInstance()->setNextDscvTime(20000);  // full: 0 whatever the time
    runner->updateTime(1.0f);
    EXPECT_EQ(std::string(runner->getRecoverLabel()->string()), "次数回复：00:00");
}

TEST_F(RunnerTest, MusicFollowsTheWindow) {
    QX_LayerRuningCool* runner = open();
    ASSERT_NE(runner, nullptr);
    EXPECT_EQ(kite::SoundPlayer::getInstance()->currentMusic(), "music/running.mp3");
    // window_ still holds the runner here, so the music has to change back on leaving the scene,
    // not on destruction.
    runner->removeFromParent(true);
    EXPECT_EQ(kite::SoundPlayer::getInstance()->currentMusic(), "music/main.mp3");
}

TEST_F(RunnerTest, EntranceBadgeAndNoClickWhileARunnerIsOpen) {
    kite::RefPtr<NSGameFunction::CCFunctionWnd> made(entry()->createEntryDialog());
    auto* entrance = dynamic_cast<QX_AdventureEntranceWnd*>(made.get());
    ASSERT_NE(entrance, nullptr);
    scene()->addChild(entrance);

    // Below the need level a click shows the locked toast, unless a runner is open.
    kite::SettingsStore::getInstance()->setBoolForKey(QX_AdventureEntry::kOpenKey, true);
    entrance->onEntranceClicked(nullptr);
    // toastText() gives "-" when no toast is up.
    EXPECT_EQ(toastText(), "-");
    kite::SettingsStore::getInstance()->setBoolForKey(QX_AdventureEntry::kOpenKey, false);
    entrance->onEntranceClicked(nullptr);
    EXPECT_EQ(toastText(), "奔跑吧将在6级开放");
    clearBoxes();

    qxtest::GameTestHooks::setAdventureTimes(4);
    entrance->onResetWnd();
    EXPECT_FALSE(entrance->node_flag_2->isVisible());  // below level 6
    // Level 6 is the opening level itself, so the badge has to appear at exactly 6, and without
    // another onResetWnd().
    ASSERT_TRUE(reply(10107, [](QX_MsgBuffer& b) { b.writeU16(6); }));
    EXPECT_TRUE(entrance->node_flag_2->isVisible());
    EXPECT_EQ(std::string(entrance->flag_2->string()), "4");
    // The level stays at 6, so it is this reply that hides the badge.
    ASSERT_TRUE(reply(10115, [](QX_MsgBuffer& b) {
        b.writeU8(0);
        b.writeU32(0);
    }));
    EXPECT_FALSE(entrance->node_flag_2->isVisible());
}

TEST_F(RunnerTest, SceneryPlacementFollowsTheDraws) {
    QX_LayerRuningCool* runner = open();
    ASSERT_NE(runner, nullptr);
    // The expected y values rest on this height: 130 mod 120 and 250 mod 120 both give 10.
    ASSERT_EQ(runner->getStepLayer()->contentSize().height, 120.0f);
    // Steps: y = r mod 120, then x += 160 + r mod 200 + 100, while x < 960.
    // Plants: width 1 + r mod 260; above 200 replaced by r mod 50 + 20; then x += b - r mod (b / 2).
    kite::Random::injectSequence({130, 50, 7, 450, 250, 180,  // steps at 0, 310, 620; ends at 1060
                                  99, 10,                     // a plant 100 wide: next at 100 - 10
                                  259, 5, 3,                  // 260 wide, replaced by 25: next at 90 + 25 - 3 / ... 12
                                  0});                        // a plant 1 wide: the modulus 0 gives 0
    // open() has filled the layers once already. Finding three steps below shows that a refill
    // replaces the old pieces and does not add to them.
    runner->fillLayers();
    const std::vector<kite::Node*>& steps = runner->getStepLayer()->children();
    ASSERT_EQ(steps.size(), 3u);
    const float xs[] = {0, 310, 620}, ys[] = {10, 7, 10};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(steps[i]->positionX(), xs[i]) << i;
        EXPECT_EQ(steps[i]->positionY(), ys[i]) << i;
    }
    const std::vector<kite::Node*>& plants = runner->getVegetationLayer()->children();
    ASSERT_GE(plants.size(), 4u);
    EXPECT_EQ(plants[0]->contentSize().width, 100.0f);
    EXPECT_EQ(plants[1]->positionX(), 90.0f);
    // The plant keeps its drawn width of 260; the replacement 25 sets just the distance to the
    // next one, so wide plants overlap their neighbours.
    EXPECT_EQ(plants[1]->contentSize().width, 260.0f);
    EXPECT_EQ(plants[2]->positionX(), 90.0f + 25.0f - 3.0f);
    EXPECT_EQ(plants[2]->contentSize().width, 1.0f);
    // For width 1, b / 2 is 0 in whole numbers. The draw has to give 0 for a modulus of 0 instead
    // of dividing by it, so the next plant starts 1 further on, at 113.
    EXPECT_EQ(plants[3]->positionX(), 90.0f + 25.0f - 3.0f + 1.0f);
    EXPECT_EQ(runner->getGrassLayer()->childCount(), 2u);
    EXPECT_EQ(runner->getCloudLayer()->children()[1]->positionX(), QX_RunningCoolSceneCreator::kCloudWidth - 2.0f);

    // A layer 0 points high puts every step at y 0.
    runner->getStepLayer()->setContentSize(kite::Size(640, 0));
    runner->fillLayers();
    for (kite::Node* s : runner->getStepLayer()->children()) EXPECT_EQ(s->positionY(), 0.0f);
}

TEST_F(RunnerTest, RecyclingKeepsThePiecesAndPlacesTheNewOnesAtTheEnd) {
    QX_LayerRuningCool* runner = open();
    ASSERT_NE(runner, nullptr);
    const size_t pieces = runner->pieceCount();
    const size_t steps = runner->getStepLayer()->childCount();
    // Keeps the loop below from passing on an almost empty scene.
    ASSERT_GT(pieces, 6u);
    for (int i = 0; i < 1200; ++i) {  // 20 s: every layer turns over
        step();
        // Checked after each frame, so a piece removed in one frame and replaced in a later one
        // would show up.
        ASSERT_EQ(runner->pieceCount(), pieces) << i;
    }
    EXPECT_EQ(runner->getStepLayer()->childCount(), steps);
    // Grass and clouds stay seamless: each piece starts at the end of the one before.
    for (kite::Node* layer : {runner->getGrassLayer(), runner->getCloudLayer()}) {
        const std::vector<kite::Node*>& row = layer->children();
        const float overlap = layer == runner->getCloudLayer() ? 2.0f : 0.0f;
        // The children have to stay in left-to-right order, which means a recycled piece goes to
        // the end of the list as well as of the row. The tolerance absorbs rounding from moving
        // the pieces frame by frame.
        for (size_t i = 1; i < row.size(); ++i)
            EXPECT_NEAR(row[i]->positionX(), row[i - 1]->positionX() + row[i - 1]->contentSize().width - overlap, 0.01f);
    }
}

TEST_F(RunnerTest, LeavingInAutoModeGivesTheChatButtonBackAndACharacterBackInTheTreeStillRecovers) {
    QX_LayerRuningCool* runner = open();
    ASSERT_NE(runner, nullptr);
    // No frame runs before the window leaves. With no attempts left, the next one would end auto
    // mode and give the button back before the removal could.
    runner->onAotuFishingClicked(nullptr);  // VIP 0 reaches the level 0 of no reply
    ASSERT_TRUE(runner->isAuto());
    EXPECT_FALSE(QX_LayerChatMain::getChatMainWish(QX_LayerRuningCool::kKey));
    runner->removeFromParent(true);
    EXPECT_TRUE(QX_LayerChatMain::getChatMainWish(QX_LayerRuningCool::kKey));

    kite::RefPtr<QX_NodeRolePKQ> role(QX_NodeRolePKQ::create());
    ASSERT_TRUE(role);
    // Leaving and entering again must not cost the character its timers: the jump made afterwards
    // still has to recover within 1.2 s, past the usual 1.1 s. The reference in role keeps it
    // alive while it is out of the tree.
    scene()->addChild(role.get());
    role->removeFromParent(true);
    scene()->addChild(role.get());
    role->jump();
    EXPECT_FALSE(role->canJump());
    advance(1.2f);
    EXPECT_TRUE(role->canJump());
    role->removeFromParent(true);
}
