// The base of every action: a timed change run on a node by the action manager.
//
// Rules of the engine:
//  - An action is started on its node (startWithTarget) when it is run, then
//    stepped once per frame by the action manager with the frame's delta in
//    ticks (already scaled by the scheduler's time scale) until it is done; the
//    manager then stops it and lets it go. The first step already counts the
//    delta of its frame.
//  - Interval actions call update(t) with t = elapsed / duration, and their last
//    update is update(1.0) on the step where the elapsed time reaches the
//    duration exactly (see IntervalAction.h). Instant actions do their work on
//    their first step.
//  - Actions hold their node as a plain pointer: the node's cleanup and its
//    destructor remove its actions first.
//  - An action may be run again after it finished (startWithTarget resets it),
//    but it runs on one node at a time.
#pragma once

#include "kite/base/Object.h"
#include "kite/base/Ticks.h"

namespace kite {

class Node;

constexpr int kNoActionTag = -1;

class Action : public Object {
public:
    Action();
    ~Action() override;

    virtual void startWithTarget(Node* target);
    // Ends the action early or after its last step; the node is forgotten.
    virtual void stop();
    virtual bool isDone() const = 0;
    // Advances by `dt` ticks; the manager calls it once per frame.
    virtual void stepTicks(Ticks dt) = 0;
    // Advances by `dt` seconds (rounded to ticks); for tests and composites.
    void step(float dt) { stepTicks(secondsToTicks(dt)); }
    // The progress hook of the action, t in [0, 1].
    virtual void update(float t);

    // The whole duration (0 for instant actions).
    virtual Ticks durationTicks() const { return 0; }
    float duration() const { return static_cast<float>(ticksToSeconds(durationTicks())); }

    Node* target() const { return target_; }
    int tag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }

protected:
    Node* target_ = nullptr;

private:
    int tag_ = kNoActionTag;
};

}  // namespace kite
