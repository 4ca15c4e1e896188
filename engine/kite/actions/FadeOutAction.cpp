#include "kite/actions/FadeOutAction.h"

#include <cmath>

#include "kite/scene/Node.h"

namespace kite {

FadeOutAction* FadeOutAction::create(float seconds) {
    FadeOutAction* a = new FadeOutAction();
    a->initWithDuration(seconds);
    a->autorelease();
    return a;
}

void FadeOutAction::startWithTarget(Node* target) {
    IntervalAction::startWithTarget(target);
    if (target) from_ = target->opacity();
}

void FadeOutAction::update(float t) {
    if (!target_) return;
    if (t >= 1.0f) {
        target_->setOpacity(0);
        return;
    }
    target_->setOpacity(static_cast<unsigned char>(std::lround(from_ * (1.0f - t))));
}

}  // namespace kite
