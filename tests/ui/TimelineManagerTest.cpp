/*
 * Steps a TimelineManager by hand and records the name of each sequence that completes. The
 * sequences from make() cover a plain run, a chain to another sequence, a chain to itself and a
 * zero length. The tests check in which step a completion is reported, how often, and what a
 * callback may do to the manager while it runs.
 */
#include "kite/layout/TimelineManager.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "UiFixture.h"
#include "kite/base/Log.h"

using namespace kite;

class TimelineManagerTest : public UiTest {
protected:
    // The third field of a timeline names the sequence that follows it, and the last marks the one
    // to play automatically. The completion function writes into this fixture, so the manager must
    // not outlive the test.
    RefPtr<TimelineManager> make() {
        RefPtr<TimelineManager> m(TimelineManager::create());
        m->addSequence(LayoutTimeline{"open", 1.0f, "", false});
        m->addSequence(LayoutTimeline{"choose1", 0.5f, "choose1", false});
        m->addSequence(LayoutTimeline{"start", 0.25f, "idle", true});
        m->addSequence(LayoutTimeline{"idle", 0.0f, "", false});
        m->setCompletionFunction([this](const std::string& n) { ended.push_back(n); });
        return m;
    }
    std::vector<std::string> ended;
};

TEST_F(TimelineManagerTest, CompletesWithinTheStepThatReachesTheDuration) {
    RefPtr<TimelineManager> m = make();
    ASSERT_TRUE(m->runSequence("open"));
    // 59 steps come to about 0.983 s, so nothing may be reported before the 60th.
    for (int i = 0; i < 59; ++i) m->update(1.0f / 60);
    EXPECT_TRUE(ended.empty());
    EXPECT_EQ(m->runningSequenceName(), "open");
    m->update(1.0f / 60);
    EXPECT_EQ(ended, std::vector<std::string>{"open"});
    EXPECT_EQ(m->lastCompletedSequenceName(), "open");
    EXPECT_FALSE(m->isRunning());
    m->update(1.0f);  // once per run
    EXPECT_EQ(ended.size(), 1u);
    EXPECT_FLOAT_EQ(m->sequenceDuration("choose1"), 0.5f);
    EXPECT_EQ(m->sequenceDuration("nothing"), 0.0f);
    EXPECT_EQ(m->autoPlaySequenceName(), "start");
}

TEST_F(TimelineManagerTest, DirectStepsAddUpExactlyWhateverTheirRate) {
    // None of these step lengths is exact in binary, so a plain running sum could land just beside
    // 1.0. At 24, for example, the run must still be open after 23 steps and end on the 24th.
    const int rates[] = {30, 60, 24, 120};
    for (int rate : rates) {
        RefPtr<TimelineManager> m = make();
        ended.clear();
        m->runSequence("open");  // 1 s
        for (int i = 0; i < rate - 1; ++i) m->update(1.0f / float(rate));
        EXPECT_TRUE(ended.empty()) << rate;
        m->update(1.0f / float(rate));
        EXPECT_EQ(ended, std::vector<std::string>{"open"}) << rate;
    }
}

TEST_F(TimelineManagerTest, ChainsReportEveryRunWithItsName) {
    RefPtr<TimelineManager> m = make();
    m->runSequence("start");
    m->update(0.25f);  // start ends, idle begins
    EXPECT_EQ(m->runningSequenceName(), "idle");
    m->update(0.0f);   // a zero-length sequence ends on the next step
    EXPECT_EQ(ended, (std::vector<std::string>{"start", "idle"}));

    ended.clear();
    m->runSequence("choose1");  // chained to itself: repeats
    // Each step fills one whole run and starts the next, so a fourth run is under way after the
    // loop.
    for (int i = 0; i < 3; ++i) m->update(0.5f);
    EXPECT_EQ(ended, (std::vector<std::string>{"choose1", "choose1", "choose1"}));
    EXPECT_EQ(m->runningSequenceName(), "choose1");
}

TEST_F(TimelineManagerTest, FinishNowAndChangesFromInsideTheCallback) {
    RefPtr<TimelineManager> m = make();
    int selectorCalls = 0;
    struct Target : Object {
        int* calls = nullptr;
        TimelineManager* m = nullptr;
        void done() {
            ++*calls;
            m->clearCompletionCallback();  // clearing from inside is safe
            m->runSequence("open");        // and so is starting another
        }
    };
    RefPtr<Target> t(new Target());
    // The new object comes with one hold and RefPtr adds its own; this release leaves t as the
    // only owner.
    t->release();
    t->calls = &selectorCalls;
    t->m = m.get();
    m->setCompletionCallback(t.get(), KITE_CALL(Target::done));
    m->runSequence("choose1");
    m->finishNow();
    EXPECT_EQ(selectorCalls, 1);
    EXPECT_EQ(ended, std::vector<std::string>{"choose1"});  // the function fired with what was set
    // choose1 is chained to itself, but the sequence started inside the callback takes precedence
    // over the chain.
    EXPECT_EQ(m->runningSequenceName(), "open");
    m->finishNow();
    EXPECT_EQ(selectorCalls, 1);  // cleared
    EXPECT_EQ(ended.size(), 1u);

    LogCapture cap;
    EXPECT_FALSE(m->runSequence("nope"));
    EXPECT_FALSE(m->runSequence(nullptr));
    EXPECT_TRUE(cap.hasFragment("no sequence named \"nope\""));
}

TEST_F(TimelineManagerTest, ACallbackMayDropTheLastHoldOfTheManager) {
    RefPtr<TimelineManager> m = make();
    TimelineManager* raw = m.get();
    bool called = false;
    // The capture by reference lets the callback drop the test's only hold while finishNow is
    // still running, so the manager and this function must both last until the call is over.
    raw->setCompletionFunction([&](const std::string&) {
        m.reset();
        called = true;
    });
    raw->runSequence("open");
    AutoreleasePool::drain();
    // Counted after the drain, so that the difference below is the manager alone. Once finishNow
    // returns, raw points to a freed object and must not be used.
    const long before = Object::liveCount();
    raw->finishNow();
    EXPECT_TRUE(called);
    EXPECT_EQ(Object::liveCount(), before - 1);
}
