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
    Action* actionByTag(int tag, Node* target) const;

    // One tick of `dt` ticks (the director calls it once per frame).
    void tick(Ticks dt);

private:
    struct Entry;
    Entry* findEntry(Node* target) const;
    void dropEntry(Entry* entry);
    void markSlotDead(Entry* entry, size_t slot);
    void compact();

    std::vector<std::unique_ptr<Entry>> order_;  // in first-action order (dead entries until compacted)
    std::unordered_map<Node*, Entry*> byTarget_;
    std::vector<Entry*> deadSlots_;  // live or dead entries with slots to sweep
    size_t deadEntries_ = 0;         // dead entries still in order_
    int ticking_ = 0;
};

}  // namespace kite
