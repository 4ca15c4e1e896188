/*
 * Steps the director through faded scene changes and checks in which frame the new scene's enter
 * finishes. The recording scene stores the director's frame count at each hook, and a test
 * subtracts the count it read before asking for the change. The swap itself happens in the first
 * step; the fade then holds back the finishing hook until its duration has passed. Timing, the
 * wrapper's lifetime, combined stack changes and an interrupted fade are covered.
 */
#include "kite/scene/CrossFadeTransition.h"

#include <gtest/gtest.h>
#include <vector>

#include "EngineFixture.h"
#include "kite/base/Log.h"
#include "kite/scene/Director.h"
#include "kite/scene/Scene.h"

using namespace kite;
using namespace qxtest;

namespace {

// A scene that records the frame of each of its hooks.
struct Recorder : Scene {
    // Lists instead of flags, so that a hook that runs twice shows up in the size.
    std::vector<unsigned long long> entered, finished, exited;
    static Recorder* create() { return createAutoreleased<Recorder>(); }
    void onEnter() override {
        Scene::onEnter();
        entered.push_back(Director::getInstance()->frameCount());
    }
    void onEnterFinished() override {
        Scene::onEnterFinished();
        finished.push_back(Director::getInstance()->frameCount());
    }
    void onExit() override {
        exited.push_back(Director::getInstance()->frameCount());
        Scene::onExit();
    }
};

}  // namespace

class CrossFadeTransitionTest : public FramePumpTest {
protected:
    // The step (counting the swap's step as 1) in which the scene's enter finished, or 0.
    int finishedInStep(const Recorder* s, unsigned long long before) const {
        // The frame count seen in a hook already includes the current step, so a finish in the
        // swap's own step gives 1.
        return s->finished.empty() ? 0 : int(s->finished.front() - before);
    }
};

// 0.3 s at 60 steps a second is 18 steps, and the swap's step counts as the first of them.
TEST_F(CrossFadeTransitionTest, EnterFinishesInTheStepThatReachesTheDurationForReplaceAndPush) {
    for (bool push : {false, true}) {
        SCOPED_TRACE(push ? "push" : "replace");
        Recorder* next = Recorder::create();
        const unsigned long long before = director()->frameCount();
        // Held so that isRunning can still be asked after a replace has dropped the scene from the
        // stack.
        RefPtr<Scene> old(scene());
        if (push)
            director()->pushScene(CrossFadeTransition::create(0.3f, next));
        else
            director()->replaceScene(CrossFadeTransition::create(0.3f, next));
        step();  // the swap
        EXPECT_EQ(scene(), next);  // never the wrapper
        EXPECT_EQ(next->entered.size(), 1u);
        EXPECT_FALSE(old->isRunning());
        for (int i = 2; i <= 17; ++i) step();
        EXPECT_TRUE(next->finished.empty()) << "not in the 17th step";
        step();
        EXPECT_EQ(finishedInStep(next, before), 18);
        // Well past the end of the fade, the hook must not have run a second time.
        runFrames(30);
        EXPECT_EQ(next->finished.size(), 1u);
        if (push) {
            EXPECT_EQ(director()->sceneCount(), 2u);
        }
    }
}

TEST_F(CrossFadeTransitionTest, TheWrapperIsNotKeptAndTheInstantSwitchAndTimeScaleApply) {
    const long before = Object::liveCount();
    {
        Recorder* next = Recorder::create();
        // A weak reference, so the test does not itself keep the wrapper alive.
        WeakRef<CrossFadeTransition> wrapper(CrossFadeTransition::create(0.3f, next));
        director()->replaceScene(wrapper.get());
        step();
        EXPECT_EQ(wrapper.get(), nullptr);
    }
    // The old scene went, the new one came, the wrapper left nothing behind.
    EXPECT_EQ(Object::liveCount(), before);

    director()->setInstantTransitions(true);
    Recorder* instant = Recorder::create();
    unsigned long long start = director()->frameCount();
    director()->replaceScene(CrossFadeTransition::create(0.3f, instant));
    step();
    EXPECT_EQ(finishedInStep(instant, start), 1);
    // Switched off again, or the next case would finish in step 1 whatever the time scale.
    director()->setInstantTransitions(false);

    // Engine time is scaled as the actions are: at twice the speed, 9 steps.
    director()->scheduler()->setTimeScale(2);
    Recorder* fast = Recorder::create();
    start = director()->frameCount();
    director()->replaceScene(CrossFadeTransition::create(0.3f, fast));
    runFrames(20);
    // Each step counts as 2/60 s, so 0.3 s is reached in 9 steps instead of 18.
    EXPECT_EQ(finishedInStep(fast, start), 9);
}

TEST_F(CrossFadeTransitionTest, PopToRootThenAFadedReplaceIsOneSwitch) {
    RefPtr<Recorder> root(Recorder::create());  // kept to read its record after it left
    director()->replaceScene(root.get());
    step();
    RefPtr<Recorder> covering(Recorder::create());
    director()->pushScene(covering.get());
    step();
    ASSERT_EQ(scene(), covering.get());

    Recorder* next = Recorder::create();
    const unsigned long long before = director()->frameCount();
    // Both changes are asked for before a step runs, so they are applied together: the replace
    // takes the place of the root, which leaves one scene on the stack.
    director()->popToRootScene();
    director()->replaceScene(CrossFadeTransition::create(0.3f, next));
    runFrames(20);
    EXPECT_EQ(scene(), next);
    EXPECT_EQ(director()->sceneCount(), 1u);
    EXPECT_EQ(root->entered.size(), 1u) << "the root never came back in between";
    EXPECT_EQ(covering->exited.size(), 1u);
    EXPECT_EQ(next->entered.size(), 1u);
    EXPECT_EQ(finishedInStep(next, before), 18);
}

TEST_F(CrossFadeTransitionTest, ANullSceneIsRefusedAndASceneLeftDuringItsFadeNeverFinishes) {
    {
        LogCapture log;
        EXPECT_EQ(CrossFadeTransition::create(0.3f, nullptr), nullptr);
        EXPECT_EQ(log.count(), 1u);
    }
    RefPtr<Recorder> brief(Recorder::create());
    director()->replaceScene(CrossFadeTransition::create(0.3f, brief.get()));
    // 5 of the fade's 18 steps: the scene has entered but not finished.
    runFrames(5);
    Recorder* next = Recorder::create();
    director()->replaceScene(next);
    // Long enough for the abandoned fade to have run out, had it still been counting.
    runFrames(30);
    EXPECT_TRUE(brief->finished.empty());
    EXPECT_EQ(brief->exited.size(), 1u);
    EXPECT_EQ(next->finished.size(), 1u);  // a plain replace finishes at once
}
