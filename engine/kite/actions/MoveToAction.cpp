/*
 * Interpolates a node's position between the point read at the start and a fixed destination.
 */
#include "kite/actions/MoveToAction.h"

#include "kite/scene/Node.h"

namespace kite {

MoveToAction* MoveToAction::create(float seconds, const Point& destination) {
    MoveToAction* a = new MoveToAction();
    a->initWithDuration(seconds);
    a->to_ = destination;
    a->autorelease();
    return a;
}

void MoveToAction::startWithTarget(Node* target) {
    IntervalAction::startWithTarget(target);
    if (target) from_ = target->position();
}

void MoveToAction::update(float t) {
    if (!target_) return;
    if (t >= 1.0f) {
        target_->setPosition(to_);
        return;
    }
    // From (10, 0) to (30, 40) at t = 0.25 this gives (15, 10); the end is set directly above,
    // free of rounding.
    target_->setPosition(from_ + (to_ - from_) * t);
}

}  // namespace kite
