/*
 * Makes an autoreleased delegate, which a caller must retain to keep.
 */
#include "ButtonSd.h"

ButtonSd* ButtonSd::create() {
    ButtonSd* d = new ButtonSd();
    d->autorelease();
    return d;
}
