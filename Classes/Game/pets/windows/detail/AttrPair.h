// An attribute shown as a pair: its icon and its value label. The pair keeps
// weak handles: a pair whose widgets left does nothing.
#pragma once

#include "kite/base/Object.h"

namespace kite {
class Sprite;
class TtfLabel;
}  // namespace kite

class AttrPair {
public:
    AttrPair() = default;
    AttrPair(kite::Sprite* icon, kite::TtfLabel* text);
    void show();
    void hide();
    kite::Sprite* icon() const { return icon_.get(); }
    kite::TtfLabel* text() const { return text_.get(); }

private:
    kite::WeakRef<kite::Sprite> icon_;
    kite::WeakRef<kite::TtfLabel> text_;
};
