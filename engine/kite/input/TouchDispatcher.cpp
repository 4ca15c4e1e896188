#include "kite/input/TouchDispatcher.h"

#include <algorithm>
#include <set>

#include "kite/base/Log.h"
#include "kite/scene/Director.h"

namespace kite {

struct TouchDispatcher::Entry {
    // Weak: an engine-object delegate is retained only for each call into it.
    WeakInterface<OneByOneTouchDelegate> one;
    WeakInterface<AllAtOnceTouchDelegate> all;
    const void* id = nullptr;  // the delegate's address: the key of its registration, compared only
    bool isOne = false;
    int priority = 0;
    bool swallows = false;
    unsigned long long order = 0;  // registration serial
    bool removed = false;
    std::set<int> claims;                // ids of the touches this delegate claimed
    unsigned long long visited = 0;      // the last event that reached it
    unsigned long long placed = 0;       // bumped whenever it is (re)placed in the order
    std::shared_ptr<Entry> successor;    // its registration anew during the same event
};

TouchDispatcher::TouchDispatcher() = default;

TouchDispatcher::~TouchDispatcher() { removeAll(); }

TouchDispatcher::Key TouchDispatcher::keyOf(const Entry& e) {
    return Key(e.isOne ? 0 : 1, e.priority, ~e.order);
}

bool TouchDispatcher::alive(const Entry& e) { return e.isOne ? e.one.get() != nullptr : e.all.get() != nullptr; }

TouchDispatcher::Entry* TouchDispatcher::findOne(const OneByOneTouchDelegate* d) const {
    if (!d) return nullptr;
    auto it = ones_.find(d);
    return it == ones_.end() ? nullptr : it->second.get();
}

TouchDispatcher::Entry* TouchDispatcher::findAll(const AllAtOnceTouchDelegate* d) const {
    if (!d) return nullptr;
    auto it = alls_.find(d);
    return it == alls_.end() ? nullptr : it->second.get();
}

void TouchDispatcher::addEntry(std::shared_ptr<Entry> entry) {
    entry->order = ++registrations_;
    ++entry->placed;
    if (dispatching_ > 0) {
        // Registered again while an event runs: it takes over the claims of its old registration.
        for (auto it = leftDuringEvent_.rbegin(); it != leftDuringEvent_.rend(); ++it) {
            Entry& old = **it;
            if (old.successor || old.isOne != entry->isOne || old.id != entry->id) continue;
            entry->claims = old.claims;
            old.successor = entry;
            break;
        }
    }
    if (entry->isOne)
        ones_[static_cast<const OneByOneTouchDelegate*>(entry->id)] = entry;
    else
        alls_[static_cast<const AllAtOnceTouchDelegate*>(entry->id)] = entry;
    entries_.emplace(keyOf(*entry), std::move(entry));
}

void TouchDispatcher::changePriority(Entry* e, int priority) {
    if (e->priority == priority) return;
    auto it = entries_.find(keyOf(*e));
    if (it == entries_.end()) return;
    std::shared_ptr<Entry> hold = it->second;
    entries_.erase(it);
    e->priority = priority;
    ++e->placed;
    entries_.emplace(keyOf(*e), std::move(hold));
}

void TouchDispatcher::addOneByOne(OneByOneTouchDelegate* delegate, int priority, bool swallows) {
    if (!delegate) {
        log("TouchDispatcher: a null delegate is ignored");
        return;
    }
    if (Entry* e = findOne(delegate)) {
        if (alive(*e)) {
            e->swallows = swallows;
            changePriority(e, priority);
            return;
        }
        removeEntry(e);  // a dead delegate's registration, found at the address a new one took
    }
    auto e = std::make_shared<Entry>();
    e->one = delegate;
    e->id = delegate;
    e->isOne = true;
    e->priority = priority;
    e->swallows = swallows;
    addEntry(std::move(e));
}

void TouchDispatcher::addAllAtOnce(AllAtOnceTouchDelegate* delegate, int priority) {
    if (!delegate) {
        log("TouchDispatcher: a null delegate is ignored");
        return;
    }
    if (Entry* e = findAll(delegate)) {
        if (alive(*e)) {
            changePriority(e, priority);
            return;
        }
        removeEntry(e);
    }
    auto e = std::make_shared<Entry>();
    e->all = delegate;
    e->id = delegate;
    e->priority = priority;
    addEntry(std::move(e));
}

void TouchDispatcher::removeEntry(Entry* entry) {
    auto it = entries_.find(keyOf(*entry));
    if (it == entries_.end() || it->second.get() != entry) return;
    std::shared_ptr<Entry> hold = it->second;
    entries_.erase(it);
    if (entry->isOne)
        ones_.erase(static_cast<const OneByOneTouchDelegate*>(entry->id));
    else
        alls_.erase(static_cast<const AllAtOnceTouchDelegate*>(entry->id));
    entry->removed = true;
    if (dispatching_ > 0)
        leftDuringEvent_.push_back(hold);  // its claims pass on should it come back in this event
    else
        entry->claims.clear();
}

void TouchDispatcher::remove(OneByOneTouchDelegate* delegate) {
    if (Entry* e = findOne(delegate)) removeEntry(e);
}

void TouchDispatcher::remove(AllAtOnceTouchDelegate* delegate) {
    if (Entry* e = findAll(delegate)) removeEntry(e);
}

void TouchDispatcher::removeAll() {
    for (auto& e : entries_) {
        e.second->removed = true;
        if (dispatching_ > 0)
            leftDuringEvent_.push_back(e.second);  // the running event still stands on it
        else
            e.second->claims.clear();
    }
    entries_.clear();
    ones_.clear();
    alls_.clear();
}

bool TouchDispatcher::isRegistered(const OneByOneTouchDelegate* delegate) const {
    Entry* e = findOne(delegate);
    return e && alive(*e);
}

bool TouchDispatcher::isRegistered(const AllAtOnceTouchDelegate* delegate) const {
    Entry* e = findAll(delegate);
    return e && alive(*e);
}

bool TouchDispatcher::setPriority(OneByOneTouchDelegate* delegate, int priority) {
    Entry* e = findOne(delegate);
    if (!e) return false;
    changePriority(e, priority);
    return true;
}

bool TouchDispatcher::setPriority(AllAtOnceTouchDelegate* delegate, int priority) {
    Entry* e = findAll(delegate);
    if (!e) return false;
    changePriority(e, priority);
    return true;
}

bool TouchDispatcher::setSwallows(OneByOneTouchDelegate* delegate, bool swallows) {
    Entry* e = findOne(delegate);
    if (!e) return false;
    e->swallows = swallows;
    return true;
}

int TouchDispatcher::priorityOf(const OneByOneTouchDelegate* delegate) const {
    Entry* e = findOne(delegate);
    return e && alive(*e) ? e->priority : 0;
}

bool TouchDispatcher::swallowsOf(const OneByOneTouchDelegate* delegate) const {
    Entry* e = findOne(delegate);
    return e && alive(*e) && e->swallows;
}

size_t TouchDispatcher::delegateCount() const { return entries_.size(); }

Touch* TouchDispatcher::touchOf(int id) const {
    auto it = touches_.find(id);
    return it == touches_.end() ? nullptr : it->second.get();
}

void TouchDispatcher::handleView(TouchPhase phase, int id, const Point& viewPoint) {
    Director* d = Director::existing();
    Point world = d ? d->viewToWorld(viewPoint) : viewPoint;
    if (!enabled_) return;
    RefPtr<Touch> touch;
    auto it = touches_.find(id);
    if (phase == TouchPhase::Began) {
        if (it != touches_.end()) {
            log("TouchDispatcher: touch %d began twice; ignored", id);
            return;
        }
        touch = RefPtr<Touch>::adopt(new Touch(id, viewPoint, world));
        touches_[id] = touch;
    } else {
        if (it == touches_.end()) {
            log("TouchDispatcher: no touch %d; event ignored", id);
            return;
        }
        touch = it->second;
        touch->moveTo(viewPoint, world);
    }
    dispatch(phase, touch.get());
    if (phase == TouchPhase::Ended || phase == TouchPhase::Cancelled) {
        auto now = touches_.find(id);
        if (now != touches_.end() && now->second == touch) touches_.erase(now);
    }
}

void TouchDispatcher::handleWorld(TouchPhase phase, int id, const Point& worldPoint) {
    Director* d = Director::existing();
    handleView(phase, id, d ? d->worldToView(worldPoint) : worldPoint);
}

void TouchDispatcher::cancelAll() {
    std::vector<int> ids;
    for (auto& t : touches_) ids.push_back(t.first);
    for (int id : ids) {
        Touch* t = touchOf(id);
        if (t) handleView(TouchPhase::Cancelled, id, t->viewLocation());
    }
}

void TouchDispatcher::dispatch(TouchPhase phase, Touch* touch) {
    const int id = touch->id();
    const bool last = phase == TouchPhase::Ended || phase == TouchPhase::Cancelled;
    const unsigned long long serial = ++events_;
    const unsigned long long known = registrations_;  // delegates added from here wait for the next event
    const std::vector<Touch*> list{touch};
    ++dispatching_;
    auto it = entries_.begin();
    while (it != entries_.end()) {
        const Key key = it->first;
        // Held without a count: an entry removed during the event waits in leftDuringEvent_.
        Entry* const e = it->second.get();
        const unsigned long long placed = e->placed;
        bool stop = false;
        if (e->order <= known && e->visited != serial) {
            e->visited = serial;
            // The delegate is retained for the call: it may remove and release itself inside.
            if (e->isOne) {
                if (const auto d = e->one.call()) {
                    if (phase == TouchPhase::Began) {
                        if (d->touchBegan(touch)) {
                            // Removed and registered again inside the handler: the claim goes to the new one.
                            Entry* holder = e;
                            while (holder && holder->removed) holder = holder->successor.get();
                            if (holder) {
                                holder->claims.insert(id);
                                stop = holder->swallows;
                            }
                        }
                    } else if (e->claims.count(id) != 0) {
                        const bool swallows = e->swallows;
                        if (last) e->claims.erase(id);
                        if (phase == TouchPhase::Moved)
                            d->touchMoved(touch);
                        else if (phase == TouchPhase::Ended)
                            d->touchEnded(touch);
                        else
                            d->touchCancelled(touch);
                        stop = swallows;
                    }
                } else {
                    removeEntry(e);  // its object died without removing it: no call
                }
            } else if (const auto d = e->all.call()) {
                if (phase == TouchPhase::Began) {
                    e->claims.insert(id);
                    d->touchesBegan(list);
                } else if (e->claims.count(id) != 0) {
                    if (last) e->claims.erase(id);
                    if (phase == TouchPhase::Moved)
                        d->touchesMoved(list);
                    else if (phase == TouchPhase::Ended)
                        d->touchesEnded(list);
                    else
                        d->touchesCancelled(list);
                }
            } else {
                removeEntry(e);
            }
        }
        if (stop) break;
        // The handler may have changed the order: go on from where this entry stood.
        if (!e->removed && e->placed == placed)
            ++it;
        else
            it = entries_.upper_bound(key);
    }
    if (--dispatching_ == 0) {
        for (auto& left : leftDuringEvent_) {
            left->claims.clear();
            left->successor.reset();
        }
        leftDuringEvent_.clear();
    }
}

}  // namespace kite
