/*
 * Runs update() once per start: done_ is set before the call, so a nested step does nothing.
 */
#include "kite/actions/InstantAction.h"

namespace kite {

void InstantAction::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    done_ = false;
}

void InstantAction::stepTicks(Ticks) {
    if (done_) return;
    done_ = true;
    update(1.0f);
}

}  // namespace kite
