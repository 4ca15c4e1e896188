/*
 * Creates a plain interval action with no update() of its own.
 */
#include "kite/actions/DelayAction.h"

namespace kite {

DelayAction* DelayAction::create(float seconds) {
    DelayAction* a = new DelayAction();
    a->initWithDuration(seconds);
    a->autorelease();
    return a;
}

}  // namespace kite
