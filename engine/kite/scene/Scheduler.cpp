#include "kite/scene/Scheduler.h"

#include <algorithm>

#include "kite/base/Log.h"
#include "kite/scene/Node.h"

namespace kite {

namespace {
unsigned long long g_serial = 0;  // main thread only, as the scheduler
}  // namespace

Scheduler::Scheduler() : serial_(++g_serial) {}

Scheduler::~Scheduler() {
    for (Timer* t : timers_)
        if (!t->inEntry) delete t;
    for (Timer* t : added_)
        if (!t->inEntry) delete t;
}

Scheduler::TargetEntry* Scheduler::mapEntry(Object* target) const {
    auto it = entries_.find(target);
    return it == entries_.end() ? nullptr : &it->second;
}

Scheduler::TargetEntry* Scheduler::findEntry(Object* target) const {
    if (TargetEntry* e = mapEntry(target)) return e;
    // A node seen as an object: its entry may be one its record leads to.
    if (pooledLive_ == 0 || !target) return nullptr;
    Node* node = dynamic_cast<Node*>(target);
    return node ? findEntry(node) : nullptr;
}

Scheduler::TargetEntry* Scheduler::findEntry(Node* target) const {
    if (!target) return nullptr;
    if (target->scheduleEntry_.holder == serial_) return static_cast<TargetEntry*>(target->scheduleEntry_.entry);
    // Every node entry here is in its node's record unless the record named
    // another scheduler already (one that is gone, or another one alive).
    return unrecorded_ > 0 ? mapEntry(target) : nullptr;
}

Scheduler::Timer* Scheduler::findTimer(TargetEntry* entry, TickHandler handler) const {
    if (!entry) return nullptr;
    for (Timer* t = entry->first; t; t = t->next)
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
    Node* node = dynamic_cast<Node*>(target);
    TargetEntry* entry = node ? findEntry(node) : mapEntry(target);
    if (entry && isDead(entry)) {
        // A target that died scheduled, and a new object at its address now.
        dropDead(entry);
        entry = nullptr;
    }
    if (!entry) {
        if (node && node->scheduleEntry_.holder == 0) {
            entry = pool_.take();
            entry->pooled = true;
            ++pooledLive_;
        } else {
            entry = &entries_.try_emplace(target).first->second;
        }
        entry->target = target;
        if (node) {
            entry->node = node;
            node->held_ = true;
            node->markBusy();  // its cleanup has work from now on
            if (entry->pooled) {
                node->scheduleEntry_ = Node::Held{serial_, entry};
                entry->recorded = true;
            } else {
                ++unrecorded_;
            }
        } else {
            entry->weak = target;
            entry->watched = true;
        }
        entry->paused = paused;
    }
    Timer* timer = findTimer(entry, handler);
    if (!timer) {
        if (!entry->ownUsed) {
            entry->ownUsed = true;
            timer = &entry->own;
            timer->inEntry = true;
        } else {
            timer = new Timer();
        }
        timer->target = target;
        timer->handler = handler;
        timer->entry = entry;
        timer->next = entry->first;
        entry->first = timer;
        ++entry->count;
        (ticking_ > 0 ? added_ : timers_).push_back(timer);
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
    for (Timer** link = &entry->first; *link; link = &(*link)->next) {
        if (*link == timer) {
            *link = timer->next;
            break;
        }
    }
    timer->next = nullptr;
    if (--entry->count == 0) {
        if (entry->recorded)
            entry->node->scheduleEntry_ = Node::Held();  // a node's entry goes while the node lives
        else if (entry->node)
            --unrecorded_;
        // Kept (with its own timer, dead in the list) until the next sweep.
        if (entry->pooled) {
            --pooledLive_;
            retiredPooled_.push_back(entry);
        } else {
            auto it = entries_.find(entry->target);
            if (it != entries_.end() && &it->second == entry) retiredEntries_.push_back(entries_.extract(it));
        }
    }
}

void Scheduler::removeAllTimers(TargetEntry* entry) {
    // The last removal retires the entry: it is not read after that.
    for (size_t n = entry->count; n > 0; --n) removeTimer(entry->first);
}

bool Scheduler::isDead(const TargetEntry* entry) { return entry->watched && entry->weak.get() == nullptr; }

void Scheduler::dropDead(TargetEntry* entry) {
    log("Scheduler: a target that is not a node died with %zu schedule(s) left; they are dropped", entry->count);
    removeAllTimers(entry);
}

void Scheduler::unschedule(Object* target, TickHandler handler) {
    Timer* timer = findTimer(findEntry(target), handler);
    if (timer) removeTimer(timer);
    if (ticking_ == 0) compact();
}

void Scheduler::unscheduleAll(Object* target) {
    TargetEntry* entry = findEntry(target);
    if (!entry) return;
    removeAllTimers(entry);
    if (ticking_ == 0) compact();
}

void Scheduler::unscheduleAll(Node* target) {
    TargetEntry* entry = findEntry(target);
    if (!entry) return;
    removeAllTimers(entry);
    if (ticking_ == 0) compact();
}

void Scheduler::unscheduleEverything() {
    for (Timer* t : timers_) removeTimer(t);
    for (Timer* t : added_) removeTimer(t);
    if (ticking_ == 0) compact();
}

bool Scheduler::isScheduled(Object* target, TickHandler handler) const {
    return findTimer(findEntry(target), handler) != nullptr;
}

size_t Scheduler::scheduleCount(Object* target) const {
    TargetEntry* entry = findEntry(target);
    return entry ? entry->count : 0;
}

void Scheduler::pauseTarget(Object* target) {
    if (TargetEntry* entry = findEntry(target)) entry->paused = true;
}

void Scheduler::resumeTarget(Object* target) {
    if (TargetEntry* entry = findEntry(target)) entry->paused = false;
}

void Scheduler::pauseTarget(Node* target) {
    if (TargetEntry* entry = findEntry(target)) entry->paused = true;
}

void Scheduler::resumeTarget(Node* target) {
    if (TargetEntry* entry = findEntry(target)) entry->paused = false;
}

bool Scheduler::isTargetPaused(Object* target) const {
    TargetEntry* entry = findEntry(target);
    return entry && entry->paused;
}

void Scheduler::setTimeScale(float scale) { timeScale_ = scale > 0 ? scale : 0.0f; }

void Scheduler::compact() {
    if (ticking_ > 0) return;
    if (!added_.empty()) {
        timers_.insert(timers_.end(), added_.begin(), added_.end());
        added_.clear();
    }
    // Dead timers wait in the list (ticks skip them) until they outnumber the
    // live ones, so a removal costs a constant share of one sweep.
    if (deadTimers_ > 0 && deadTimers_ * 2 >= timers_.size()) sweep();
}

void Scheduler::sweep() {
    timers_.erase(std::remove_if(timers_.begin(), timers_.end(),
                                 [](Timer* t) {
                                     if (!t->dead) return false;
                                     if (!t->inEntry) delete t;
                                     return true;
                                 }),
                  timers_.end());
    deadTimers_ = 0;
    // No timer in the list points into a retired entry any more.
    retiredEntries_.clear();
    for (TargetEntry* e : retiredPooled_) pool_.give(e);
    retiredPooled_.clear();
}

void Scheduler::tick(Ticks dt) {
    if (dt < 0) dt = 0;
    ++ticking_;
    const size_t count = timers_.size();
    for (size_t i = 0; i < count; ++i) {
        Timer* t = timers_[i];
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
