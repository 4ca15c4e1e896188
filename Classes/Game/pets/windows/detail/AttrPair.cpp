/*
 * Switches an icon and its value label together, reading both weak handles afresh on each call, so
 * neither widget is kept alive here.
 */
#include "AttrPair.h"

#include "NSGameHelperNodes.h"
#include "kite/render/Sprite.h"
#include "kite/render/TtfLabel.h"

AttrPair::AttrPair(kite::Sprite* icon, kite::TtfLabel* text) : icon_(icon), text_(text) {}

void AttrPair::show() {
    NSGameHelper::setShown(icon_.get(), true);
    NSGameHelper::setShown(text_.get(), true);
}

void AttrPair::hide() {
    NSGameHelper::setShown(icon_.get(), false);
    NSGameHelper::setShown(text_.get(), false);
}
