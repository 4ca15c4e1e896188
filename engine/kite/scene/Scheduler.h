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
#include "kite/base/SlotPool.h"
#include "kite/base/Ticks.h"

namespace kite {

class Node;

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
    // The same for a node: the node leads to its schedules without a lookup.
    void unscheduleAll(Node* target);
    // Drops every schedule of every target.
    void unscheduleEverything();

    bool isScheduled(Object* target, TickHandler handler) const;
    // Number of live schedules of a target (0 when it has none).
    size_t scheduleCount(Object* target) const;
    // Whether the node has an entry here at all (unscheduleAll has work).
    bool holdsTarget(Node* target) const { return findEntry(target) != nullptr; }

    void pauseTarget(Object* target);
    void resumeTarget(Object* target);
    void pauseTarget(Node* target);
    void resumeTarget(Node* target);
    bool isTargetPaused(Object* target) const;

    // The global time scale: every frame delta given to the scheduler and the
    // actions is multiplied by it (1.0 by default; negative values count as 0).
    void setTimeScale(float scale);
    float timeScale() const { return timeScale_; }

    // One scheduler tick of `dt` ticks (the director calls it once per frame).
    void tick(Ticks dt);
    bool isTicking() const { return ticking_ > 0; }

private:
    struct TargetEntry;
    struct Timer {
        Object* target = nullptr;
        TickHandler handler = nullptr;
        TargetEntry* entry = nullptr;  // valid while !dead
        Timer* next = nullptr;         // the entry's next timer
        Ticks interval = 0;
        Ticks delay = 0;
        Ticks elapsed = 0;
        unsigned int repeat = 0;
        unsigned int calls = 0;
        bool delayDone = true;
        bool dead = false;
        bool inEntry = false;  // the entry's own timer (not allocated)
    };
    struct TargetEntry {
        Object* target = nullptr;  // the key; never called through once `watched` reads dead
        Node* node = nullptr;      // the target when it is a node (it unschedules before it dies)
        bool recorded = false;     // the node's record leads here
        bool pooled = false;       // in pool_ (a recorded node's), not in the map
        // Targets that are not nodes are held weakly: nothing ends their schedules
        // for them, so one that dies scheduled is found dead and skipped.
        WeakRef<Object> weak;
        bool watched = false;
        bool paused = false;
        bool ownUsed = false;     // `own` is (or was) one of the timers
        Timer* first = nullptr;   // the live timers, linked through Timer::next
        size_t count = 0;
        Timer own;                // the first timer a target gets needs no allocation
    };
    typedef std::unordered_map<Object*, TargetEntry> Entries;

    // A node's entry is found through its record (or, when the record names
    // another scheduler, in the map); any other target's in the map.
    TargetEntry* findEntry(Object* target) const;
    TargetEntry* findEntry(Node* target) const;
    TargetEntry* mapEntry(Object* target) const;
    Timer* findTimer(TargetEntry* entry, TickHandler handler) const;
    void removeTimer(Timer* timer);
    void removeAllTimers(TargetEntry* entry);
    static bool isDead(const TargetEntry* entry);
    void dropDead(TargetEntry* entry);
    void compact();
    void sweep();

    // Timers in schedule order (dead ones until swept). A target's first timer
    // lives inside its entry; any other is allocated here and freed by the sweep.
    std::vector<Timer*> timers_;
    std::vector<Timer*> added_;  // made during a tick
    // One entry per target, in a place that stays put: a node whose record
    // takes it gets a place in the pool, any other target a map node of its
    // own. An entry whose last timer went is kept (its place or its map node)
    // until the sweep that drops its dead timers from the list.
    SlotPool<TargetEntry> pool_;
    std::vector<TargetEntry*> retiredPooled_;
    size_t pooledLive_ = 0;  // pooled entries with timers
    mutable Entries entries_;
    std::vector<Entries::node_type> retiredEntries_;
    float timeScale_ = 1.0f;
    int ticking_ = 0;
    size_t deadTimers_ = 0;  // dead timers in timers_ and added_
    const unsigned long long serial_;  // what a node's record names this scheduler by
    size_t unrecorded_ = 0;            // node entries whose node's record names another scheduler
};

}  // namespace kite
