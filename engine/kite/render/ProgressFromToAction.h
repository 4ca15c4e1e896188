// Moves a progress timer's percentage from one value to another, linearly; at
// the end the timer holds exactly the final value. Made with createTo, it
// starts from the percentage the timer has when the action starts. A target
// that is not a progress timer is left alone.
#pragma once

#include "kite/actions/IntervalAction.h"

namespace kite {

class ProgressFromToAction : public IntervalAction {
public:
    static ProgressFromToAction* create(float seconds, float fromPercent, float toPercent);
    static ProgressFromToAction* createTo(float seconds, float toPercent);
    void startWithTarget(Node* target) override;
    void update(float t) override;

    bool startsFromCurrent() const { return fromCurrent_; }
    float fromPercent() const { return from_; }
    float toPercent() const { return to_; }

private:
    float from_ = 0;
    float to_ = 100;
    bool fromCurrent_ = false;
};

}  // namespace kite
