/*
 * Accumulates ticks and turns them into a progress value for update().
 */
#include "kite/actions/IntervalAction.h"

namespace kite {

bool IntervalAction::initWithDuration(float seconds) {
    duration_ = secondsToTicks(seconds);
    elapsed_ = 0;
    return true;
}

void IntervalAction::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    elapsed_ = 0;
}

void IntervalAction::stepTicks(Ticks dt) {
    if (dt > 0) elapsed_ += dt;
    // A zero duration always lands here, which keeps the division below from dividing by zero; the
    // clamp drops any overshoot.
    if (elapsed_ >= duration_) {
        elapsed_ = duration_;
        update(1.0f);
        return;
    }
    update(static_cast<float>(static_cast<double>(elapsed_) / static_cast<double>(duration_)));
}

}  // namespace kite
