#include "kite/actions/ActionManager.h"

#include <algorithm>

#include "kite/base/Log.h"
#include "kite/scene/Node.h"

namespace kite {

struct ActionManager::Entry {
    struct Slot {
        RefPtr<Action> action;
        unsigned long long born = 0;  // the tick it was added in (0: outside a tick)
        bool dead = false;
    };
    Node* target = nullptr;
    std::vector<Slot> slots;
    size_t live = 0;
    bool paused = false;
    bool dead = false;
    bool listed = false;  // in deadSlots_: some of its slots are dead
};

namespace {
unsigned long long g_tickSerial = 0;  // shared by managers: serials only need to be unique
}

ActionManager::ActionManager() = default;

ActionManager::~ActionManager() { removeAllActions(); }

ActionManager::Entry* ActionManager::findEntry(Node* target) const {
    auto it = byTarget_.find(target);
    return it == byTarget_.end() ? nullptr : it->second;
}

void ActionManager::dropEntry(Entry* entry) {
    if (entry->dead) return;
    entry->dead = true;
    byTarget_.erase(entry->target);
    ++deadEntries_;
}

void ActionManager::markSlotDead(Entry* entry, size_t slot) {
    entry->slots[slot].dead = true;
    if (!entry->listed) {
        entry->listed = true;
        deadSlots_.push_back(entry);
    }
}

void ActionManager::addAction(Action* action, Node* target, bool paused) {
    if (!action || !target) {
        log("ActionManager: an action without a node is ignored");
        return;
    }
    if (action->target()) {
        log("ActionManager: the action already runs on a node; ignored");
        return;
    }
    Entry* entry = findEntry(target);
    if (!entry) {
        auto fresh = std::make_unique<Entry>();
        fresh->target = target;
        fresh->paused = paused;
        entry = fresh.get();
        order_.push_back(std::move(fresh));
        byTarget_.emplace(target, entry);
    }
    Entry::Slot slot;
    slot.action = action;
    slot.born = ticking_ > 0 ? g_tickSerial : 0;
    entry->slots.push_back(std::move(slot));
    ++entry->live;
    action->startWithTarget(target);
}

void ActionManager::removeAction(Action* action) {
    if (!action) return;
    Entry* entry = findEntry(action->target());
    if (!entry) return;
    for (size_t i = 0; i < entry->slots.size(); ++i) {
        Entry::Slot& s = entry->slots[i];
        if (s.dead || s.action.get() != action) continue;
        markSlotDead(entry, i);
        if (--entry->live == 0) dropEntry(entry);
        action->stop();
        break;
    }
    if (ticking_ == 0) compact();
}

void ActionManager::removeActionByTag(int tag, Node* target) {
    if (Action* a = actionByTag(tag, target)) removeAction(a);
}

void ActionManager::removeAllActionsFromTarget(Node* target) {
    Entry* entry = findEntry(target);
    if (!entry) return;
    dropEntry(entry);
    std::vector<RefPtr<Action>> stopped;
    for (size_t i = 0; i < entry->slots.size(); ++i) {
        if (entry->slots[i].dead) continue;
        markSlotDead(entry, i);
        stopped.push_back(entry->slots[i].action);
    }
    entry->live = 0;
    for (auto& a : stopped) a->stop();
    if (ticking_ == 0) compact();
}

void ActionManager::removeAllActions() {
    std::vector<Node*> targets;
    for (auto& e : order_)
        if (!e->dead) targets.push_back(e->target);
    for (Node* t : targets) removeAllActionsFromTarget(t);
    if (ticking_ == 0) compact();
}

void ActionManager::pauseTarget(Node* target) {
    if (Entry* e = findEntry(target)) e->paused = true;
}

void ActionManager::resumeTarget(Node* target) {
    if (Entry* e = findEntry(target)) e->paused = false;
}

bool ActionManager::isTargetPaused(Node* target) const {
    Entry* e = findEntry(target);
    return e && e->paused;
}

std::vector<Action*> ActionManager::actionsOf(Node* target) const {
    std::vector<Action*> out;
    if (Entry* e = findEntry(target))
        for (auto& s : e->slots)
            if (!s.dead) out.push_back(s.action.get());
    return out;
}

size_t ActionManager::runningActionCount(Node* target) const {
    Entry* e = findEntry(target);
    return e ? e->live : 0;
}

Action* ActionManager::actionByTag(int tag, Node* target) const {
    if (Entry* e = findEntry(target))
        for (auto& s : e->slots)
            if (!s.dead && s.action->tag() == tag) return s.action.get();
    return nullptr;
}

void ActionManager::compact() {
    // Costs what was removed: only the entries that lost slots are swept, and
    // the order list only once its dead entries outnumber the live ones.
    if (ticking_ > 0) return;
    for (Entry* e : deadSlots_) {
        e->listed = false;
        if (e->dead) {
            e->slots.clear();
            continue;
        }
        e->slots.erase(std::remove_if(e->slots.begin(), e->slots.end(), [](const Entry::Slot& s) { return s.dead; }),
                       e->slots.end());
    }
    deadSlots_.clear();
    if (deadEntries_ == 0 || deadEntries_ * 2 < order_.size()) return;
    order_.erase(std::remove_if(order_.begin(), order_.end(), [](const std::unique_ptr<Entry>& e) { return e->dead; }),
                 order_.end());
    deadEntries_ = 0;
}

void ActionManager::tick(Ticks dt) {
    if (dt < 0) dt = 0;
    ++ticking_;
    const unsigned long long serial = ++g_tickSerial;
    for (size_t i = 0; i < order_.size(); ++i) {
        Entry* e = order_[i].get();
        if (e->dead || e->paused) continue;
        Node* target = e->target;
        target->retain();  // an action may remove (and release) its own node
        for (size_t j = 0; j < e->slots.size(); ++j) {
            if (e->dead || e->paused) break;
            if (e->slots[j].dead || e->slots[j].born == serial) continue;
            RefPtr<Action> a = e->slots[j].action;
            a->stepTicks(dt);
            Entry::Slot& s = e->slots[j];  // the slot list may have grown
            if (!s.dead && a->isDone()) {
                markSlotDead(e, j);
                if (--e->live == 0) dropEntry(e);
                a->stop();
            }
        }
        target->release();
    }
    --ticking_;
    if (ticking_ == 0) compact();
}

}  // namespace kite
