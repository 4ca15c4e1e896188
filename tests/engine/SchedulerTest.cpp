// The scheduler: repeat and delay counts, drift, pause, changes from inside a
// handler, and exact time in ticks.
#include "kite/scene/Scheduler.h"

#include <functional>
#include <gtest/gtest.h>
#include <vector>

#include "EngineFixture.h"
#include "kite/base/Log.h"
#include "kite/base/Ticks.h"
#include "kite/scene/Director.h"

namespace {

using kite::kRepeatForever;

// Records its calls and the time passed to each. The hook lets a test change the scheduler from
// inside a running handler.
class Ticker : public kite::Object {
public:
    int calls = 0;
    int otherCalls = 0;
    std::vector<float> elapsed;
    std::function<void(Ticker*)> onTick;
    void tick(float dt) {
        ++calls;
        elapsed.push_back(dt);
        // Runs after the counting, so a hook sees calls == 1 during the first call.
        if (onTick) onTick(this);
    }
    void other(float) { ++otherCalls; }
};

class SchedulerTest : public qxtest::FramePumpTest {
protected:
    void SetUp() override {
        FramePumpTest::SetUp();
        setLeakCheck(true);
        ticker = kite::RefPtr<Ticker>::adopt(new Ticker());
    }
    void TearDown() override {
        // Unscheduling needs both the pointer and the director, so it comes before the reset and
        // before the base class ends the test.
        sched()->unscheduleAll(ticker.get());
        ticker.reset();
        FramePumpTest::TearDown();
    }

public:
    // Public because the handler table below calls it through a SchedulerTest pointer from lambdas
    // in a derived test class, where protected access is not allowed.
    kite::Scheduler* sched() const { return director()->scheduler(); }

protected:
    kite::RefPtr<Ticker> ticker;
};

struct CountCase {
    const char* name;
    float interval;
    // Counts the calls after the first one, so 2 means three calls and 0 means one.
    unsigned int repeat;
    float delay;
    int frames;  // of 1/60 s
    int calls;
};

TEST_F(SchedulerTest, RepeatAndDelayCounts) {
    // Without a delay the first call comes after one interval; with a delay it comes when the
    // delay ends. A delay of 1 s with an interval of 0.5 s and repeat 2 calls at frames 60, 90 and
    // 120, hence 2 calls by frame 90 and 3 by frame 120. The pairs at 59 and 60 frames fail if the
    // summed time is off by even a little.
    const CountCase cases[] = {
        {"every frame", 0.0f, kRepeatForever, 0.0f, 10, 10},
        {"every frame, repeat 2 makes 3 calls", 0.0f, 2, 0.0f, 10, 3},
        {"1 s, just before", 1.0f, kRepeatForever, 0.0f, 59, 0},
        {"1 s, at 60 frames", 1.0f, kRepeatForever, 0.0f, 60, 1},
        {"1 s, two seconds", 1.0f, kRepeatForever, 0.0f, 120, 2},
        {"0.5 s, repeat 1", 0.5f, 1, 0.0f, 300, 2},
        {"once after 1 s, before", 0.0f, 0, 1.0f, 59, 0},
        {"once after 1 s, at it", 0.0f, 0, 1.0f, 60, 1},
        {"once after 1 s, long after", 0.0f, 0, 1.0f, 200, 1},
        {"delay 1 s then every 0.5 s, 1.5 s", 0.5f, 2, 1.0f, 90, 2},
        {"delay 1 s then every 0.5 s, 2 s", 0.5f, 2, 1.0f, 120, 3},
        {"delay 1 s then every 0.5 s, done", 0.5f, 2, 1.0f, 300, 3},
        {"once after 3 s, one frame short", 0.0f, 0, 3.0f, 179, 0},
        {"once after 3 s", 0.0f, 0, 3.0f, 180, 1},
        {"repeat 0 at 5 s is one call", 5.0f, 0, 0.0f, 900, 1},
    };
    for (const CountCase& c : cases) {
        SCOPED_TRACE(c.name);
        ticker->calls = 0;
        sched()->schedule(ticker.get(), KITE_TICK(Ticker::tick), c.interval, c.repeat, c.delay, false);
        runFrames(c.frames);
        EXPECT_EQ(ticker->calls, c.calls);
        // Ends the schedules that repeat forever, which would otherwise add calls to the next
        // case.
        sched()->unscheduleAll(ticker.get());
    }
}

TEST_F(SchedulerTest, ScheduleOnceWithZeroDelayRunsOnTheNextTickOnly) {
    sched()->scheduleOnce(ticker.get(), KITE_TICK(Ticker::tick), 0.0f);
    // A zero delay still waits for a tick; the handler is not called from inside scheduleOnce.
    EXPECT_EQ(ticker->calls, 0);
    step();
    EXPECT_EQ(ticker->calls, 1);
    EXPECT_FALSE(sched()->isScheduled(ticker.get(), KITE_TICK(Ticker::tick)));
    runFrames(5);
    EXPECT_EQ(ticker->calls, 1);
}

TEST_F(SchedulerTest, IntervalsDriftAndMakeOneCallPerFrame) {
    // 0.3 s frames against a 1 s interval: the call comes at 1.2 s and the count
    // starts again, so the second call is at 2.4 s (frame 8), not 2.1 s.
    sched()->schedule(ticker.get(), KITE_TICK(Ticker::tick), 1.0f, false);
    std::vector<int> callFrames;
    for (int frame = 1; frame <= 8; ++frame) {
        int before = ticker->calls;
        step(0.3f);
        if (ticker->calls > before) callFrames.push_back(frame);
    }
    // Three frames make 0.9 s, which is short of the interval, and the fourth makes 1.2 s. The
    // surplus 0.2 s is dropped, so the next call takes four frames again.
    EXPECT_EQ(callFrames, (std::vector<int>{4, 8}));
    ASSERT_EQ(ticker->elapsed.size(), 2u);
    EXPECT_FLOAT_EQ(ticker->elapsed[0], 1.2f);

    // One long frame makes one call that sees the whole elapsed time.
    ticker->calls = 0;
    ticker->elapsed.clear();
    // The call at frame 8 has just restarted the count, so the elapsed time is exactly this
    // frame's 5 s, and the five intervals in it are not made up for.
    step(5.0f);
    EXPECT_EQ(ticker->calls, 1);
    EXPECT_FLOAT_EQ(ticker->elapsed[0], 5.0f);
}

TEST_F(SchedulerTest, SixtyFramesMakeExactlyOneSecond) {
    kite::FrameClock clock;
    kite::Ticks total = 0;
    // 1/60 has no exact float value, so the sum is exact only if the clock works in whole ticks
    // and does not add up rounded deltas.
    for (int i = 0; i < 60; ++i) total += clock.advance(1.0f / 60.0f);
    EXPECT_EQ(total, kite::kTicksPerSecond);
    for (int i = 60; i < 3600; ++i) total += clock.advance(1.0f / 60.0f);
    EXPECT_EQ(total, 60 * kite::kTicksPerSecond);

    runFrames(600);
    EXPECT_EQ(director()->elapsedTicks(), 10 * kite::kTicksPerSecond);
    // Deltas that are no unit fraction round to whole ticks with the rest carried.
    kite::FrameClock odd;
    total = 0;
    for (int i = 0; i < 10; ++i) total += odd.advance(0.3);
    EXPECT_EQ(total, 3 * kite::kTicksPerSecond);
    // A negative delta gives no ticks, so time does not run backwards.
    EXPECT_EQ(odd.advance(-1.0), 0);
}

TEST_F(SchedulerTest, PauseAndResume) {
    sched()->schedule(ticker.get(), KITE_TICK(Ticker::tick), 0.0f, false);
    step();
    sched()->pauseTarget(ticker.get());
    EXPECT_TRUE(sched()->isTargetPaused(ticker.get()));
    runFrames(5);
    // The one call is from the step before the pause; the five paused frames add none.
    EXPECT_EQ(ticker->calls, 1);
    sched()->resumeTarget(ticker.get());
    runFrames(2);
    EXPECT_EQ(ticker->calls, 3);

    // Paused time does not count towards an interval.
    sched()->unscheduleAll(ticker.get());
    ticker->calls = 0;
    // The last argument starts the schedule paused. If the 120 frames counted, they would be worth
    // two calls.
    sched()->schedule(ticker.get(), KITE_TICK(Ticker::tick), 1.0f, kRepeatForever, 0.0f, true);
    runFrames(120);
    EXPECT_EQ(ticker->calls, 0);
    sched()->resumeTarget(ticker.get());
    // One frame short of the full interval, which shows that it is counted from the resume.
    runFrames(59);
    EXPECT_EQ(ticker->calls, 0);
    step();
    EXPECT_EQ(ticker->calls, 1);

    // The pause state lives with the schedules: a target without any has none.
    sched()->unscheduleAll(ticker.get());
    sched()->pauseTarget(ticker.get());
    EXPECT_FALSE(sched()->isTargetPaused(ticker.get()));
    ticker->calls = 0;
    // Runs at once on the next step: the pause requested without a schedule left nothing behind.
    sched()->schedule(ticker.get(), KITE_TICK(Ticker::tick), 0.0f, false);
    step();
    EXPECT_EQ(ticker->calls, 1);
}

TEST_F(SchedulerTest, ChangesFromInsideAHandlerAreSafe) {
    struct Case {
        const char* name;
        std::function<void(SchedulerTest*, Ticker*)> inHandler;
        int callsAfterThreeFrames;
        int otherCallsAfterThreeFrames;
    };
    // Both handlers belong to the same target and tick runs first. Expecting 0 calls of other
    // means that removing or pausing takes effect within the same frame, before the second
    // handler's turn.
    const Case cases[] = {
        {"unschedules itself", [](SchedulerTest* t, Ticker* k) { t->sched()->unschedule(k, KITE_TICK(Ticker::tick)); },
         1, 3},
        {"unschedules everything of its target",
         [](SchedulerTest* t, Ticker* k) { t->sched()->unscheduleAll(k); }, 1, 0},
        {"reschedules itself every 2 frames",
         [](SchedulerTest* t, Ticker* k) {
             // The first call is in frame 1. One frame later 1/60 s is less than 1.5/60, and two
             // frames later 2/60 is enough, so the second call falls in frame 3. The check on
             // calls keeps that second call from scheduling again.
             if (k->calls == 1) t->sched()->schedule(k, KITE_TICK(Ticker::tick), 1.5f / 60.0f, false);
         },
         2, 3},
        {"pauses its target", [](SchedulerTest* t, Ticker* k) { t->sched()->pauseTarget(k); }, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ticker->calls = ticker->otherCalls = 0;
        ticker->onTick = [this, &c](Ticker* k) { c.inHandler(this, k); };
        // Scheduled before other, because the expected counts depend on this order.
        sched()->schedule(ticker.get(), KITE_TICK(Ticker::tick), 0.0f, false);
        sched()->schedule(ticker.get(), KITE_TICK(Ticker::other), 0.0f, false);
        runFrames(3);
        EXPECT_EQ(ticker->calls, c.callsAfterThreeFrames);
        EXPECT_EQ(ticker->otherCalls, c.otherCallsAfterThreeFrames);
        sched()->unscheduleAll(ticker.get());
        // The hook refers to this turn's case, so it is cleared before the next one.
        ticker->onTick = nullptr;
    }
}

TEST_F(SchedulerTest, ScheduleMadeInAHandlerStartsOnTheNextTick) {
    kite::RefPtr<Ticker> second = kite::RefPtr<Ticker>::adopt(new Ticker());
    ticker->onTick = [this, &second](Ticker* k) {
        // Only the first call schedules, so the second step tests an untouched schedule.
        if (k->calls == 1) sched()->schedule(second.get(), KITE_TICK(Ticker::tick), 0.0f, false);
    };
    sched()->schedule(ticker.get(), KITE_TICK(Ticker::tick), 0.0f, false);
    step();
    EXPECT_EQ(second->calls, 0);
    step();
    EXPECT_EQ(second->calls, 1);
    // TearDown cleans up only the fixture's own ticker, so this target has to be unscheduled here.
    sched()->unscheduleAll(second.get());
}

TEST_F(SchedulerTest, AHandlerMayReleaseTheLastReferenceToItsTarget) {
    // The target unschedules itself on destruction, as a non-node target must.
    class SelfOwned : public kite::Object {
    public:
        ~SelfOwned() override { kite::Director::getInstance()->scheduler()->unscheduleAll(this); }
        // Destroys the object in the middle of its own handler, so neither this method nor the
        // scheduler may touch it afterwards.
        void tick(float) { release(); }
    };
    long before = kite::Object::liveCount();
    SelfOwned* s = new SelfOwned();
    sched()->schedule(s, KITE_TICK(SelfOwned::tick), 0.0f, false);
    step();
    // Already true after one step, so the scheduler keeps no reference of its own to the target.
    EXPECT_EQ(kite::Object::liveCount(), before);
    runFrames(2);  // nothing dangling is called
}

TEST_F(SchedulerTest, ATargetThatIsNoNodeAndDiesScheduledIsSkippedAndItsSchedulesDropped) {
    kite::LogCapture logs;
    Ticker* dying = new Ticker();
    sched()->schedule(dying, KITE_TICK(Ticker::tick), 0.0f, false);
    // Not yet due when the target dies, so the log has to count schedules that never ran as well
    // as the active one.
    sched()->schedule(dying, KITE_TICK(Ticker::other), 0.5f, false);
    step();
    EXPECT_EQ(dying->calls, 1);
    dying->release();  // never unscheduled
    runFrames(3);      // under ASan a call would touch the freed target
    EXPECT_TRUE(logs.hasFragment("died with 2 schedule(s) left"));
    // A new target made now (perhaps at the same address) starts with no schedules of the dead one.
    kite::RefPtr<Ticker> next = kite::RefPtr<Ticker>::adopt(new Ticker());
    // Schedules found by address alone could be taken for the new target's, and other would then
    // be called on it.
    EXPECT_EQ(sched()->scheduleCount(next.get()), 0u);
    sched()->schedule(next.get(), KITE_TICK(Ticker::tick), 0.0f, false);
    step();
    EXPECT_EQ(next->calls, 1);
    EXPECT_EQ(next->otherCalls, 0);
    sched()->unscheduleAll(next.get());
}

TEST_F(SchedulerTest, RefusesAScheduleWithoutTargetOrHandler) {
    kite::LogCapture logs;
    sched()->schedule(nullptr, KITE_TICK(Ticker::tick), 0.0f, false);
    sched()->schedule(ticker.get(), nullptr, 0.0f, false);
    // One message for each refused call.
    EXPECT_EQ(logs.count(), 2u);
    EXPECT_EQ(sched()->scheduleCount(ticker.get()), 0u);
    step();
}

TEST_F(SchedulerTest, TimeScaleMultipliesTheDelta) {
    sched()->schedule(ticker.get(), KITE_TICK(Ticker::tick), 1.0f, false);
    sched()->setTimeScale(2.0f);
    // Each frame counts double, so 29 frames make 58/60 s and the thirtieth completes the second.
    runFrames(29);
    EXPECT_EQ(ticker->calls, 0);
    step();
    EXPECT_EQ(ticker->calls, 1);
    sched()->setTimeScale(1.0f);
    // The call restarted the count, so at normal speed it takes the full 60 frames again.
    runFrames(59);
    EXPECT_EQ(ticker->calls, 1);
    step();
    EXPECT_EQ(ticker->calls, 2);
}

}  // namespace
