/*
 * Drives a timer's percentage: startWithTarget settles the starting value and update interpolates
 * from it.
 */
#include "kite/render/ProgressFromToAction.h"

#include "kite/render/ProgressTimer.h"

namespace kite {

ProgressFromToAction* ProgressFromToAction::create(float seconds, float fromPercent, float toPercent) {
    ProgressFromToAction* a = new ProgressFromToAction();
    a->from_ = fromPercent;
    a->to_ = toPercent;
    a->initWithDuration(seconds);
    a->autorelease();
    return a;
}

ProgressFromToAction* ProgressFromToAction::createTo(float seconds, float toPercent) {
    ProgressFromToAction* a = create(seconds, 0, toPercent);
    a->fromCurrent_ = true;
    return a;
}

void ProgressFromToAction::startWithTarget(Node* target) {
    IntervalAction::startWithTarget(target);
    if (fromCurrent_) {
        // Read at the start, not at creation, so changes made to the timer in between count.
        if (ProgressTimer* timer = dynamic_cast<ProgressTimer*>(target)) from_ = timer->percentage();
    }
}

void ProgressFromToAction::update(float t) {
    ProgressTimer* timer = dynamic_cast<ProgressTimer*>(target_);
    if (timer == nullptr) return;
    // From 20 to 80, t = 0.5 gives 50. At the end to_ is used directly, since the float sum could
    // miss it slightly.
    timer->setPercentage(t >= 1.0f ? to_ : from_ + (to_ - from_) * t);
}

}  // namespace kite
