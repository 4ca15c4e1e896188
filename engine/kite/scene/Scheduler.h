// The scheduler: timed calls of member handlers on reference-counted targets.
//
// Rules of the engine:
//  - Any kite::Object may be a target, node or not. A schedule is a pair
//    (target, handler); scheduling a pair again replaces its interval, repeat
//    and delay and restarts its timing.
//  - Intervals: 0 calls every frame. Otherwise at most one call per frame: a
//    call comes on the frame where the time elapsed since the last call (or
//    since the schedule began) reaches the interval, and the elapsed time then
//    starts again from 0. So a 1 s schedule on 1/60 s frames whose deltas do not
//    add up to whole seconds drifts against a wall clock, and a single large
//    delta makes one call, not several. The handler receives the elapsed time in
//    seconds (for interval 0, the frame's delta).
//  - A delay holds the first call back until the elapsed time reaches it; the
//    calls after the first come every interval. Repeat n makes n + 1 calls;
//    kRepeatForever never ends. A schedule that made its last call goes away.
//  - Once: scheduleOnce(target, handler, delay) makes one call when delay has
//    elapsed; delay 0 means on the next scheduler tick.
//  - Time is kept in integer ticks (kite/Ticks.h): the director hands the
//    scheduler each frame's delta in ticks, already multiplied by the time scale.
//  - Ticks run in the order the schedules were made. A schedule made during a
//    tick first runs on the next tick; one removed during a tick makes no further
//    call, even later in the same tick. Scheduling and unscheduling from inside a
//    handler (its own schedule or any other) is safe.
//  - Pausing is per target. A target's pause state lives with its schedules:
//    the `paused` argument sets it when the target has none yet, otherwise the
//    target keeps its state; pausing a target that has no schedules does nothing,
//    and unscheduleAll() forgets the state. Nodes pass "paused while not running"
//    (see Node.h); non-node targets are never paused by the engine.
//  - Schedules do not retain their targets. Nodes unschedule everything on
//    cleanup and in their destructor. Any other target is held weakly: it
//    should unschedule itself (unscheduleAll) before it dies, and one that dies
//    scheduled is skipped and its schedules dropped (logged). While a handler
//    runs, its target is retained, so a handler may release the last reference
//    to its own target.
//  - The scheduler belongs to the main thread. Other threads use
//    Director::post() or a ResumeMark.
#pragma once

#include <climits>
#include <memory>
#include <unordered_map>
#include <vector>

#include "kite/base/Handler.h"
#include "kite/base/Object.h"
#include "kite/base/Ticks.h"

namespace kite {

constexpr unsigned int kRepeatForever = UINT_MAX;

class Scheduler {
public:
    Scheduler();
    ~Scheduler();
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;

    // Calls target->*handler every `interval` seconds (0: every frame), repeat + 1
    // times (kRepeatForever: until unscheduled), the first call once `delay` has elapsed.
    void schedule(Object* target, TickHandler handler, float interval, unsigned int repeat, float delay,
                  bool paused);
    // Every `interval` seconds, forever, no delay.
    void schedule(Object* target, TickHandler handler, float interval = 0.0f, bool paused = false);
    // One call once `delay` seconds have elapsed (0: the next tick).
    void scheduleOnce(Object* target, TickHandler handler, float delay, bool paused = false);

    void unschedule(Object* target, TickHandler handler);
    void unscheduleAll(Object* target);
    // Drops every schedule of every target.
    void unscheduleEverything();

    bool isScheduled(Object* target, TickHandler handler) const;
    // Number of live schedules of a target (0 when it has none).
    size_t scheduleCount(Object* target) const;

    void pauseTarget(Object* target);
    void resumeTarget(Object* target);
    bool isTargetPaused(Object* target) const;

    // The global time scale: every frame delta given to the scheduler and the
    // actions is multiplied by it (1.0 by default; negative values count as 0).
    void setTimeScale(float scale);
    float timeScale() const { return timeScale_; }

    // One scheduler tick of `dt` ticks (the director calls it once per frame).
    void tick(Ticks dt);
    bool isTicking() const { return ticking_ > 0; }

private:
    struct Timer;
    struct TargetEntry;
    TargetEntry* findEntry(Object* target) const;
    Timer* findTimer(TargetEntry* entry, TickHandler handler) const;
    void removeTimer(Timer* timer);
    static bool isDead(const TargetEntry* entry);
    void dropDead(TargetEntry* entry);
    void compact();

    std::vector<std::unique_ptr<Timer>> timers_;  // in schedule order (dead ones until compacted)
    std::vector<std::unique_ptr<Timer>> added_;   // made during a tick
    std::unordered_map<Object*, std::unique_ptr<TargetEntry>> entries_;
    std::vector<std::unique_ptr<TargetEntry>> retiredEntries_;  // dropped during a tick
    float timeScale_ = 1.0f;
    int ticking_ = 0;
    size_t deadTimers_ = 0;  // dead timers in timers_ and added_
};

}  // namespace kite
