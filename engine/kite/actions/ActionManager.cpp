#include "kite/actions/ActionManager.h"

#include <algorithm>

#include "kite/base/Log.h"
#include "kite/scene/Node.h"

namespace kite {

namespace {
unsigned long long g_tickSerial = 0;  // shared by managers: serials only need to be unique
unsigned long long g_managerSerial = 0;
}

ActionManager::ActionManager() : serial_(++g_managerSerial) {}

ActionManager::~ActionManager() {
    // The nodes still holding actions now may die while their actions are let
    // go (with no director left to tell this manager): none is touched.
    destroying_ = true;
    removeAllActions();
}

ActionManager::Entry* ActionManager::findEntry(Node* target) const {
    if (!target) return nullptr;
    if (target->actionEntry_.holder == serial_) return static_cast<Entry*>(target->actionEntry_.entry);
    // Every entry here is in its node's record unless the record named another
    // manager already (one that is gone, or another one alive).
    if (unrecorded_ == 0) return nullptr;
    auto it = byTarget_.find(target);
    return it == byTarget_.end() ? nullptr : &it->second;
}

void ActionManager::dropEntry(Entry* entry, bool nodeAlive) {
    if (entry->dead) return;
    entry->dead = true;
    // A manager that is going leaves the records alone (a node may be dead by
    // then); no later manager takes a record that names another one.
    if (!entry->recorded)
        --unrecorded_;
    else if (nodeAlive)
        entry->target->actionEntry_ = Node::Held();
    if (entry->pooled) {
        droppedPooled_.push_back(entry);
    } else {
        auto it = byTarget_.find(entry->target);
        if (it != byTarget_.end() && &it->second == entry) dropped_.push_back(byTarget_.extract(it));
    }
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
        target->held_ = true;
        target->markBusy();  // its cleanup has work from now on
        if (target->actionEntry_.holder == 0) {
            entry = pool_.take();
            entry->pooled = true;
            target->actionEntry_ = Node::Held{serial_, entry};
            entry->recorded = true;
        } else {
            entry = &byTarget_.try_emplace(target).first->second;
            ++unrecorded_;
        }
        entry->target = target;
        entry->paused = paused;
        order_.push_back(entry);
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
    stopEntry(entry, true);
    if (ticking_ == 0) compact();
}

void ActionManager::stopEntry(Entry* entry, bool nodeAlive) {
    dropEntry(entry, nodeAlive);
    // The slots keep the stopped actions alive: no sweep lets them go until
    // every stop has run (a stop may remove other actions, or end a node).
    SmallVector<Action*, 4> stopped;
    for (size_t i = 0; i < entry->slots.size(); ++i) {
        if (entry->slots[i].dead) continue;
        markSlotDead(entry, i);
        stopped.push_back(entry->slots[i].action.get());
    }
    entry->live = 0;
    ++stopping_;
    for (Action* a : stopped) a->stop();
    --stopping_;
}

void ActionManager::removeAllActions() {
    // Entry by entry, not node by node: a node may die while actions are let go.
    std::vector<Entry*> entries;
    for (Entry* e : order_)
        if (!e->dead) entries.push_back(e);
    for (Entry* e : entries)
        if (!e->dead) stopEntry(e, !destroying_);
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
    if (ticking_ > 0 || stopping_ > 0) return;
    for (Entry* e : deadSlots_) {
        e->listed = false;
        if (e->dead) {
            e->slots.clear();
            continue;
        }
        e->slots.eraseIf([](const Entry::Slot& s) { return s.dead; });
    }
    deadSlots_.clear();
    if (deadEntries_ == 0 || deadEntries_ * 2 < order_.size()) return;
    order_.erase(std::remove_if(order_.begin(), order_.end(), [](const Entry* e) { return e->dead; }), order_.end());
    deadEntries_ = 0;
    // No longer in the order list.
    dropped_.clear();
    for (Entry* e : droppedPooled_) pool_.give(e);
    droppedPooled_.clear();
}

void ActionManager::tick(Ticks dt) {
    if (dt < 0) dt = 0;
    ++ticking_;
    const unsigned long long serial = ++g_tickSerial;
    for (size_t i = 0; i < order_.size(); ++i) {
        Entry* e = order_[i];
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
