/*
 * Sets up the inherited fade with 255 as its end value.
 */
#include "kite/actions/FadeInAction.h"

namespace kite {

FadeInAction* FadeInAction::create(float seconds) {
    FadeInAction* a = new FadeInAction();
    a->initWithOpacity(seconds, 255);
    a->autorelease();
    return a;
}

}  // namespace kite
