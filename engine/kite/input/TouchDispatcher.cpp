#include "kite/input/TouchDispatcher.h"

#include <algorithm>
#include <set>

#include "kite/scene/Director.h"
#include "kite/base/Log.h"

namespace kite {

struct TouchDispatcher::Entry {
    OneByOneTouchDelegate* one = nullptr;
    AllAtOnceTouchDelegate* all = nullptr;
    int priority = 0;
    bool swallows = false;
    unsigned long long order = 0;  // registration serial
    bool removed = false;
    std::set<int> claims;  // ids of the touches this delegate claimed
};

TouchDispatcher::TouchDispatcher() = default;

TouchDispatcher::~TouchDispatcher() { removeAll(); }

void TouchDispatcher::sortEntries() {
    std::sort(entries_.begin(), entries_.end(), [](const std::shared_ptr<Entry>& a, const std::shared_ptr<Entry>& b) {
        const bool aOne = a->one != nullptr, bOne = b->one != nullptr;
        if (aOne != bOne) return aOne;  // one-by-one delegates first
        if (a->priority != b->priority) return a->priority < b->priority;
        return a->order > b->order;  // among equals, the last registered first
    });
}

TouchDispatcher::Entry* TouchDispatcher::findOne(const OneByOneTouchDelegate* d) const {
    if (!d) return nullptr;
    for (auto& e : entries_)
        if (e->one == d) return e.get();
    return nullptr;
}

TouchDispatcher::Entry* TouchDispatcher::findAll(const AllAtOnceTouchDelegate* d) const {
    if (!d) return nullptr;
    for (auto& e : entries_)
        if (e->all == d) return e.get();
    return nullptr;
}

void TouchDispatcher::addEntry(std::shared_ptr<Entry> entry) {
    entry->order = ++registrations_;
    entries_.push_back(std::move(entry));
    sortEntries();
}

void TouchDispatcher::addOneByOne(OneByOneTouchDelegate* delegate, int priority, bool swallows) {
    if (!delegate) {
        log("TouchDispatcher: a null delegate is ignored");
        return;
    }
    if (Entry* e = findOne(delegate)) {
        e->priority = priority;
        e->swallows = swallows;
        sortEntries();
        return;
    }
    auto e = std::make_shared<Entry>();
    e->one = delegate;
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
        e->priority = priority;
        sortEntries();
        return;
    }
    auto e = std::make_shared<Entry>();
    e->all = delegate;
    e->priority = priority;
    addEntry(std::move(e));
}

void TouchDispatcher::removeEntry(Entry* entry) {
    entry->removed = true;
    entry->claims.clear();
    entries_.erase(std::remove_if(entries_.begin(), entries_.end(),
                                  [entry](const std::shared_ptr<Entry>& e) { return e.get() == entry; }),
                   entries_.end());
}

void TouchDispatcher::remove(OneByOneTouchDelegate* delegate) {
    if (Entry* e = findOne(delegate)) removeEntry(e);
}

void TouchDispatcher::remove(AllAtOnceTouchDelegate* delegate) {
    if (Entry* e = findAll(delegate)) removeEntry(e);
}

void TouchDispatcher::removeAll() {
    for (auto& e : entries_) {
        e->removed = true;
        e->claims.clear();
    }
    entries_.clear();
}

bool TouchDispatcher::isRegistered(const OneByOneTouchDelegate* delegate) const { return findOne(delegate) != nullptr; }

bool TouchDispatcher::isRegistered(const AllAtOnceTouchDelegate* delegate) const { return findAll(delegate) != nullptr; }

bool TouchDispatcher::setPriority(OneByOneTouchDelegate* delegate, int priority) {
    Entry* e = findOne(delegate);
    if (!e) return false;
    e->priority = priority;
    sortEntries();
    return true;
}

bool TouchDispatcher::setPriority(AllAtOnceTouchDelegate* delegate, int priority) {
    Entry* e = findAll(delegate);
    if (!e) return false;
    e->priority = priority;
    sortEntries();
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
    return e ? e->priority : 0;
}

bool TouchDispatcher::swallowsOf(const OneByOneTouchDelegate* delegate) const {
    Entry* e = findOne(delegate);
    return e && e->swallows;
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
    const std::vector<std::shared_ptr<Entry>> snapshot = entries_;
    const int id = touch->id();
    const bool last = phase == TouchPhase::Ended || phase == TouchPhase::Cancelled;
    bool swallowed = false;
    for (const auto& e : snapshot) {
        if (!e->one || e->removed) continue;
        if (phase == TouchPhase::Began) {
            bool claimed = e->one->touchBegan(touch);
            if (e->removed || !claimed) continue;
            e->claims.insert(id);
            if (e->swallows) {
                swallowed = true;
                break;
            }
            continue;
        }
        if (e->claims.count(id) == 0) continue;
        const bool swallows = e->swallows;
        if (last) e->claims.erase(id);
        if (phase == TouchPhase::Moved)
            e->one->touchMoved(touch);
        else if (phase == TouchPhase::Ended)
            e->one->touchEnded(touch);
        else
            e->one->touchCancelled(touch);
        if (swallows) {
            swallowed = true;
            break;
        }
    }
    if (swallowed) return;
    const std::vector<Touch*> list{touch};
    for (const auto& e : snapshot) {
        if (!e->all || e->removed) continue;
        if (phase == TouchPhase::Began) {
            e->claims.insert(id);
            e->all->touchesBegan(list);
            continue;
        }
        if (e->claims.count(id) == 0) continue;
        if (last) e->claims.erase(id);
        if (phase == TouchPhase::Moved)
            e->all->touchesMoved(list);
        else if (phase == TouchPhase::Ended)
            e->all->touchesEnded(list);
        else
            e->all->touchesCancelled(list);
    }
}

}  // namespace kite
