// The action manager: runs the actions of every node, once per frame.
//
// Rules of the engine:
//  - It retains each action while it runs; a finished or stopped action is let
//    go. It does not retain the nodes (their cleanup and destructor remove their
//    actions), but it retains a node while stepping its actions, so an action may
//    remove its own node.
//  - Nodes are stepped in the order they got their first running action, and
//    each node's actions in the order they were run. An action run during the
//    manager's tick takes its first step on the next tick; one stopped during
//    the tick takes no further step.
//  - Pausing is per node and lives with its actions, as in the scheduler: the
//    `paused` argument sets it when the node has no running actions yet; pausing
//    a node without actions does nothing. Nodes pass "paused while not running".
#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

#include "kite/actions/Action.h"
#include "kite/base/SlotPool.h"
#include "kite/base/SmallVector.h"
#include "kite/base/Ticks.h"

namespace kite {

class Node;

class ActionManager {
public:
    ActionManager();
    ~ActionManager();
    ActionManager(const ActionManager&) = delete;
    ActionManager& operator=(const ActionManager&) = delete;

    // Starts `action` on `target` (retaining it); it steps from the next tick.
    void addAction(Action* action, Node* target, bool paused);
    void removeAction(Action* action);
    void removeActionByTag(int tag, Node* target);
    void removeAllActionsFromTarget(Node* target);
    void removeAllActions();

    void pauseTarget(Node* target);
    void resumeTarget(Node* target);
    bool isTargetPaused(Node* target) const;

    // The running actions of a node, in the order they were run (for tests and tools).
    std::vector<Action*> actionsOf(Node* target) const;
    size_t runningActionCount(Node* target) const;
    // Whether the node has anything here at all (removeAllActionsFromTarget has work).
    bool holdsTarget(Node* target) const { return findEntry(target) != nullptr; }
    Action* actionByTag(int tag, Node* target) const;

    // One tick of `dt` ticks (the director calls it once per frame).
    void tick(Ticks dt);

private:
    struct Entry {
        struct Slot {
            RefPtr<Action> action;
            unsigned long long born = 0;  // the tick it was added in (0: outside a tick)
            bool dead = false;
        };
        Node* target = nullptr;
        SmallVector<Slot, 1> slots;  // one running action needs no allocation
        size_t live = 0;
        bool paused = false;
        bool dead = false;
        bool listed = false;  // in deadSlots_: some of its slots are dead
        bool recorded = false;  // the node's record leads here
        bool pooled = false;    // in pool_ (a recorded node's), not in the map
    };
    typedef std::unordered_map<Node*, Entry> Entries;
    Entry* findEntry(Node* target) const;
    // Takes the entry out of the map (and out of its node's record while the node lives).
    void dropEntry(Entry* entry, bool nodeAlive = true);
    // Stops every action of the entry and drops it.
    void stopEntry(Entry* entry, bool nodeAlive);
    void markSlotDead(Entry* entry, size_t slot);
    void compact();

    // One entry per node, in a place that stays put: a node whose record takes
    // it gets a place in the pool (no lookup ever needs it), any other one a
    // map node of its own. A dropped entry is kept (its place or its map node)
    // until the sweep that takes it out of the order list.
    SlotPool<Entry> pool_;
    std::vector<Entry*> droppedPooled_;
    mutable Entries byTarget_;
    std::vector<Entries::node_type> dropped_;
    std::vector<Entry*> order_;      // in first-action order (dead entries until swept)
    std::vector<Entry*> deadSlots_;  // live or dead entries with slots to sweep
    size_t deadEntries_ = 0;         // dead entries still in order_
    int ticking_ = 0;
    int stopping_ = 0;  // stops under way (stopEntry): no sweep meanwhile
    const unsigned long long serial_;  // what a node's record names this manager by
    size_t unrecorded_ = 0;            // entries whose node's record names another manager
    bool destroying_ = false;
};

}  // namespace kite
