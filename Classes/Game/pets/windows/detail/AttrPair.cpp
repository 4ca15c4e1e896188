#include "AttrPair.h"

#include "kite/render/Sprite.h"
#include "kite/render/TtfLabel.h"

AttrPair::AttrPair(kite::Sprite* icon, kite::TtfLabel* text) : icon_(icon), text_(text) {}

void AttrPair::show() {
    if (kite::Sprite* i = icon_.get()) i->setVisible(true);
    if (kite::TtfLabel* t = text_.get()) t->setVisible(true);
}

void AttrPair::hide() {
    if (kite::Sprite* i = icon_.get()) i->setVisible(false);
    if (kite::TtfLabel* t = text_.get()) t->setVisible(false);
}
