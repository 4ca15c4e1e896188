/*
 * Makes an autoreleased delegate, which a caller must retain to keep.
 */
#include "ButtonFxSd.h"

ButtonFxSd* ButtonFxSd::create() {
    ButtonFxSd* d = new ButtonFxSd();
    d->autorelease();
    return d;
}
