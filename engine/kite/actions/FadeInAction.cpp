#include "kite/actions/FadeInAction.h"

#include <cmath>

#include "kite/scene/Node.h"

namespace kite {

FadeInAction* FadeInAction::create(float seconds) {
    FadeInAction* a = new FadeInAction();
    a->initWithDuration(seconds);
    a->autorelease();
    return a;
}

void FadeInAction::startWithTarget(Node* target) {
    IntervalAction::startWithTarget(target);
    if (target) from_ = target->opacity();
}

void FadeInAction::update(float t) {
    if (!target_) return;
    if (t >= 1.0f) {
        target_->setOpacity(255);
        return;
    }
    target_->setOpacity(static_cast<unsigned char>(std::lround(from_ + (255 - from_) * t)));
}

}  // namespace kite
