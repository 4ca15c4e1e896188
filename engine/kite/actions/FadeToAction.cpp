/*
 * Blends a node's opacity between a value read at the start and a fixed end value.
 */
#include "kite/actions/FadeToAction.h"

#include <cmath>

#include "kite/scene/Node.h"

namespace kite {

FadeToAction* FadeToAction::create(float seconds, unsigned char opacity) {
    FadeToAction* a = new FadeToAction();
    a->initWithOpacity(seconds, opacity);
    a->autorelease();
    return a;
}

bool FadeToAction::initWithOpacity(float seconds, unsigned char opacity) {
    to_ = opacity;
    return initWithDuration(seconds);
}

void FadeToAction::startWithTarget(Node* target) {
    IntervalAction::startWithTarget(target);
    // Read on each start, so a rerun fades from the opacity the node has by then.
    if (target) from_ = target->opacity();
}

void FadeToAction::update(float t) {
    if (!target_) return;
    if (t >= 1.0f) {
        target_->setOpacity(to_);
        return;
    }
    // Rounded, not truncated: from 255 to 0 at t = 0.5 gives 127.5, stored as 128.
    const float value = static_cast<float>(from_) + (static_cast<float>(to_) - static_cast<float>(from_)) * t;
    target_->setOpacity(static_cast<unsigned char>(std::lround(value)));
}

}  // namespace kite
