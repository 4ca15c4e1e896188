#include "kite/scene/Scheduler.h"

#include <algorithm>

#include "kite/base/Log.h"
#include "kite/scene/Node.h"

namespace kite {

struct Scheduler::TargetEntry {
    Object* target = nullptr;  // the key; never called through once `watched` reads dead
    // Targets that are not nodes are held weakly: nothing ends their schedules
    // for them, so one that dies scheduled is found dead and skipped.
    WeakRef<Object> weak;
    bool watched = false;
    bool paused = false;
    std::vector<Timer*> timers;  // live timers only
};

struct Scheduler::Timer {
    Object* target = nullptr;
    TickHandler handler = nullptr;
    TargetEntry* entry = nullptr;  // valid while !dead
    Ticks interval = 0;
    Ticks delay = 0;
    Ticks elapsed = 0;
    unsigned int repeat = 0;
    unsigned int calls = 0;
    bool delayDone = true;
    bool dead = false;
};

Scheduler::Scheduler() = default;
Scheduler::~Scheduler() = default;

Scheduler::TargetEntry* Scheduler::findEntry(Object* target) const {
    auto it = entries_.find(target);
    return it == entries_.end() ? nullptr : it->second.get();
}

Scheduler::Timer* Scheduler::findTimer(TargetEntry* entry, TickHandler handler) const {
    if (!entry) return nullptr;
    for (Timer* t : entry->timers)
        if (t->handler == handler) return t;
    return nullptr;
}

void Scheduler::schedule(Object* target, TickHandler handler, float interval, unsigned int repeat, float delay,
                         bool paused) {
    if (!target || !handler) {
        log("Scheduler: a schedule without a target or a handler is ignored");
        return;
    }
    Ticks intervalTicks = secondsToTicks(interval);
    Ticks delayTicks = secondsToTicks(delay);
    TargetEntry* entry = findEntry(target);
    if (entry && isDead(entry)) {
        // A target that died scheduled, and a new object at its address now.
        dropDead(entry);
        entry = nullptr;
    }
    if (!entry) {
        auto fresh = std::make_unique<TargetEntry>();
        fresh->target = target;
        if (dynamic_cast<Node*>(target) == nullptr) {
            fresh->weak = target;
            fresh->watched = true;
        }
        fresh->paused = paused;
        entry = fresh.get();
        entries_.emplace(target, std::move(fresh));
    }
    Timer* timer = findTimer(entry, handler);
    if (!timer) {
        auto fresh = std::make_unique<Timer>();
        timer = fresh.get();
        timer->target = target;
        timer->handler = handler;
        timer->entry = entry;
        entry->timers.push_back(timer);
        (ticking_ > 0 ? added_ : timers_).push_back(std::move(fresh));
    }
    timer->interval = intervalTicks;
    timer->delay = delayTicks;
    timer->repeat = repeat;
    timer->elapsed = 0;
    timer->calls = 0;
    timer->delayDone = delayTicks <= 0;
}

void Scheduler::schedule(Object* target, TickHandler handler, float interval, bool paused) {
    schedule(target, handler, interval, kRepeatForever, 0.0f, paused);
}

void Scheduler::scheduleOnce(Object* target, TickHandler handler, float delay, bool paused) {
    schedule(target, handler, 0.0f, 0, delay, paused);
}

void Scheduler::removeTimer(Timer* timer) {
    if (timer->dead) return;
    timer->dead = true;
    ++deadTimers_;
    TargetEntry* entry = timer->entry;
    timer->entry = nullptr;
    auto& list = entry->timers;
    list.erase(std::remove(list.begin(), list.end(), timer), list.end());
    if (list.empty()) {
        auto it = entries_.find(entry->target);
        if (it != entries_.end()) {
            if (ticking_ > 0) retiredEntries_.push_back(std::move(it->second));
            entries_.erase(it);
        }
    }
}

bool Scheduler::isDead(const TargetEntry* entry) { return entry->watched && entry->weak.get() == nullptr; }

void Scheduler::dropDead(TargetEntry* entry) {
    log("Scheduler: a target that is not a node died with %zu schedule(s) left; they are dropped",
        entry->timers.size());
    std::vector<Timer*> copy = entry->timers;
    for (Timer* t : copy) removeTimer(t);
}

void Scheduler::unschedule(Object* target, TickHandler handler) {
    Timer* timer = findTimer(findEntry(target), handler);
    if (timer) removeTimer(timer);
    if (ticking_ == 0) compact();
}

void Scheduler::unscheduleAll(Object* target) {
    TargetEntry* entry = findEntry(target);
    if (!entry) return;
    std::vector<Timer*> copy = entry->timers;
    for (Timer* t : copy) removeTimer(t);
    if (ticking_ == 0) compact();
}

void Scheduler::unscheduleEverything() {
    for (auto& t : timers_) removeTimer(t.get());
    for (auto& t : added_) removeTimer(t.get());
    if (ticking_ == 0) compact();
}

bool Scheduler::isScheduled(Object* target, TickHandler handler) const {
    return findTimer(findEntry(target), handler) != nullptr;
}

size_t Scheduler::scheduleCount(Object* target) const {
    TargetEntry* entry = findEntry(target);
    return entry ? entry->timers.size() : 0;
}

void Scheduler::pauseTarget(Object* target) {
    if (TargetEntry* entry = findEntry(target)) entry->paused = true;
}

void Scheduler::resumeTarget(Object* target) {
    if (TargetEntry* entry = findEntry(target)) entry->paused = false;
}

bool Scheduler::isTargetPaused(Object* target) const {
    TargetEntry* entry = findEntry(target);
    return entry && entry->paused;
}

void Scheduler::setTimeScale(float scale) { timeScale_ = scale > 0 ? scale : 0.0f; }

void Scheduler::compact() {
    if (ticking_ > 0) return;
    retiredEntries_.clear();
    if (!added_.empty()) {
        for (auto& t : added_) timers_.push_back(std::move(t));
        added_.clear();
    }
    // Dead timers wait in the list (ticks skip them) until they outnumber the
    // live ones, so a removal costs a constant share of one sweep.
    if (deadTimers_ > 0 && deadTimers_ * 2 >= timers_.size()) {
        timers_.erase(std::remove_if(timers_.begin(), timers_.end(), [](const std::unique_ptr<Timer>& t) { return t->dead; }),
                      timers_.end());
        deadTimers_ = 0;
    }
}

void Scheduler::tick(Ticks dt) {
    if (dt < 0) dt = 0;
    ++ticking_;
    const size_t count = timers_.size();
    for (size_t i = 0; i < count; ++i) {
        Timer* t = timers_[i].get();
        if (t->dead || t->entry->paused) continue;
        if (isDead(t->entry)) {
            dropDead(t->entry);
            continue;
        }
        t->elapsed += dt;
        bool fire = t->delayDone ? t->elapsed >= t->interval : t->elapsed >= t->delay;
        if (!fire) continue;
        // All of the timer's own state is settled before the call, so the
        // handler may unschedule or reschedule anything, itself included.
        float elapsed = static_cast<float>(ticksToSeconds(t->elapsed));
        Object* target = t->target;
        TickHandler handler = t->handler;
        t->elapsed = 0;
        t->delayDone = true;
        if (t->repeat != kRepeatForever && ++t->calls > t->repeat) removeTimer(t);
        RefPtr<Object> hold(target);  // a handler may release the last other hold
        (target->*handler)(elapsed);
    }
    --ticking_;
    if (ticking_ == 0) compact();
}

}  // namespace kite
