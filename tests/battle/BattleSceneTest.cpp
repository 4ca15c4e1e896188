// The battle scene's playback, skip and speed-up, the end by fight type, the
// result windows and the replay window. Battles are pushed over the test's
// scene, as a mode pushes them, so that leaving pops back to it.
#include <algorithm>
#include <functional>

#include "BattleFixture.h"
#include "GameTestHooks.h"
#include "LoopbackGameServer.h"
#include "QX_Audio.h"
#include "QX_ClientSocket.h"
#include "QX_DataPVPMgr.h"
#include "QX_LayerFriendFightResult.h"
#include "QX_LayerResultBoss.h"
#include "QX_LayerResultChangeCoin.h"
#include "QX_LayerResultChungGuan.h"
#include "QX_LayerResultCommonFight.h"
#include "QX_LayerResultPVPRanking.h"
#include "QX_LayerResultPve.h"
#include "QX_LayerResultRepLay.h"
#include "QX_LayerResultRoad.h"
#include "QX_LayerRoleLevelUp.h"
#include "QX_LayerTrainerTroveResult.h"
#include "QX_Message.h"
#include "QX_MessageBox4.h"
#include "QX_NodeReplayPetUnite.h"
#include "QX_NodeShow.h"
#include "QX_NodeSkillsRead.h"
#include "QX_RoleData.h"
#include "QX_SceneGame.h"
#include "QX_SceneRoleCreate.h"
#include "RewardTempleteValue.h"
#include "SocketHeartBit.h"
#include "WaitFor.h"
#include "kite/actions/CallAction.h"
#include "kite/actions/DelayAction.h"
#include "kite/actions/SequenceAction.h"
#include "kite/base/Log.h"
#include "kite/base/ObjectArray.h"
#include "kite/render/TtfLabel.h"
#include "kite/scene/Scheduler.h"
#include "kite/services/SettingsStore.h"
#include "kite/services/SoundPlayer.h"
#include "kite/ui/ControlButton.h"

namespace {

typedef LoopbackGameServer::Bytes Bytes;

// Sets level and VIP on the shared role. Deriving from QX_RoleData lets set() name m_Level, and
// the pointer to member it forms still belongs to the base class, so it can be applied to the
// singleton. No RoleLevel object is ever made.
struct RoleLevel : QX_RoleData {
    static void set(unsigned short level, unsigned char vip) {
        QX_RoleData* role = QX_RoleData::getInstance();
        role->*(&RoleLevel::m_Level) = level;
        role->setVipLevel(vip);
    }
};

// Builds a fighter with half its hp by default, 500 of 1000. Positive positions are the player's
// side and negative ones the opponent's. An id of 0 means position + 100, so slot 1 gets 101 and
// slot -1 gets 99 and the two sides do not collide.
p_fighter fighter(int8_t position, uint64_t hp = 500, uint64_t id = 0) {
    p_fighter f;
    f.id = id ? id : static_cast<uint64_t>(position + 100);
    f.typeId = 1001;
    f.position = position;
    f.hp = hp;
    f.hpMax = 1000;
    f.rank = 12;
    return f;
}

// Builds one step of a fight. hp is the change to the acting unit itself, not to the target:
// act(1, 3, -1, -100) takes 100 from the pet at slot 1. The action is looked up in the action
// table, so the fixture must have written that table first.
p_action act(int8_t unit, uint8_t id, int8_t target, int32_t hp, uint8_t flags = 0) {
    p_action a;
    a.unit = unit;
    a.actionId = id;
    a.action = QX_ActionData::getInstance()->getActionByID(id);
    a.targets[0] = target;
    a.hpChange = hp;
    a.flags = flags;
    return a;
}

// Finds the first direct child of type T or of a class derived from it, and answers null when
// there is none. Grandchildren are not searched.
template <class T>
T* childOf(kite::Node* n) {
    for (kite::Node* c : n->children())
        if (auto* t = dynamic_cast<T*>(c)) return t;
    return nullptr;
}

}  // namespace

class BattleSceneTest : public BattleTest {
protected:
    // The base fixture comes first because it makes the resource root the extra tables are written
    // to.
    void SetUp() override {
        BattleTest::SetUp();
        for (const char* table : {"config/actiontime.xml", "config/description/config.xml", "config/description/BGM.cb"})
            dirs_->writeResource(table, battletest::readFile(std::string(QX_TEST_FIXTURES "/config/") + table));
        // A failure here skips the test body, but TearDown still runs.
        ASSERT_TRUE(server.listening());
        QX_ClientSocket* socket = QX_ClientSocket::getInstance();
        // The heartbeat is paused so that stepping frames does not run it while a test looks at
        // what the server received.
        director()->scheduler()->pauseTarget(socket->getHeartBit());
        socket->setServerIP(server.host());
        socket->setServerPort(server.port());
        // Level 10 and VIP 0 lie below the limits for skipping (level 15 or VIP 7) and for
        // speeding up (VIP 2). A test that needs either raises them itself.
        RoleLevel::set(10, 0);
    }
    // Takes down what the test left, from the top. Battles still pushed are popped one at a time,
    // each with a frame to leave in, until the test's own scene remains. The client goes before
    // its server, and the wait for its I/O threads keeps one from running on into the next test.
    void TearDown() override {
        while (director()->sceneCount() > 1) {
            director()->popScene();
            step();
        }
        QX_ClientSocket::destroyInstance();
        server.stop();
        EXPECT_TRUE(qxtest::waitFor([] { return QX_ClientSocket::ioThreadCount() == 0; }));
        QX_Audio::destroy();
        BattleTest::TearDown();
    }

    // Makes the record a battle plays. The fight type decides how the battle ends and which window
    // it opens; the result is a win (1) unless told otherwise.
    static recvfight* record(std::vector<p_fighter> fighters, std::vector<p_action> actions, int type,
                             int8_t result = 1) {
        recvfight* r = recvfight::create();
        r->fighters = std::move(fighters);
        r->actions = std::move(actions);
        r->setFightType(type);
        r->result = result;
        return r;
    }
    // Pushes the scene and answers its battle layer once it runs.
    QX_SceneGame* push(kite::Scene* s) {
        // Taken before the push, so popped() refers to the scene under the latest battle. When a
        // test pushes a second battle over the first, that scene is the first battle.
        base_ = scene();
        director()->pushScene(s);
        // The pushed scene runs from the next frame on; before it there would be no running battle
        // to answer.
        step();
        return QX_SceneGame::runningBattle();
    }
    QX_SceneGame* push(recvfight* r) { return push(QX_SceneGame::scene(r)); }
    // Steps until the condition holds (at most `seconds` of frames).
    bool until(const std::function<bool()>& done, float seconds = 10) {
        // Counts frames at 60 a second, so 10 seconds are at most 600 steps, and doubled game
        // speed does not change the limit. The condition is tested before each step: if it already
        // holds, no frame passes.
        for (int i = 0; i < static_cast<int>(seconds * 60) && !done(); ++i) step();
        return done();
    }
    bool popped() const { return scene() == base_; }
    // Looks on the running scene, so it has to be called before the battle is popped. Without a
    // toast it answers a text that no expected message equals.
    std::string toastText() const {
        auto* toast = dynamic_cast<QX_MessageBox4*>(scene()->childByTag(QX_Message::kToastTag));
        return toast && toast->getTextLabel() ? toast->getTextLabel()->string() : std::string("(no toast)");
    }
    // The frame arrives over a socket, so this waits for its id before searching. The wait's
    // answer is not used: if the frame did not come, the search finds nothing and an empty frame
    // fails the comparison.
    Bytes frameOf(unsigned short id) {
        qxtest::waitFor([&] {
            for (unsigned short f : server.frameIds())
                if (f == id) return true;
            return false;
        });
        for (const LoopbackGameServer::Frame& f : server.frames())
            if (f.id == id) return f.bytes;
        return Bytes();
    }
    // A battle of the fight type, through the entry point its mode uses, that ends at once.
    static kite::Scene* sceneOfType(int type) {
        recvfight* r = record({fighter(1), fighter(-1)}, {}, type);
        if (type == 2) {
            // Type 2 needs a ranking block with a target set, and goes through the overload that
            // takes one.
            p_result_ranking* ranking = p_result_ranking::create();
            ranking->target = QX_DataPVPRank::create();
            return QX_SceneGame::scene(r, ranking, "");
        }
        if (type >= 11 && type <= 13) {
            SResultData* result = SResultData::create();
            // Types 11 and 12 put their own number into the result data. Type 13 puts 0, so that a
            // test can see the scene write 13 there.
            result->type = type == 13 ? 0 : type;
            return QX_SceneGame::sceneWithReward(r, result);
        }
        if (type == 9) return QX_SceneGame::sceneChangeCoin(r, 10, 20, "");
        return QX_SceneGame::scene(r, 30, 40);
    }
    // Finds the window the battle opened, by its z order and its base class together, and answers
    // null until it is there. Tests poll this to learn when the result shows.
    static kite::Node* resultOf(QX_SceneGame* layer) {
        for (kite::Node* c : layer->children())
            if (c->zOrder() == QX_SceneGame::kResultZ && dynamic_cast<QX_ResWindow*>(c)) return c;
        return nullptr;
    }

    LoopbackGameServer server;
    kite::Scene* base_ = nullptr;
};

// ---- Playback

TEST_F(BattleSceneTest, ARecordWithoutStepsEndsAfterTheStartStepsWithoutStart) {
    // Type 3 has no result window, so the battle closes by itself.
    QX_SceneGame* layer = push(record({fighter(1), fighter(-1)}, {}, 3));
    ASSERT_NE(layer, nullptr);
    // The skip button stays hidden until the start steps are done.
    EXPECT_FALSE(layer->getSkipNode()->isVisible());
    ASSERT_TRUE(until([&] { return layer->isOver(); }));
    EXPECT_TRUE(layer->isStarted());
    EXPECT_TRUE(layer->getSkipNode()->isVisible());
    EXPECT_EQ(layer->getTimelines()->lastCompletedSequenceName(), "ready") << "no \"start\"";
    // 0.98 s and then 0.05 s more close in on the 1.0 s wait from both sides: nothing at 0.98,
    // done by 1.03.
    advance(0.98f);
    EXPECT_FALSE(popped());
    advance(0.05f);
    step();
    EXPECT_TRUE(popped()) << "a type without a window closes after 1.0 s";
}

TEST_F(BattleSceneTest, AStoryStepPlaysItsPlotBeforeAnyFighterActs) {
    // Registers a plot for action 120: it lasts half a second, reports back through the selector
    // and removes itself.
    qxtest::GameTestHooks::addBattlePlot(120, [](kite::Object* target, kite::CallHandler selector) -> kite::Node* {
        kite::Node* plot = kite::Node::create();
        // The callback belongs to an action that the plot runs, so a strong reference to the plot
        // would form a cycle. With weak ones it also does nothing if the battle or the plot has
        // already gone.
        kite::WeakRef<kite::Object> t(target);
        kite::WeakRef<kite::Node> self(plot);
        plot->runAction(kite::SequenceAction::create({kite::DelayAction::create(0.5f), kite::CallAction::create([t, selector, self] {
                                                          // Reports back first and removes the plot last,
                                                          // because the removal may destroy the node whose
                                                          // action is running this.
                                                          if (kite::Object* o = t.get()) (o->*selector)();
                                                          if (kite::Node* n = self.get()) n->removeFromParent();
                                                      })}));
        return plot;
    });
    // Step 0 uses action 120, the number the plot was registered under, with unit 0, which is no
    // fighter. Step 1 is the first that moves a pet, so a null action on the pet at slot 1 means
    // the playback has not passed the plot.
    QX_SceneGame* layer = push(record({fighter(1), fighter(-1)}, {act(0, 120, 0, 0), act(1, 3, -1, -100)}, 2));
    QX_NodeShow* own = layer->getActorByPosition(1);
    ASSERT_TRUE(until([&] { return layer->getPlotHolder()->childCount() == 1; }));
    EXPECT_FLOAT_EQ(layer->getDelay(), QX_SceneGame::kPlotHold);
    EXPECT_EQ(own->getCurrentAction(), nullptr);
    ASSERT_TRUE(until([&] { return layer->getPlotHolder()->childCount() == 0; }));
    EXPECT_EQ(own->getCurrentAction(), nullptr) << "the plot first";
    EXPECT_TRUE(until([&] { return own->getCurrentAction() != nullptr; }, 1.0f)) << "then the fight";
    EXPECT_EQ(layer->getTimelines()->lastCompletedSequenceName(), "start");
    EXPECT_TRUE(layer->isTouchOn());
}

TEST_F(BattleSceneTest, TheEndFollowsTwoFramesAfterTheLastStepAndTheWindowASecondLater) {
    QX_SceneGame* layer = push(record({fighter(1), fighter(-1)}, {act(1, 3, -1, -100), act(-1, 1, 1, 0)}, 1));
    // On the layer, getCurrentAction() is the index of the next step, so 2 means both have been
    // played. On a fighter the method of the same name answers the running action.
    ASSERT_TRUE(until([&] { return layer->getCurrentAction() == 2; }));
    // After the last step there is no next type to look up a pause for, so the delay is 0 and the
    // end can follow by frames.
    EXPECT_FLOAT_EQ(layer->getDelay(), 0.0f);
    step();
    EXPECT_FALSE(layer->isOver());
    step();
    EXPECT_TRUE(layer->isOver());
    advance(0.98f);
    EXPECT_EQ(resultOf(layer), nullptr);
    advance(0.05f);
    EXPECT_NE(dynamic_cast<QX_LayerResultPve*>(resultOf(layer)), nullptr);
    EXPECT_EQ(layer->getTimelines()->lastCompletedSequenceName(), "start") << "\"start\" played once, not for ever";
    EXPECT_FALSE(layer->getTimelines()->isRunning());
}

TEST_F(BattleSceneTest, PausesComeFromTheTableAndASkippedUnitDoesNotStall) {
    QX_SceneGame* layer = push(record({fighter(1), fighter(-1)}, {act(1, 1, -1, 0), act(-1, 2, 1, 0)}, 2));
    // The pause depends on the type of the step just played and of the one to come. A type outside
    // the table gives 0 and must not read past its ends.
    EXPECT_FLOAT_EQ(layer->pauseBetween(1, 2), 1.0f);
    EXPECT_FLOAT_EQ(layer->pauseBetween(20, 1), 0.0f) << "outside the table";
    EXPECT_FLOAT_EQ(layer->pauseBetween(-1, 1), 0.0f);
    ASSERT_TRUE(until([&] { return layer->getCurrentAction() == 1; }));
    EXPECT_FLOAT_EQ(layer->getDelay(), 1.0f) << "type 1 then type 2";

    kite::LogCapture log;
    // Slot 3 is empty, so step 0 is logged and passed over. Step 1 must still run, or the battle
    // would never end.
    QX_SceneGame* other = push(record({fighter(1), fighter(-1)}, {act(3, 1, -1, -50), act(1, 3, -1, -100)}, 2));
    ASSERT_TRUE(until([&] { return other->isOver(); }));
    EXPECT_TRUE(log.has("battle: step 0 names unit 3, which has no fighter; skipped"));
    // The step names -1 as its target, but the loss falls on the acting pet: 500 - 100 = 400.
    EXPECT_EQ(other->getActorByPosition(1)->getFighter().hp, 400u) << "a step changes its own unit";
}

// ---- Armies

TEST_F(BattleSceneTest, ArmiesMusicAndBossDamage) {
    // The slots run from 1 to 6 and from -1 to -6. The roster therefore has one doubled slot (2,
    // with ids 7 and 8) and three positions with no slot: 0, 7 and -7.
    recvfight* r = record({fighter(1), fighter(2, 500, 7), fighter(2, 500, 8), fighter(0), fighter(7), fighter(-7),
                           fighter(-6, 700)},
                          {act(1, 3, -6, -300), act(-6, 3, 1, 900)}, 5);
    // With a 1 as its sixth character the tag makes the pet at -6 a boss, and it also selects the
    // boss music. The second record below has the same fight type but no tag and gets the ordinary
    // track.
    r->bossTag = "000001";
    // Opened before the push, because the bad positions are logged while the battle is set up.
    kite::LogCapture log;
    QX_SceneGame* layer = push(r);
    EXPECT_EQ(QX_Audio::getInstance()->currentMusic(), "sound/music_fight_boss.mp3");
    EXPECT_EQ(layer->getActorByPosition(2)->getFighter().id, 7u) << "the first of two at slot 2";
    EXPECT_TRUE(log.has("battle: position 0 has no slot"));
    EXPECT_TRUE(log.has("battle: position 7 has no slot"));
    EXPECT_TRUE(log.has("battle: position -7 has no slot"));
    EXPECT_TRUE(layer->getActorByPosition(-6)->getBoss());
    // Right after the push the value is the opponents' starting hp, here 700. Once the fight is
    // over it is that start minus what they have left.
    EXPECT_EQ(layer->getBossDamage(), 700u);
    ASSERT_TRUE(until([&] { return layer->isOver(); }));
    // The second step adds 900 to the boss, which puts it above its starting 700. The difference
    // is then below zero, and an unsigned subtraction would turn it into a huge number.
    EXPECT_EQ(layer->getBossDamage(), 0u) << "healed past the start: 0, not a wrap";

    RoleLevel::set(20, 0);
    QX_SceneGame* skipped = push(record({fighter(1), fighter(-1, 800), fighter(-2, 200)},
                                        {act(-1, 3, 1, -300), act(-2, 3, 1, -200, p_action::kFlagDeath)}, 5));
    EXPECT_EQ(QX_Audio::getInstance()->currentMusic(), "sound/music_fight.mp3");
    skipped->onMainMenuClick(nullptr);
    EXPECT_TRUE(skipped->isOver());
    // The opponents start with 800 + 200 = 1000 and end with 500 + 0, so the damage is 500. The
    // skip has to apply both remaining steps to reach it.
    EXPECT_EQ(skipped->getBossDamage(), 500u) << "the rest applied on a skip";
    EXPECT_TRUE(skipped->getActorByPosition(-2)->getActionMgr()->isDead());
}

// ---- Skip and speed-up

TEST_F(BattleSceneTest, WhoMaySkip) {
    // Each row is one rule or the edge of one. Type 1 goes by the earlier best score: 0 refuses
    // even at level 30, and 3 allows. Type 10 refuses even VIP 9. The type 2 rows need level 15 or
    // VIP 7: level 14 with VIP 6 just misses both, while either one alone is enough.
    struct Case {
        int type, vip, level, best;
        const char* toast;
    } cases[] = {{1, 0, 30, 0, "训练师, 当前战况不明, 不能跳过战斗."},
                 {1, 0, 30, 3, nullptr},
                 {2, 0, 15, 0, nullptr},
                 {10, 9, 30, 0, "训练师，无法跳过该战斗"},
                 {2, 6, 14, 0, "训练师15级或VIP7级以上才可以跳过战斗！"},
                 {2, 7, 1, 0, nullptr}};
    for (const Case& k : cases) {
        RoleLevel::set(static_cast<unsigned short>(k.level), static_cast<unsigned char>(k.vip));
        recvfight* r = record({fighter(1), fighter(-1)}, {act(1, 3, -1, -100)}, k.type);
        // Given to the types that do not look at it too, so that one entry point serves the whole
        // table.
        p_reward* block = p_reward::create();
        block->previousBestScore = k.best;
        QX_SceneGame* layer = push(QX_SceneGame::scene(r, block, 3, "", false));
        layer->onMainMenuClick(nullptr);
        // A row without a toast is one where the skip works, so the battle must be over exactly
        // then.
        EXPECT_EQ(layer->isOver(), k.toast == nullptr) << k.type << " " << k.vip << " " << k.level;
        if (k.toast) {
            EXPECT_EQ(toastText(), k.toast);
        }
        director()->popScene();
        step();
    }
}

TEST_F(BattleSceneTest, ASkipWhileABannerOrASpecialEffectHoldsAStepSettlesItFirst) {
    // A lost replay: the player's only pet spends its anger on a step that kills it.
    RoleLevel::set(20, 0);
    struct Case {
        const char* name;
        uint16_t type;  // 1230 has the must-kill skill
        uint8_t step;   // template 2 plays its special effect every time
    } cases[] = {{"banner", 1230, 3}, {"special effect", 1001, 2}};
    for (const Case& k : cases) {
        p_fighter own = fighter(1);
        own.typeId = k.type;
        // A full 100 sp, spent by the step's change of -100, is what lets the pet with the
        // must-kill skill show its banner.
        own.sp = 100;
        p_action dies = act(1, k.step, -1, -500, p_action::kFlagDeath);
        dies.spChange = -100;
        QX_SceneGame* layer = push(QX_SceneGame::scene(record({own, fighter(-1)}, {dies}, 7, 0), "a", "b", 1ull, 0, 1));
        QX_NodeShow* pet = layer->getActorByPosition(1);
        // The two cases hold the step in different ways: the first puts up a banner node, the
        // second pauses the playback. Either one means the step has begun but its changes have not
        // been applied.
        ASSERT_TRUE(until([&] { return childOf<QX_NodeSkillsRead>(layer) != nullptr || layer->isPlaybackPaused(); }))
            << k.name;
        ASSERT_EQ(pet->getFighter().hp, 500u) << k.name << ": the step waits";
        layer->onMainMenuClick(nullptr);
        EXPECT_TRUE(layer->isOver()) << k.name;
        // 500 - 500 = 0. The skip must apply the held step, or the pet would be alive in a fight
        // the record counts as lost.
        EXPECT_EQ(pet->getFighter().hp, 0u) << k.name << ": the step in flight is applied by the skip";
        EXPECT_TRUE(pet->getActionMgr()->isDead()) << k.name;
        EXPECT_EQ(childOf<QX_NodeSkillsRead>(layer), nullptr) << k.name;
        ASSERT_TRUE(until([&] { return resultOf(layer) != nullptr; }, 1.5f)) << k.name;
        auto* replay = dynamic_cast<QX_LayerResultRepLay*>(resultOf(layer));
        ASSERT_NE(replay, nullptr) << k.name;
        EXPECT_TRUE(replay->getFailedNode()->isVisible()) << k.name;
        EXPECT_FALSE(replay->getSuccessNode()->isVisible()) << k.name;
        // Past the banner's and the effect's own ends: nothing plays again and touch stays off.
        advance(2.0f);
        EXPECT_EQ(pet->getFighter().hp, 0u) << k.name;
        EXPECT_FALSE(layer->isTouchOn()) << k.name;
        EXPECT_FALSE(layer->isTouchEnabled()) << k.name;
        // With touch off, a tap must not reach the battle, where it would leave the fight and take
        // the result window with it.
        tap(kite::Point(600, 900));
        step();
        EXPECT_FALSE(popped()) << k.name << ": a tap leaves the result window";
        EXPECT_EQ(resultOf(layer), replay) << k.name;
        director()->popScene();
        step();
    }
}

TEST_F(BattleSceneTest, SpeedUpRunsTheFightAtDoubleSpeedUntilTheResult) {
    kite::Scheduler* scheduler = director()->scheduler();
    RoleLevel::set(20, 1);
    QX_SceneGame* slow = push(record({fighter(1), fighter(-1)}, {act(1, 3, -1, -100)}, 2));
    // VIP 1 is one short of the limit, so the press shows the toast and the speed stays as it was.
    slow->onSpeedUpClick(nullptr);
    EXPECT_EQ(toastText(), "主人, 充值成为VIP2就可以加速战斗哦~~~");
    EXPECT_FLOAT_EQ(scheduler->timeScale(), 1.0f);

    RoleLevel::set(20, 2);
    slow->onSpeedUpClick(nullptr);
    EXPECT_FLOAT_EQ(scheduler->timeScale(), 2.0f);
    EXPECT_TRUE(slow->isSpeedUpShown());
    // The choice is changed in memory and not yet saved. It stays on after this battle, which is
    // why the later one is fast from the start.
    EXPECT_TRUE(kite::SettingsStore::getInstance()->isDirty()) << "flipped, not flushed";
    director()->popScene();
    step();
    EXPECT_FLOAT_EQ(scheduler->timeScale(), 1.0f) << "leaving the stage";

    // A layer never shown leaves the speed alone; one that enters runs fast until its window.
    QX_SceneGame* dropped = QX_SceneGame::create(record({fighter(1)}, {}, 2));
    EXPECT_TRUE(dropped != nullptr);
    EXPECT_FLOAT_EQ(scheduler->timeScale(), 1.0f);
    int frames = 0;
    QX_SceneGame* fast = push(record({fighter(1), fighter(-1)}, {act(1, 1, -1, 0), act(-1, 2, 1, 0)}, 6));
    EXPECT_FLOAT_EQ(scheduler->timeScale(), 2.0f);
    // The cap keeps a fight that never ends from hanging the test.
    while (!fast->isOver() && frames < 600) {
        step();
        ++frames;
    }
    int slowFrames = 0;
    // Turns the stored choice off, so the same fight can be timed at normal speed.
    kite::SettingsStore::getInstance()->setBoolForKey("speedup0", false);
    QX_SceneGame* normal = push(record({fighter(1), fighter(-1)}, {act(1, 1, -1, 0), act(-1, 2, 1, 0)}, 6));
    EXPECT_FLOAT_EQ(scheduler->timeScale(), 1.0f);
    while (!normal->isOver() && slowFrames < 600) {
        step();
        ++slowFrames;
    }
    // A step is one real frame, and at double speed it moves the fight twice as far, so twice the
    // fast count should match the slow one. The margin of 4 allows for pauses ending on whole
    // frames.
    EXPECT_NEAR(frames * 2, slowFrames, 4) << "half the frames";
    advance(1.05f);
    EXPECT_NE(resultOf(normal), nullptr);
    EXPECT_FLOAT_EQ(scheduler->timeScale(), 1.0f);
}

// ---- Ends

TEST_F(BattleSceneTest, EachTypeEndsInItsWindow) {
    // Pairs each fight type with a test for its window. dynamic_cast also accepts derived classes,
    // so types 1 and 6 rule out the more special windows that would otherwise pass as theirs. Type
    // 3 is absent because it opens none.
    struct Case {
        int type;
        std::function<bool(kite::Node*)> is;
    } cases[] = {
        {1, [](kite::Node* n) { return dynamic_cast<QX_LayerResultPve*>(n) && !dynamic_cast<QX_LayerResultChungGuan*>(n); }},
        {2, [](kite::Node* n) { return dynamic_cast<QX_LayerResultPVPRanking*>(n) != nullptr; }},
        {4, [](kite::Node* n) { return dynamic_cast<QX_LayerResultBoss*>(n) != nullptr; }},
        {5, [](kite::Node* n) { return dynamic_cast<QX_LayerResultBoss*>(n) != nullptr; }},
        {6, [](kite::Node* n) { return dynamic_cast<QX_LayerResultChungGuan*>(n) && !dynamic_cast<QX_LayerResultRoad*>(n); }},
        {7, [](kite::Node* n) { return dynamic_cast<QX_LayerResultRepLay*>(n) != nullptr; }},
        {9, [](kite::Node* n) { return dynamic_cast<QX_LayerResultChangeCoin*>(n) != nullptr; }},
        {11, [](kite::Node* n) { return dynamic_cast<QX_LayerResultCommonFight*>(n) != nullptr; }},
        {12, [](kite::Node* n) { return dynamic_cast<QX_LayerResultRoad*>(n) != nullptr; }},
        {13, [](kite::Node* n) { return dynamic_cast<QX_LayerResultCommonFight*>(n) != nullptr; }},
        {14, [](kite::Node* n) { return dynamic_cast<QX_LayerResultBoss*>(n) != nullptr; }},
        {15, [](kite::Node* n) { return dynamic_cast<QX_LayerTrainerTroveResult*>(n) != nullptr; }},
        {16, [](kite::Node* n) { return dynamic_cast<QX_LayerFriendFightResult*>(n) != nullptr; }},
    };
    for (const Case& k : cases) {
        QX_SceneGame* layer = push(sceneOfType(k.type));
        ASSERT_TRUE(until([&] { return resultOf(layer) != nullptr; })) << k.type;
        kite::Node* window = resultOf(layer);
        EXPECT_TRUE(window && k.is(window)) << k.type;
        // The flag does not come with the window: it is set about two seconds later, and some
        // types take no closing tap until then.
        EXPECT_FALSE(layer->getIsDelayOver());
        advance(2.05f);
        EXPECT_TRUE(layer->getIsDelayOver()) << k.type;
        if (k.type == 13) {
            // The data went in with type 0, so the 13 was written by the scene.
            EXPECT_EQ(layer->getResultData()->type, 13);
        }
        if (k.type == 9) {
            auto* coin = dynamic_cast<QX_LayerResultChangeCoin*>(window);
            // The scene was made with 10 and 20; the second number is the one shown as the coins
            // added.
            EXPECT_EQ(std::string(coin->getAddCoinLabel()->string()), "20");
        }
        director()->popScene();
        step();
    }
}

TEST_F(BattleSceneTest, TheDemoFightEndsInRoleCreationAndATapAfterTheEndCloses) {
    QX_SceneGame* demo = push(record({fighter(1), fighter(-1)}, {act(1, 3, -1, -100)}, recvfight::kDemoFightType));
    // The demo fight cannot be skipped, so the press must leave it running to its own end.
    demo->onMainMenuClick(nullptr);
    EXPECT_FALSE(demo->isOver());
    // Accepts role creation either as the running scene itself or as a child of it.
    ASSERT_TRUE(until([&] { return dynamic_cast<QX_SceneRoleCreate*>(scene()) != nullptr || childOf<QX_SceneRoleCreate>(scene()); }));
    EXPECT_FALSE(kite::SoundPlayer::getInstance()->isBackgroundMusicPlaying());

    // Types 4, 5 and 6 wait for the delay-over flag before a tap closes; others close at once.
    for (int type : {5, 2}) {
        QX_SceneGame* layer = push(record({fighter(1), fighter(-1)}, {}, type));
        ASSERT_TRUE(until([&] { return layer->isOver(); }));
        layer->setTouch(true);  // as a special effect ending after the skip does
        tap(kite::Point(320, 480));
        step();
        // The same early tap closes type 2 and leaves type 5 standing.
        EXPECT_EQ(popped(), type == 2) << type;
        if (type == 5) {
            // Covers the second before the window and the two seconds until the flag is set, after
            // which a tap closes type 5 too.
            advance(3.1f);
            tap(kite::Point(320, 480));
            step();
            EXPECT_TRUE(popped());
        }
    }
}

// ---- Result windows

TEST_F(BattleSceneTest, TheChapterWindowLevelsStarsAndWaysHome) {
    RoleLevel::set(12, 0);
    // The role is at level 12. Coming from 11 opens one level-up window, and coming from 12 opens
    // none. Two stars hide the third star, while 0 stars leave it visible.
    struct Case {
        int previousLevel;
        int8_t stars;
        int levelUps;
        bool shown3;
    } cases[] = {{11, 2, 1, false}, {12, 0, 0, true}};
    for (const Case& k : cases) {
        p_reward* block = p_reward::create();
        block->previousLevel = static_cast<int16_t>(k.previousLevel);
        block->stars = k.stars;
        block->experience = 120;
        p_item_view drop;
        drop.templateId = 1001;
        drop.count = 2;
        block->views = {drop};
        QX_SceneGame* layer = push(QX_SceneGame::scene(record({fighter(1)}, {}, 1), block, 3, "", false));
        // Calling delayOver directly opens the result window at once, without playing the battle
        // out. The tests below use the same short cut.
        layer->delayOver(0);
        auto* pve = dynamic_cast<QX_LayerResultPve*>(resultOf(layer));
        ASSERT_NE(pve, nullptr);
        int ups = 0;
        // The level-up window hangs on the scene, not on the battle layer. Each match adds 1.
        for (kite::Node* c : scene()->children()) ups += dynamic_cast<QX_LayerRoleLevelUp*>(c) != nullptr;
        EXPECT_EQ(ups, k.levelUps);
        EXPECT_EQ(pve->star(3)->isVisible(), k.shown3);
        EXPECT_TRUE(pve->star(2)->isVisible());
        EXPECT_EQ(std::string(pve->getExpLabel()->string()), "+120");
        EXPECT_TRUE(pve->hasDrops());
        // Two buttons are pressed in the same frame. The first press pops the battle, and the
        // second must not pop the test's own scene as well; the count of 1 shows that it did not.
        pve->onClick1(nullptr);
        pve->onBackClick(nullptr);
        EXPECT_EQ(QX_RoleData::getInstance()->getWillShowLayer(), 9);
        EXPECT_EQ(director()->sceneCount(), 1u) << "two presses, one pop";
        step();
        EXPECT_TRUE(popped());
    }
    // A null reward block is allowed: the window still opens and its buttons still work.
    QX_SceneGame* layer = push(QX_SceneGame::scene(record({fighter(1)}, {}, 1), nullptr, 0, "", true));
    layer->delayOver(0);
    dynamic_cast<QX_LayerResultPve*>(resultOf(layer))->onClick4(nullptr);
    EXPECT_EQ(QX_RoleData::getInstance()->getWillShowLayer(), 3);
}

TEST_F(BattleSceneTest, RoadBossRuleAndArenaWindows) {
    SResultData* road = SResultData::create();
    road->rewards = kite::ObjectArray::create();
    // Two of the ids are shown as totals rather than as drops: 30007 with 70 fills the coin label,
    // and 30006 with 9 fills the experience label.
    for (unsigned short id : {30007, 1001, 30006}) {
        RewardTempleteValue* v = RewardTempleteValue::create();
        v->setType(1);
        v->setValueID(id);
        v->setNumber(id == 30007 ? 70 : 9);
        road->rewards->addObject(v);
    }
    QX_LayerResultRoad* roadWindow = QX_LayerResultRoad::create(record({fighter(1)}, {}, 12), road);
    EXPECT_EQ(std::string(roadWindow->getCoinLabel()->string()), "+70");
    EXPECT_EQ(std::string(roadWindow->getExpLabel()->string()), "+9");
    // The two totals have been taken out of the caller's own array, 3 - 2 = 1, so what remains is
    // the real drop. The same data would not give a second window these totals.
    EXPECT_EQ(road->rewards->count(), 1u);
    EXPECT_TRUE(roadWindow->hasDrops());

    // A lost world boss leaves 2.0 s after its timeline with "autoworldboss" on; a won one waits.
    kite::SettingsStore::getInstance()->setBoolForKey("autoworldboss", true);
    // 0 is a lost fight and 1 a won one.
    for (char result : {0, 1}) {
        QX_SceneGame* layer = push(QX_SceneGame::scene(record({fighter(1)}, {}, 5, result), 1, 2));
        layer->delayOver(0);
        auto* boss = dynamic_cast<QX_LayerResultBoss*>(resultOf(layer));
        ASSERT_NE(boss, nullptr);
        // One second for the timeline and 1.9 of the 2.0 s wait: just before the window leaves.
        // The 0.2 s that follow go past it.
        advance(1.0f + 1.9f);
        EXPECT_FALSE(popped());
        advance(0.2f);
        step();
        EXPECT_EQ(popped(), result == 0) << int(result);
        // The won battle stays open, so it has to be popped here before the next part of the test.
        if (!popped()) {
            director()->popScene();
            step();
        }
    }
    // The number is above 4294967295, the largest 32-bit value, so a narrower type on the way to
    // the label would change it.
    QX_LayerResultBoss* big = QX_LayerResultBoss::create(1, 2, 1, 5000000000ull, 14);
    EXPECT_EQ(std::string(big->label("m_pAttack")->string()), "5000000000");

    SResultData* rule = SResultData::create();
    rule->type = 11;
    rule->firstNumber = 300;
    rule->secondNumber = 290;
    // The data is not marked as won yet, so the label shows 0 although the second number is 290.
    QX_LayerResultCommonFight* lost = QX_LayerResultCommonFight::create(rule);
    EXPECT_EQ(std::string(lost->label(1)->string()), "0");
    rule->win = 1;
    QX_LayerResultCommonFight* won = QX_LayerResultCommonFight::create(rule);
    EXPECT_EQ(std::string(won->label(1)->string()), "290");
    // The second label is the difference of the two numbers: 300 - 290 = 10.
    EXPECT_EQ(std::string(won->label(2)->string()), "10");
    rule->opponentRoleId = static_cast<unsigned int>(QX_RoleData::getInstance()->getUID());
    won->onCompareClicked(nullptr, 0);
    EXPECT_EQ(scene()->childByTag(QX_Message::kPopupTag), nullptr) << "the player's own team: nothing";

    p_result_ranking* ranking = p_result_ranking::create();
    ranking->win = 1;
    ranking->target = QX_DataPVPRank::create();
    ranking->target->setRoleID(77);
    ranking->target->setRoleRank(10);
    ranking->newRank = 10;
    ranking->oldRank = 25;
    ranking->gain = 40;
    QX_SceneGame* layer = push(QX_SceneGame::scene(record({fighter(1)}, {}, 2), ranking, ""));
    layer->delayOver(0);
    auto* arena = dynamic_cast<QX_LayerResultPVPRanking*>(resultOf(layer));
    // A lower rank number is better, so the gain is old minus new: 25 - 10 = 15.
    EXPECT_EQ(std::string(arena->getRankUpLabel()->string()), "15");
    // Fight and back are pressed in turn. The request to fight role 77 must outlast the second
    // press, and the battle must be left just once.
    arena->onFightClicked(nullptr, 0);
    arena->onBackClicked(nullptr, 0);
    EXPECT_TRUE(QX_DataPVPMgr::getInstance()->getGoFight());
    EXPECT_EQ(QX_DataPVPMgr::getInstance()->getFightRoleID(), 77u);
    EXPECT_EQ(director()->sceneCount(), 1u);
}

// A result window kept past its battle, pressed while another battle runs: the
// other battle stays, and the press logs one line.
TEST_F(BattleSceneTest, AResultWindowKeptPastItsBattleLeavesNoOtherBattle) {
    const std::string gone = "result window: the battle it was made for is gone; nothing to leave";
    // Each row presses a button that leaves the battle, a different handler for each window class,
    // since each has to check for itself that its battle is still there.
    struct Case {
        int type;
        std::function<void(kite::Node*)> press;
    } cases[] = {
        {1, [](kite::Node* w) { dynamic_cast<QX_LayerResultPve*>(w)->onBackClick(nullptr); }},
        {2, [](kite::Node* w) { dynamic_cast<QX_LayerResultPVPRanking*>(w)->onBackClicked(nullptr, 0); }},
        {5, [](kite::Node* w) { dynamic_cast<QX_LayerResultBoss*>(w)->onBackClick(nullptr); }},
        {6, [](kite::Node* w) { dynamic_cast<QX_LayerResultChungGuan*>(w)->onClick3(nullptr); }},
        {7, [](kite::Node* w) { dynamic_cast<QX_LayerResultRepLay*>(w)->onBackClicked(nullptr, 0); }},
        {9, [](kite::Node* w) { dynamic_cast<QX_LayerResultChangeCoin*>(w)->onBackClicked(nullptr, 0); }},
        {11, [](kite::Node* w) { dynamic_cast<QX_LayerResultCommonFight*>(w)->onPowerUpClicked(nullptr, 0); }},
        {12, [](kite::Node* w) { dynamic_cast<QX_LayerResultRoad*>(w)->onClick1(nullptr); }},
        {15, [](kite::Node* w) { dynamic_cast<QX_LayerTrainerTroveResult*>(w)->onBackClick(nullptr); }},
        {16, [](kite::Node* w) { dynamic_cast<QX_LayerFriendFightResult*>(w)->onBackClicked(nullptr, 0); }},
    };
    for (const Case& k : cases) {
        QX_SceneGame* first = push(sceneOfType(k.type));
        first->delayOver(0);
        // Holds the window after its scene is gone, as a late callback might.
        kite::RefPtr<kite::Node> kept(resultOf(first));
        ASSERT_TRUE(kept) << k.type;
        kite::WeakRef<QX_SceneGame> firstBattle(first);
        director()->popScene();
        step();
        // The test needs the first battle to be really destroyed. If the kept window held it
        // alive, the press below would prove nothing.
        ASSERT_FALSE(firstBattle.alive()) << k.type;
        QX_SceneGame* second = push(record({fighter(1), fighter(-1)}, {}, 1));
        ASSERT_NE(second, nullptr);
        // Opened after the second battle is up, so the lines it holds come from the press and the
        // frame after it.
        kite::LogCapture log;
        k.press(kept.get());
        step();
        EXPECT_EQ(QX_SceneGame::runningBattle(), second) << k.type << ": the other battle stays";
        const std::vector<std::string> lines = log.texts();
        EXPECT_EQ(std::count(lines.begin(), lines.end(), gone), 1) << k.type;
        director()->popScene();
        step();
    }
}

// ---- Replays

TEST_F(BattleSceneTest, TheReplayWindowListsBothTeamsWithoutGaps) {
    // The player's three pets sit in slots 1, 3 and 6 with no hp left, and one opponent is still
    // alive. The first name belongs to the opponent and the second to the player.
    QX_SceneGame* layer = push(QX_SceneGame::scene(
        record({fighter(1, 0), fighter(3, 0), fighter(6, 0), fighter(-2, 10)}, {}, 7), "对手", "训练师", 5ull, 4, 1));
    layer->delayOver(0);
    auto* replay = dynamic_cast<QX_LayerResultRepLay*>(resultOf(layer));
    ASSERT_NE(replay, nullptr);
    EXPECT_EQ(replay->getList(true)->childCount(), 3u);
    EXPECT_EQ(replay->getList(false)->childCount(), 1u);
    std::vector<float> ys;
    for (kite::Node* row : replay->getList(true)->children()) ys.push_back(row->position().y);
    const float h = replay->getList(true)->contentSize().height;
    // Row i lies at (0.5 - i) * h, counted by its place in the list and not by its slot, so the
    // pets at 3 and 6 follow directly as the second and third rows.
    EXPECT_EQ(ys, (std::vector<float>{0.5f * h, -0.5f * h, -1.5f * h}));
    // The record's result is left at its default of 1, so the failed mark here comes from the
    // player's pets all having 0 hp.
    EXPECT_TRUE(replay->getFailedNode()->isVisible()) << "wiped out";
    EXPECT_FALSE(replay->getSuccessNode()->isVisible());
    EXPECT_EQ(std::string(replay->getName(true)->string()), "训练师");
    EXPECT_EQ(std::string(replay->getName(false)->string()), "对手");
    auto* row = dynamic_cast<QX_NodeReplayPetUnite*>(replay->getList(true)->children()[0]);
    EXPECT_TRUE(row->getDeadMark()->isVisible());
    replay->onReplayClicked(nullptr, 0);  // kind 1: only the pop
    step();
    EXPECT_TRUE(popped());
}

TEST_F(BattleSceneTest, ReplayKindsAskAgain) {
    // 12345 is 0x3039, written as 64 bits with the high byte first.
    const Bytes uid = {0, 0, 0, 0, 0, 0, 0x30, 0x39};
    QX_SceneGame* mail = push(QX_SceneGame::scene(record({fighter(1)}, {}, 7), "a", "b", 12345ull, 4, 0));
    mail->rePlay();
    // The first two bytes give the length of the whole frame, themselves included: 5 + 8 + 1 = 14,
    // or 0x0E. The last two, 2D 00, are the message id 11520.
    Bytes expected = {0x00, 0x0E, 0x00, 0x2D, 0x00};
    expected.insert(expected.end(), uid.begin(), uid.end());
    // The number that was passed after the uid when the scene was made.
    expected.push_back(4);
    EXPECT_EQ(frameOf(11520), expected);
    step();
    EXPECT_TRUE(popped());

    // Without a callback kind 255 only pops (logged); with one it calls it, the layer gone or not.
    kite::LogCapture log;
    QX_SceneGame* none = push(QX_SceneGame::scene(record({fighter(1)}, {}, 7), "a", "b", 1ull, 0, 255));
    none->rePlay();
    EXPECT_TRUE(log.has("battle: replay kind 255 has no callback to play the fight again"));
    step();
    struct Target : kite::Object {
        void again() { ++calls; }
        int calls = 0;
    };
    kite::RefPtr<Target> target(new Target());
    // The RefPtr took a reference of its own, so the one from new is given back here and the
    // pointer becomes the only owner.
    target->release();
    recvfight* r = record({fighter(1)}, {}, 7);
    r->setReplayCallback(target.get(), KITE_CALL(Target::again));
    QX_SceneGame* called = push(QX_SceneGame::scene(r, "a", "b", 1ull, 0, 255));
    called->delayOver(0);
    dynamic_cast<QX_LayerResultRepLay*>(resultOf(called))->onReplayClicked(nullptr, 0);
    // One press makes one call, and the battle is popped as well.
    EXPECT_EQ(target->calls, 1);
    step();
    EXPECT_TRUE(popped());
}
