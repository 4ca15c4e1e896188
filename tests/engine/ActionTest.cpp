// Actions: exact ends at their durations, sequences carrying time over, call
// actions and their arguments, removal of the running node, and runs made
// from inside the manager's tick.
#include <functional>
#include <gtest/gtest.h>
#include <utility>
#include <vector>

#include "EngineFixture.h"
#include "kite/actions/ActionManager.h"
#include "kite/actions/CallAction.h"
#include "kite/actions/CallNodeAction.h"
#include "kite/actions/CallObjectAction.h"
#include "kite/actions/DelayAction.h"
#include "kite/actions/FadeInAction.h"
#include "kite/actions/FadeOutAction.h"
#include "kite/actions/FadeToAction.h"
#include "kite/actions/HideAction.h"
#include "kite/actions/MoveToAction.h"
#include "kite/actions/RemoveSelfAction.h"
#include "kite/actions/SequenceAction.h"
#include "kite/actions/ShowAction.h"
#include "kite/base/Log.h"

namespace {

using kite::Node;
using kite::Point;

// Each test gets a fresh node under the fixture's scene. The raw pointer is good just as long as
// something holds the node, so a test that removes it must watch it through a WeakRef or hold it
// with a RefPtr.
class ActionTest : public qxtest::FramePumpTest {
protected:
    void SetUp() override {
        FramePumpTest::SetUp();
        setLeakCheck(true);
        node = Node::create();
        scene()->addChild(node);
    }
    Node* node = nullptr;
};

// An interval action of the game's kind: it only overrides update(t).
class Recorder : public kite::IntervalAction {
public:
    // The caller gets an autoreleased object and must not release it. The action writes through ts
    // for as long as it runs, so the vector has to outlive it.
    static Recorder* make(float seconds, std::vector<float>* ts) {
        Recorder* r = new Recorder();
        r->initWithDuration(seconds);
        r->ts_ = ts;
        r->autorelease();
        return r;
    }
    void update(float t) override { ts_->push_back(t); }

private:
    std::vector<float>* ts_ = nullptr;
};

// stepsToFinish includes the step that ends the action. It is the duration divided by dt, rounded
// up, and one step when the duration is zero.
struct EndCase {
    const char* name;
    float duration;
    float dt;
    int stepsToFinish;
};

TEST_F(ActionTest, AnIntervalActionEndsWithUpdateOneExactlyAtItsDuration) {
    const EndCase cases[] = {
        {"0.2 s at 1/60", 0.2f, 1.0f / 60, 12},
        {"0.8 s at 1/60", 0.8f, 1.0f / 60, 48},
        {"1 s at 0.3 s", 1.0f, 0.3f, 4},
        {"zero duration", 0.0f, 1.0f / 60, 1},
    };
    for (const EndCase& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<float> ts;
        node->runAction(Recorder::make(c.duration, &ts));
        for (int i = 0; i < c.stepsToFinish - 1; ++i) step(c.dt);
        ASSERT_EQ(node->runningActionCount(), 1u);
        // A zero duration finishes in its first step, so the loop above ran no step and nothing
        // has been recorded yet.
        if (!ts.empty()) {
            EXPECT_LT(ts.back(), 1.0f) << "not finished one step early";
        }
        step(c.dt);
        EXPECT_EQ(node->runningActionCount(), 0u);
        // One update per step: none when the action is added, and no second one at the end.
        ASSERT_EQ(ts.size(), static_cast<size_t>(c.stepsToFinish));
        EXPECT_EQ(ts.back(), 1.0f);
        for (size_t i = 1; i < ts.size(); ++i) EXPECT_GT(ts[i], ts[i - 1]);
    }
}

// A default frame is 1/60 s, so 30 frames are half of a one-second action and the 60th lands on
// the target. The comparisons are exact, with no tolerance for drift.
TEST_F(ActionTest, MovesAndFadesLandExactly) {
    node->setPosition(0, 0);
    node->runAction(kite::MoveToAction::create(1.0f, Point(100, 50)));
    runFrames(30);
    EXPECT_EQ(node->position(), Point(50, 25));
    runFrames(30);
    EXPECT_EQ(node->position(), Point(100, 50));

    node->runAction(kite::FadeOutAction::create(0.2f));
    // 0.2 s is 12 frames: after 11 something must still be visible, and the next frame brings the
    // opacity to 0.
    runFrames(11);
    EXPECT_GT(node->opacity(), 0);
    step();
    EXPECT_EQ(node->opacity(), 0);
    node->runAction(kite::FadeInAction::create(1.0f));
    runFrames(60);
    EXPECT_EQ(node->opacity(), 255);
    // Any target, from above or below; half-way is half-way.
    node->runAction(kite::FadeToAction::create(1.0f, 55));
    runFrames(30);
    // From 255 to 55 is a drop of 200, so half the time gives 255 - 100 = 155.
    EXPECT_EQ(node->opacity(), 155);
    runFrames(30);
    EXPECT_EQ(node->opacity(), 55);
    node->runAction(kite::FadeToAction::create(0.5f, 155));
    runFrames(30);
    EXPECT_EQ(node->opacity(), 155);
}

TEST_F(ActionTest, TestsCanReadTheRunningActions) {
    node->runAction(kite::MoveToAction::create(0.1f, Point(5, 6)));
    // runAction hands back the action it was given, which lets the tag be set in the same
    // expression.
    node->runAction(kite::DelayAction::create(2.0f))->setTag(7);
    std::vector<kite::Action*> running = director()->actionManager()->actionsOf(node);
    ASSERT_EQ(running.size(), 2u);
    // The list keeps the order in which the actions were run, so the move comes first and the
    // delay second.
    auto* move = dynamic_cast<kite::MoveToAction*>(running[0]);
    ASSERT_NE(move, nullptr);
    EXPECT_EQ(move->destination(), Point(5, 6));
    EXPECT_FLOAT_EQ(move->duration(), 0.1f);
    EXPECT_EQ(node->actionByTag(7), running[1]);
    node->stopActionByTag(7);
    EXPECT_EQ(node->runningActionCount(), 1u);
}

// Steps of 0.1 s do not divide 0.25 s, so the first delay ends inside step 3 with 0.05 s left
// over. Carried on, the second delay ends at 0.5 s in step 5 and the move at 1.0 s in step 10. If
// the rest were dropped, the second delay would end in step 6 at the earliest.
TEST_F(ActionTest, ASequenceCarriesTheRestOfAStepIntoItsNextAction) {
    std::vector<int> calls;  // the frame of each call
    int frame = 0;
    node->setPosition(0, 0);
    node->runAction(kite::SequenceAction::create({
        kite::DelayAction::create(0.25f),
        kite::DelayAction::create(0.25f),
        kite::CallAction::create([&] { calls.push_back(frame); }),
        kite::MoveToAction::create(0.5f, Point(10, 0)),
        kite::CallAction::create([&] { calls.push_back(frame); }),
    }));
    // The loop counts in the variable that the lambdas captured by reference, so each call records
    // the step it ran in.
    for (frame = 1; frame <= 12; ++frame) step(0.1f);
    EXPECT_EQ(calls, (std::vector<int>{5, 10}));
    EXPECT_EQ(node->position(), Point(10, 0));
    EXPECT_EQ(node->runningActionCount(), 0u);
}

TEST_F(ActionTest, CallActionsPassTheirNodeAndHoldTheirArgument) {
    struct Target : kite::Object {
        Node* seen = nullptr;
        kite::Object* arg = nullptr;
        int plain = 0;
        void call() { ++plain; }
        void withNode(Node* n) { seen = n; }
        void withObject(kite::Object* o) { arg = o; }
    };
    kite::RefPtr<Target> t = kite::RefPtr<Target>::adopt(new Target());
    kite::Object* argument = new kite::Object();
    // A weak reference watches the argument without keeping it alive, so the checks below see just
    // what the action holds.
    kite::WeakRef<kite::Object> weakArg = argument;
    node->runAction(kite::CallAction::create(t.get(), KITE_CALL(Target::call)));
    node->runAction(kite::CallNodeAction::create(t.get(), KITE_NODE_CALL(Target::withNode)));
    node->runAction(kite::CallObjectAction::create(t.get(), KITE_OBJECT_CALL(Target::withObject), argument));
    node->runAction(kite::CallAction::create(t.get(), nullptr));  // an empty handler is never called
    // The test gives up its own reference and empties the pool, which leaves the pending action as
    // the one holder of the argument.
    argument->release();
    kite::AutoreleasePool::drain();
    EXPECT_TRUE(weakArg.alive()) << "held until the call runs";
    step();
    EXPECT_EQ(t->plain, 1);
    EXPECT_EQ(t->seen, node);
    EXPECT_FALSE(weakArg.alive()) << "let go once the call ran";
    // The target stored a plain pointer to an object that is gone by now, so it may be compared
    // with null but not followed.
    EXPECT_NE(t->arg, nullptr);
}

// The delay of 0.1 s is 6 frames, so the 7 frames run here are enough to reach the removal.
// Removing the node with cleanup also ends the sequence that is running on it, so the last call
// must not happen.
TEST_F(ActionTest, ShowHideAndRemoveSelf) {
    kite::WeakRef<Node> weak = node;
    node->runAction(kite::SequenceAction::create({kite::HideAction::create(), kite::DelayAction::create(0.1f),
                                                  kite::ShowAction::create(), kite::RemoveSelfAction::create(),
                                                  kite::CallAction::create([] { ADD_FAILURE() << "after removal"; })}));
    step();
    EXPECT_FALSE(node->isVisible());
    runFrames(6);
    EXPECT_FALSE(weak.alive()) << "removed with cleanup and released";
    EXPECT_EQ(scene()->childCount(), 0u);
}

// The new actions go to the node being stepped and to one that had no actions before. Neither may
// start in the tick that added them, or an action that keeps starting another could hold up the
// frame.
TEST_F(ActionTest, AnActionRunFromInsideTheTickStartsOnTheNextTick) {
    int inner = 0;
    Node* other = Node::create();
    scene()->addChild(other);
    node->runAction(kite::CallAction::create([&] {
        node->runAction(kite::CallAction::create([&] { ++inner; }));
        other->runAction(kite::CallAction::create([&] { ++inner; }));
    }));
    step();
    EXPECT_EQ(inner, 0);
    step();
    EXPECT_EQ(inner, 2);
}

TEST_F(ActionTest, AnActionStoppedInsideTheTickTakesNoFurtherStep) {
    Node* other = Node::create();
    scene()->addChild(other);
    std::vector<float> ts;
    kite::Action* later = nullptr;
    // later is captured by reference because it gets its value on the next line, after the lambda
    // is made.
    node->runAction(kite::CallAction::create([&] { other->stopAction(later); }));  // node steps first
    later = other->runAction(Recorder::make(1.0f, &ts));
    step();
    // Without the stop, the recorder would have had its first update in this same step.
    EXPECT_TRUE(ts.empty());
    EXPECT_EQ(other->runningActionCount(), 0u);
}

// An action whose stop runs code: here it stops the other node's actions and
// lets go of its own node, while the node's other actions are still being stopped.
class StopHook : public kite::IntervalAction {
public:
    static StopHook* make(std::function<void()> onStop) {
        StopHook* h = new StopHook();
        // The long duration keeps the action from ending by itself, so stop comes from outside.
        h->initWithDuration(100.0f);
        h->onStop_ = std::move(onStop);
        h->autorelease();
        return h;
    }
    void stop() override {
        // The base class finishes its own stop first, because the callback may let go of the node
        // this action runs on.
        kite::IntervalAction::stop();
        if (onStop_) onStop_();
    }

private:
    std::function<void()> onStop_;
};

TEST_F(ActionTest, StopsThatRemoveActionsOrEndTheirNodeLeaveTheRestStopped) {
    Node* other = Node::create();
    scene()->addChild(other);
    kite::Action* otherMove = other->runAction(kite::MoveToAction::create(100.0f, Point(9, 9)));
    // This extra reference keeps the node alive after it leaves the scene, so the callback decides
    // the moment of its end.
    kite::RefPtr<Node> held(node);
    int stops = 0;
    node->runAction(StopHook::make([&] {
        ++stops;
        EXPECT_EQ(held->runningActionCount(), 0u);  // all of its actions count as stopped at once
        other->stopAction(otherMove);
        held->removeFromParent(true);
        held.reset();  // the last hold of the node whose actions are being stopped
    }));
    node->runAction(StopHook::make([&] { ++stops; }));
    node->runAction(kite::MoveToAction::create(100.0f, Point(5, 5)));
    step();
    node->stopAllActions();
    // The second hook is still stopped although the first one let go of their node, so the
    // stopping loop may not depend on the node staying alive.
    EXPECT_EQ(stops, 2);
    EXPECT_EQ(other->runningActionCount(), 0u);
    EXPECT_EQ(held.get(), nullptr);
    // One more step shows that the manager keeps no entry for the node that ended; node must not
    // be used from here on.
    step();
}

// At scale 2 a frame counts as 2/60 s, so 15 frames make 0.5 s and x is 30, and 30 frames finish
// the one-second move.
TEST_F(ActionTest, TheTimeScaleSpeedsActionsUp) {
    node->setPosition(0, 0);
    node->runAction(kite::MoveToAction::create(1.0f, Point(60, 0)));
    director()->scheduler()->setTimeScale(2.0f);
    runFrames(15);
    EXPECT_EQ(node->position(), Point(30, 0));
    runFrames(15);
    EXPECT_EQ(node->position(), Point(60, 0));
    EXPECT_EQ(node->runningActionCount(), 0u);
}

TEST_F(ActionTest, RefusesAnActionThatRunsAlready) {
    kite::Action* d = node->runAction(kite::DelayAction::create(1.0f));
    Node* other = Node::create();
    scene()->addChild(other);
    kite::LogCapture logs;
    // The action stays with its first node; the refusal is logged and the second node gets
    // nothing.
    other->runAction(d);
    EXPECT_TRUE(logs.has("ActionManager: the action already runs on a node; ignored"));
    EXPECT_EQ(other->runningActionCount(), 0u);
    EXPECT_EQ(node->runAction(nullptr), nullptr);
}

}  // namespace
