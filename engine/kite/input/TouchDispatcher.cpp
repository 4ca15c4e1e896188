#include "kite/input/TouchDispatcher.h"

#include <algorithm>
#include <set>

#include "kite/base/Log.h"
#include "kite/scene/Director.h"
#include "kite/scene/Scene.h"

namespace kite {

namespace {

// The node's line from the root of its tree down to itself.
std::vector<const Node*> lineOf(const Node* n) {
    std::vector<const Node*> line;
    for (; n; n = n->parent()) line.push_back(n);
    std::reverse(line.begin(), line.end());
    return line;
}

// Where two nodes of one tree stand in its drawing: negative when `a` is drawn
// before `b`, positive after. `nested` tells whether one holds the other.
int drawOrder(const std::vector<const Node*>& a, const std::vector<const Node*>& b, bool* nested) {
    size_t k = 0;
    while (k < a.size() && k < b.size() && a[k] == b[k]) ++k;
    *nested = k == a.size() || k == b.size();
    if (k == a.size() && k == b.size()) return 0;
    // A parent is drawn after its children of negative z and before the others.
    if (k == a.size()) return b[k]->zOrder() < 0 ? 1 : -1;
    if (k == b.size()) return a[k]->zOrder() < 0 ? -1 : 1;
    const Node* x = a[k];
    const Node* y = b[k];
    if (x->zOrder() != y->zOrder()) return x->zOrder() < y->zOrder() ? -1 : 1;
    return x->arrival() < y->arrival() ? -1 : 1;
}

bool shownToTheTop(const Node* n) {
    for (; n; n = n->parent())
        if (!n->isVisible()) return false;
    return true;
}

}  // namespace

struct TouchDispatcher::Entry {
    // Weak: an engine-object delegate is retained only for each call into it.
    WeakInterface<OneByOneTouchDelegate> one;
    WeakInterface<AllAtOnceTouchDelegate> all;
    const void* id = nullptr;  // the delegate's address: the key of its registration, compared only
    bool isOne = false;
    int priority = 0;
    bool swallows = false;
    bool blocks = false;           // a blocker of the delegates drawn beneath it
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

namespace {
// The node a one-by-one entry's delegate is, while it lives; null for a plain delegate.
template <class E>
const Node* nodeOf(const E& e) {
    return e.isOne ? dynamic_cast<const Node*>(e.one.object()) : nullptr;
}
}  // namespace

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
    if (entry->blocks) blockers_.erase(std::remove(blockers_.begin(), blockers_.end(), hold), blockers_.end());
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
    blockers_.clear();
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

bool TouchDispatcher::setBlocksBeneath(OneByOneTouchDelegate* delegate, bool blocks) {
    Entry* e = findOne(delegate);
    if (!e || !alive(*e)) return false;
    if (e->blocks == blocks) return true;
    e->blocks = blocks;
    const std::shared_ptr<Entry>& held = ones_[delegate];
    if (blocks)
        blockers_.push_back(held);
    else
        blockers_.erase(std::remove(blockers_.begin(), blockers_.end(), held), blockers_.end());
    return true;
}

bool TouchDispatcher::blocksBeneathOf(const OneByOneTouchDelegate* delegate) const {
    Entry* e = findOne(delegate);
    return e && alive(*e) && e->blocks;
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

std::vector<RefPtr<Object>> TouchDispatcher::claimersOf(int id) const {
    std::vector<RefPtr<Object>> out;
    for (const auto& e : entries_) {
        if (e.second->claims.count(id) == 0) continue;
        Object* o = e.second->isOne ? e.second->one.object() : e.second->all.object();
        if (o) out.emplace_back(o);
    }
    return out;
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

std::vector<std::shared_ptr<TouchDispatcher::Entry>> TouchDispatcher::blockersNow(unsigned long long known) const {
    std::vector<std::shared_ptr<Entry>> out;
    Director* d = Director::existing();
    const Node* scene = d ? d->runningScene() : nullptr;
    if (!scene) return out;
    std::vector<std::vector<const Node*>> lines;
    for (const std::shared_ptr<Entry>& b : blockers_) {
        const Node* n = nodeOf(*b);
        if (b->order > known || !b->swallows || !n || !shownToTheTop(n)) continue;
        std::vector<const Node*> line = lineOf(n);
        if (line.front() != scene) continue;
        out.push_back(b);
        lines.push_back(std::move(line));
    }
    // The top-most first: by insertion, as there are only ever a few.
    for (size_t i = 1; i < out.size(); ++i) {
        for (size_t j = i; j > 0; --j) {
            bool nested = false;
            if (drawOrder(lines[j - 1], lines[j], &nested) > 0) break;
            std::swap(out[j - 1], out[j]);
            std::swap(lines[j - 1], lines[j]);
        }
    }
    return out;
}

bool TouchDispatcher::askBegan(Entry* e, Touch* touch, unsigned long long serial) {
    e->visited = serial;
    // The delegate is retained for the call: it may remove and release itself inside.
    const auto d = e->one.call();
    if (!d) {
        removeEntry(e);  // its object died without removing it: no call
        return false;
    }
    if (!d->touchBegan(touch)) return false;
    // Removed and registered again inside the handler: the claim goes to the new one.
    Entry* holder = e;
    while (holder && holder->removed) holder = holder->successor.get();
    if (!holder) return false;
    holder->claims.insert(touch->id());
    return holder->swallows;
}

bool TouchDispatcher::underAnUnasked(const Entry& e, const std::vector<std::shared_ptr<Entry>>& blockers,
                                     unsigned long long serial) const {
    const Node* n = nullptr;
    std::vector<const Node*> line;
    for (const std::shared_ptr<Entry>& b : blockers) {
        if (b.get() == &e || b->removed || b->visited == serial) continue;
        const Node* top = nodeOf(*b);
        if (!top) continue;
        if (!n) {
            if (!(n = nodeOf(e))) return false;
            line = lineOf(n);
        }
        bool nested = false;
        const std::vector<const Node*> topLine = lineOf(top);
        if (line.front() == topLine.front() && drawOrder(line, topLine, &nested) < 0 && !nested) return true;
    }
    return false;
}

bool TouchDispatcher::askDeferred(std::vector<std::shared_ptr<Entry>>* deferred,
                                  const std::vector<std::shared_ptr<Entry>>& blockers, Touch* touch,
                                  unsigned long long serial) {
    for (size_t i = 0; i < deferred->size();) {
        const std::shared_ptr<Entry> d = (*deferred)[i];
        if (!d->removed && d->visited != serial && underAnUnasked(*d, blockers, serial)) {
            ++i;
            continue;
        }
        deferred->erase(deferred->begin() + static_cast<std::ptrdiff_t>(i));
        if (d->removed || d->visited == serial) continue;
        if (askBegan(d.get(), touch, serial)) return true;
        i = 0;  // it may have been a blocker: the ones beneath it are free now
    }
    return false;
}

void TouchDispatcher::dispatch(TouchPhase phase, Touch* touch) {
    const int id = touch->id();
    const bool last = phase == TouchPhase::Ended || phase == TouchPhase::Cancelled;
    const unsigned long long serial = ++events_;
    const unsigned long long known = registrations_;  // delegates added from here wait for the next event
    const std::vector<Touch*> list{touch};
    ++dispatching_;
    // Held by count: a blocker removed during the event stays readable.
    const std::vector<std::shared_ptr<Entry>> blockers =
        phase == TouchPhase::Began && !blockers_.empty() ? blockersNow(known) : std::vector<std::shared_ptr<Entry>>();
    // Began: delegates beneath a blocker not yet asked wait until it has been, in their order.
    std::vector<std::shared_ptr<Entry>> deferred;
    bool stopped = false;
    auto it = entries_.begin();
    while (it != entries_.end()) {
        const Key key = it->first;
        // Held without a count: an entry removed during the event waits in leftDuringEvent_.
        Entry* const e = it->second.get();
        const unsigned long long placed = e->placed;
        bool stop = false;
        if (e->order <= known && e->visited != serial) {
            if (e->isOne && phase == TouchPhase::Began) {
                if (!blockers.empty() && underAnUnasked(*e, blockers, serial))
                    deferred.push_back(it->second);
                else
                    stop = askBegan(e, touch, serial) || askDeferred(&deferred, blockers, touch, serial);
            } else if (e->isOne) {
                e->visited = serial;
                if (const auto d = e->one.call()) {
                    if (e->claims.count(id) != 0) {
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
            } else {
                e->visited = serial;
                if (const auto d = e->all.call()) {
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
        }
        if (stop) {
            stopped = true;
            break;
        }
        // The handler may have changed the order: go on from where this entry stood.
        if (!e->removed && e->placed == placed)
            ++it;
        else
            it = entries_.upper_bound(key);
    }
    // Those still waiting stood beneath a blocker that left during the event.
    if (!stopped && !deferred.empty()) {
        for (const std::shared_ptr<Entry>& b : blockers) b->visited = serial;
        askDeferred(&deferred, blockers, touch, serial);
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
