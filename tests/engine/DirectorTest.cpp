// The director: the order inside a frame step, scene changes with their enter
// and exit order, the release of outgoing scenes, calls posted from other
// threads, resume marks, and the stopped frame loop.
#include "kite/scene/Director.h"

#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <thread>
#include <vector>

#include "EngineFixture.h"
#include "kite/actions/CallAction.h"
#include "kite/base/Log.h"
#include "kite/scene/ResumeMark.h"
#include "kite/scene/Scene.h"

namespace {

// Events in the order they happened. Tests compare the whole list, so an extra, missing or
// misplaced event fails as well.
typedef std::vector<std::string> Trail;

// Writes name:event lines to a trail shared with the other objects of a test, which makes the
// order between scenes visible. The trail is a plain pointer and must outlive the scene, because
// the destructor writes to it too.
class RecScene : public kite::Scene {
public:
    static RecScene* make(Trail* trail, const std::string& name) {
        RecScene* s = new RecScene();
        s->trail_ = trail;
        s->name_ = name;
        s->init();
        s->autorelease();
        return s;
    }
    const std::string& name() const { return name_; }
    ~RecScene() override {
        if (trail_) trail_->push_back(name_ + ":freed");
    }
    void onEnter() override {
        // The line goes in before the base class runs, so it comes ahead of anything the base hook
        // sets off. The other hooks do the same.
        trail_->push_back(name_ + ":enter");
        Scene::onEnter();
    }
    void onEnterFinished() override {
        trail_->push_back(name_ + ":entered");
        Scene::onEnterFinished();
    }
    void onExit() override {
        trail_->push_back(name_ + ":exit");
        Scene::onExit();
    }
    void onCleanup() override {
        trail_->push_back(name_ + ":cleanup");
        Scene::onCleanup();
    }

private:
    Trail* trail_ = nullptr;
    std::string name_;
};

// A target for scheduled ticks, call actions and posted calls that leaves a line for each, and one
// more when it is freed. It starts with the reference from new, so the test that makes it has to
// release it or hand it to the pool.
class Marker : public kite::Object {
public:
    Marker(Trail* t, std::string name) : trail(t), name(std::move(name)) {}
    ~Marker() override {
        if (trail) trail->push_back(name + ":freed");
    }
    void tick(float) { trail->push_back("tick"); }
    void call() { trail->push_back("action"); }
    void take(kite::Object* arg) { trail->push_back(arg ? "took" : "took null"); }
    Trail* trail;
    std::string name;
};

class DirectorTest : public qxtest::FramePumpTest {
protected:
    void SetUp() override {
        FramePumpTest::SetUp();
        setLeakCheck(true);
    }
    // Replaces the fixture's scene by a recording root, at once.
    RecScene* startWith(const std::string& name) {
        // The fixture's scene has to go first, since the new one is run as the first scene.
        // Draining the pool then leaves the stack as the scene's holder, and clearing the trail
        // drops the lines of its own enter.
        director()->endScenes();
        RecScene* s = RecScene::make(&trail, name);
        director()->runFirstScene(s);
        kite::AutoreleasePool::drain();
        trail.clear();
        return s;
    }
    Trail trail;
};

// One event is prepared for each part of a step: a scene change, a posted call, a scheduled tick,
// an action and a pooled object. The trail shows that the scene change comes first, so B is
// already running when its action is due. The outgoing scene is freed last, after the pool has
// been drained.
TEST_F(DirectorTest, OneStepRunsItsPartsInTheDocumentedOrder) {
    startWith("A");
    RecScene* b = RecScene::make(&trail, "B");
    Marker* m = new Marker(&trail, "marker");
    director()->replaceScene(b);
    director()->post([this] { trail.push_back("posted"); });
    director()->scheduler()->scheduleOnce(m, KITE_TICK(Marker::tick), 0.0f);
    b->runAction(kite::CallAction::create(m, KITE_CALL(Marker::call)));
    // The pool holds the one reference to this object, so its freed line marks the moment of the
    // drain.
    kite::Object* pooled = new Marker(&trail, "pooled");
    pooled->autorelease();
    EXPECT_TRUE(trail.empty());
    step();
    EXPECT_EQ(trail, (Trail{"A:exit", "A:cleanup", "B:enter", "B:entered", "posted", "tick", "action", "pooled:freed",
                            "A:freed"}));
    // The test's own reference kept m alive through the step, which is why the trail has no line
    // for its end.
    m->release();
}

TEST_F(DirectorTest, RunFirstSceneTakesEffectAtOnce) {
    director()->endScenes();
    EXPECT_EQ(director()->runningScene(), nullptr);
    RecScene* a = RecScene::make(&trail, "A");
    director()->runFirstScene(a);
    EXPECT_EQ(director()->runningScene(), a);
    EXPECT_TRUE(a->isRunning());
    // No step has run: both enter hooks are called from inside runFirstScene.
    EXPECT_EQ(trail, (Trail{"A:enter", "A:entered"}));
    EXPECT_FALSE(director()->hasPendingSceneChange());
}

struct SceneCase {
    const char* name;
    std::function<void(kite::Director*, Trail*)> change;  // starting from root "A" running
    Trail trail;                                           // of the step that applies it
    const char* runningAfter;
    size_t stackAfter;
};

TEST_F(DirectorTest, SceneChangesApplyAtTheNextStepWithTheirHooks) {
    // A scene that was running gets exit before cleanup, while one that never entered, such as B
    // in the last two cases, gets cleanup alone. A covered scene gets exit without cleanup, as it
    // stays on the stack. Outgoing scenes are held until the end of the step, so the freed lines
    // come last.
    const SceneCase cases[] = {
        {"replace", [](kite::Director* d, Trail* t) { d->replaceScene(RecScene::make(t, "B")); },
         {"A:exit", "A:cleanup", "B:enter", "B:entered", "A:freed"}, "B", 1},
        {"push keeps the covered scene", [](kite::Director* d, Trail* t) { d->pushScene(RecScene::make(t, "B")); },
         {"A:exit", "B:enter", "B:entered"}, "B", 2},
        {"push then pop before a step changes nothing visible",
         [](kite::Director* d, Trail* t) {
             d->pushScene(RecScene::make(t, "B"));
             d->popScene();
         },
         {"B:cleanup", "B:freed"}, "A", 1},
        {"two replaces: only the last enters",
         [](kite::Director* d, Trail* t) {
             d->replaceScene(RecScene::make(t, "B"));
             d->replaceScene(RecScene::make(t, "C"));
         },
         {"A:exit", "A:cleanup", "B:cleanup", "C:enter", "C:entered", "A:freed", "B:freed"}, "C", 1},
    };
    for (const SceneCase& c : cases) {
        SCOPED_TRACE(c.name);
        kite::Scene* a = startWith("A");
        c.change(director(), &trail);
        kite::AutoreleasePool::drain();  // the new scenes live in the stack only
        EXPECT_EQ(director()->runningScene(), a) << "nothing changes before the step";
        // Cleared just before the step, so the expected trail holds what the step itself does and
        // nothing from asking for the change.
        trail.clear();
        step();
        EXPECT_EQ(trail, c.trail);
        auto* running = dynamic_cast<RecScene*>(director()->runningScene());
        ASSERT_NE(running, nullptr);
        EXPECT_EQ(running->name(), c.runningAfter);
        EXPECT_TRUE(running->isRunning());
        EXPECT_EQ(director()->sceneCount(), c.stackAfter);
        // Ending the scenes here writes hook lines of its own, which are cleared before the next
        // case.
        director()->endScenes();
        trail.clear();
    }
}

TEST_F(DirectorTest, PopRevealsTheCoveredSceneAndReleasesThePoppedOneAfterTheFrame) {
    RecScene* a = startWith("A");
    // Weak, so that the stack and not the test decides how long B lives.
    kite::WeakRef<RecScene> b = RecScene::make(&trail, "B");
    director()->pushScene(b.get());
    step();
    trail.clear();

    // The popped scene is still alive for the whole frame that applies the pop.
    bool aliveInTick = false;
    director()->popScene();
    // The pop is only noted so far; B goes on running until the next step applies it.
    EXPECT_EQ(director()->runningScene(), b.get());
    struct Probe : kite::Object {
        kite::WeakRef<RecScene>* watched;
        bool* seen;
        void tick(float) { *seen = watched->alive(); }
    };
    kite::RefPtr<Probe> probe = kite::RefPtr<Probe>::adopt(new Probe());
    probe->watched = &b;
    probe->seen = &aliveInTick;
    // Ticks run after the scene change within a step, so this probe looks at B when it has already
    // been popped. It writes its finding to a local of the test.
    director()->scheduler()->scheduleOnce(probe.get(), KITE_TICK(Probe::tick), 0.0f);
    step();
    EXPECT_TRUE(aliveInTick);
    EXPECT_FALSE(b.alive());
    EXPECT_EQ(trail, (Trail{"B:exit", "B:cleanup", "A:enter", "A:entered", "B:freed"}));
    EXPECT_EQ(director()->runningScene(), a);
}

TEST_F(DirectorTest, PopToRootCleansEveryDroppedScene) {
    startWith("A");
    director()->pushScene(RecScene::make(&trail, "B"));
    step();
    director()->pushScene(RecScene::make(&trail, "C"));
    step();
    trail.clear();
    director()->popToRootScene();
    step();
    // C was running and gets exit first. B had its exit when C covered it, so cleanup is what is
    // left for it. The scenes are dropped from the top of the stack down, and freed in that order
    // too.
    EXPECT_EQ(trail, (Trail{"C:exit", "C:cleanup", "B:cleanup", "A:enter", "A:entered", "C:freed", "B:freed"}));
    EXPECT_EQ(director()->sceneCount(), 1u);
}

TEST_F(DirectorTest, PoppingTheRootIsRefused) {
    kite::Scene* a = startWith("A");
    kite::LogCapture logs;
    director()->popScene();
    step();
    EXPECT_TRUE(logs.has("Director: popScene with only the root scene is refused"));
    EXPECT_EQ(director()->runningScene(), a);
    // No hook ran at all: the refused pop left nothing behind for the step to apply.
    EXPECT_TRUE(trail.empty());
}

TEST_F(DirectorTest, TheCoveredScenesSchedulesPauseUnderAPushedScene) {
    kite::Scene* a = startWith("A");
    kite::Node* n = kite::Node::create();
    a->addChild(n);
    struct Counter : kite::Node {
        int calls = 0;
        void tick(float) { ++calls; }
    };
    Counter* c = new Counter();
    a->addChild(c);
    // The scene holds the child now, so the reference from new can go.
    c->release();
    c->schedule(KITE_TICK(Counter::tick), 0.0f);
    step();
    EXPECT_EQ(c->calls, 1);
    director()->pushScene(RecScene::make(&trail, "B"));
    runFrames(5);
    // Five frames went by under B without a tick, and the missed ones are not made up after the
    // pop.
    EXPECT_EQ(c->calls, 1);
    director()->popScene();
    runFrames(2);  // the pop applies at step 1, so this frame's tick counts
    EXPECT_EQ(c->calls, 3);
}

// Steps of a stopped loop neither run work nor count as frames. The posted call and the schedule
// wait and are not lost: one step after the restart runs each of them once, however many steps
// were skipped.
TEST_F(DirectorTest, AStoppedLoopDoesNothing) {
    Marker* m = new Marker(&trail, "m");
    director()->scheduler()->schedule(m, KITE_TICK(Marker::tick), 0.0f);
    director()->post([this] { trail.push_back("posted"); });
    unsigned long long frames = director()->frameCount();
    director()->stopLoop();
    runFrames(3);
    EXPECT_TRUE(trail.empty());
    EXPECT_EQ(director()->frameCount(), frames);
    director()->startLoop();
    step();
    EXPECT_EQ(trail, (Trail{"posted", "tick"}));
    // The schedule repeats, so it is ended before the test lets go of its target.
    director()->scheduler()->unscheduleAll(m);
    m->release();
}

TEST_F(DirectorTest, ACallPostedFromAnotherThreadRunsOnTheMainThreadOnALaterFrame) {
    std::thread::id mainId = std::this_thread::get_id();
    std::thread::id ranOn;
    int runs = 0;
    std::thread worker([&] {
        director()->postToRunningScene([&] {
            ranOn = std::this_thread::get_id();
            ++runs;
        });
    });
    // Joined before any check, so the call is known to be queued and the test does not race with
    // the worker.
    worker.join();
    EXPECT_EQ(runs, 0);
    EXPECT_EQ(director()->pendingPostCount(), 1u);
    step();
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(ranOn, mainId);
    // Two more frames show that a posted call runs once and is then gone from the queue.
    runFrames(2);
    EXPECT_EQ(runs, 1);
}

TEST_F(DirectorTest, APostedSceneCallIsDroppedWhenNoSceneRuns) {
    director()->endScenes();
    int runs = 0;
    std::thread worker([&] { director()->postToRunningScene([&] { ++runs; }); });
    worker.join();
    // The call was accepted when it was posted. Whether a scene is running is decided in the step,
    // so the capture can start here and still see the message.
    kite::LogCapture logs;
    step();
    EXPECT_EQ(runs, 0);
    EXPECT_TRUE(logs.has("Director: a posted call was dropped: no scene is running"));
}

// The queue takes its own reference when the call is posted, which lets the posting thread release
// the argument at once. After the join the count of 1 is the queue's, and it ends after the
// handler has run.
TEST_F(DirectorTest, APostedCallRetainsItsArgumentUntilItRuns) {
    Marker* target = new Marker(&trail, "target");
    Marker* arg = new Marker(&trail, "arg");
    std::thread worker([&] {
        director()->postToRunningScene(target, KITE_OBJECT_CALL(Marker::take), arg);
        arg->release();  // the poster's own reference
    });
    worker.join();
    EXPECT_EQ(arg->retainCount(), 1u);
    step();
    EXPECT_EQ(trail, (Trail{"took", "arg:freed"}));

    // Dropped: the argument is let go all the same.
    trail.clear();
    director()->endScenes();
    Marker* lost = new Marker(&trail, "lost");
    director()->postToRunningScene(target, KITE_OBJECT_CALL(Marker::take), lost);
    lost->release();
    EXPECT_TRUE(trail.empty());
    step();
    // There is no "took" line: the handler was not called, yet the queue's reference was released.
    EXPECT_EQ(trail, (Trail{"lost:freed"}));
    target->release();
}

TEST_F(DirectorTest, CallsPostedWhileDrainingWaitForTheNextStep) {
    int inner = 0;
    // The inner call goes into the queue while the outer one is being run from it. It has to wait,
    // or a call that posts itself again would keep the step from ever ending.
    director()->post([&] { director()->post([&] { ++inner; }); });
    step();
    EXPECT_EQ(inner, 0);
    step();
    EXPECT_EQ(inner, 1);
}

TEST_F(DirectorTest, AResumeMarkRaisedOnAnotherThreadResumesItsTargetAtStepTwo) {
    Marker* m = new Marker(&trail, "m");
    {
        kite::ResumeMark mark(m);
        // The last argument starts the schedule paused, so the two frames below bring no tick.
        director()->scheduler()->schedule(m, KITE_TICK(Marker::tick), 0.0f, true);
        runFrames(2);
        EXPECT_TRUE(trail.empty());
        std::thread worker([&] { mark.raise(); });
        worker.join();
        EXPECT_TRUE(mark.isRaised());
        step();
        // The worker only raises the mark; the step on the main thread does the resuming. That
        // happens before the scheduler's turn, so the tick comes in the same step, and the mark is
        // lowered again so that it can be raised anew.
        EXPECT_EQ(trail, (Trail{"tick"}));
        EXPECT_FALSE(mark.isRaised());
        // The mark refers to m and ends with this block, while m is still alive.
        director()->scheduler()->unscheduleAll(m);
    }
    step();  // the mark is gone from the director's list
    m->release();
}

TEST_F(DirectorTest, AdvanceMakesUpTheRestWithAShorterStep) {
    unsigned long long before = director()->frameCount();
    kite::Ticks t0 = director()->elapsedTicks();
    advance(1.0f);
    EXPECT_EQ(director()->frameCount() - before, 60u);
    // Time is counted in whole ticks, so 60 frames add up to exactly one second with no rounding
    // left over.
    EXPECT_EQ(director()->elapsedTicks() - t0, kite::kTicksPerSecond);
    before = director()->frameCount();
    t0 = director()->elapsedTicks();
    // 0.25 s in steps of 0.1 s runs 0.1, 0.1 and a last step of 0.05, which makes 3 frames and
    // exactly 250000 ticks.
    advance(0.25f, 0.1f);
    EXPECT_EQ(director()->frameCount() - before, 3u);
    EXPECT_EQ(director()->elapsedTicks() - t0, 250000);
}

TEST_F(DirectorTest, PurgersRunOnDemand) {
    int purged = 0;
    int id = director()->addPurger([&] { ++purged; });
    director()->purgeCaches();
    // The id returned by addPurger is the handle for removal; the second purge must no longer
    // reach the callback, so the count stays at 1.
    director()->removePurger(id);
    director()->purgeCaches();
    EXPECT_EQ(purged, 1);
}

TEST_F(DirectorTest, ResetEndsTheScenesAndLetsGoOfEverything) {
    startWith("A");
    kite::Node* n = kite::Node::create();
    director()->runningScene()->addChild(n);
    director()->postToRunningScene(nullptr, nullptr, nullptr);  // ignored
    // Destroying the director takes the running scene through its usual exit and cleanup and frees
    // it within the call, with no step needed. The child node goes with its scene.
    kite::Director::destroyInstance();
    EXPECT_EQ(trail, (Trail{"A:exit", "A:cleanup", "A:freed"}));
    EXPECT_EQ(kite::Director::existing(), nullptr);
}

}  // namespace
