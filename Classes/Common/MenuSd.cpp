/*
 * Makes an autoreleased delegate, which a caller must retain to keep.
 */
#include "MenuSd.h"

MenuSd* MenuSd::create() {
    MenuSd* d = new MenuSd();
    d->autorelease();
    return d;
}
