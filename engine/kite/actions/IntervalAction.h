// An action that lasts a duration and reports its progress through update(t).
//
// Rules of the engine:
//  - The elapsed time is kept in ticks. Each step adds its delta and calls
//    update(min(1, elapsed / duration)); the step that reaches the duration
//    calls update(1.0) exactly and the action is done. A zero duration makes one
//    update(1.0) on the first step.
//  - Subclasses override update(t), and startWithTarget() to read the node's
//    starting state (calling the base first).
#pragma once

#include "kite/actions/Action.h"

namespace kite {

class IntervalAction : public Action {
public:
    // The duration in seconds (negative counts as 0).
    bool initWithDuration(float seconds);

    void startWithTarget(Node* target) override;
    bool isDone() const override { return elapsed_ >= duration_; }
    void stepTicks(Ticks dt) override;
    Ticks durationTicks() const override { return duration_; }
    Ticks elapsedTicks() const { return elapsed_; }
    float elapsed() const { return static_cast<float>(ticksToSeconds(elapsed_)); }

protected:
    Ticks duration_ = 0;
    Ticks elapsed_ = 0;
};

}  // namespace kite
