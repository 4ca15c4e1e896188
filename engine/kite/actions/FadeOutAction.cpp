/*
 * Sets up the inherited fade with 0 as its end value.
 */
#include "kite/actions/FadeOutAction.h"

namespace kite {

FadeOutAction* FadeOutAction::create(float seconds) {
    FadeOutAction* a = new FadeOutAction();
    a->initWithOpacity(seconds, 0);
    a->autorelease();
    return a;
}

}  // namespace kite
