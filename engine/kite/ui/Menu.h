// A menu: a layer that holds menu items and activates the pressed one.
//
// Touch: one-by-one at priority -128 (kMenuPriority), swallowing unless
// setSwallowsTouches(false) (the no-swallow switch: the menu still claims and
// activates, and the touch goes on to later delegates). A touch begins on the
// top-most item under it that is visible and enabled, with every ancestor up to
// the menu visible (and the menu and its own ancestors visible, the menu
// enabled); no such item: not claimed. The item is selected while the finger is
// over it; touch-up over it unselects and activates it; touch-up elsewhere, or
// a cancel, only unselects. A touch that dragged a scroll view holding the
// menu (beyond the view's drag threshold) presses nothing: the item is
// unselected and not activated; a tap still presses. The menu is placed at the
// window's centre.
#pragma once

#include <vector>

#include "kite/scene/Layer.h"
#include "kite/ui/MenuItem.h"

namespace kite {

constexpr int kMenuPriority = -128;

class Menu : public Layer {
public:
    KITE_CREATE(Menu)
    static Menu* createWithItems(const std::vector<MenuItem*>& items);
    bool init() override;

    void setEnabled(bool enabled) { enabled_ = enabled; }
    bool isEnabled() const { return enabled_; }
    // The items, in child order.
    std::vector<MenuItem*> items() const;
    // The item under a world point that a touch would begin on, or null.
    MenuItem* itemForTouchAt(const Point& world) const;

    bool touchBegan(Touch* touch) override;
    void touchMoved(Touch* touch) override;
    void touchEnded(Touch* touch) override;
    void touchCancelled(Touch* touch) override;
    void onExit() override;

private:
    bool enabled_ = true;
    RefPtr<MenuItem> pressed_;
    bool tracking_ = false;
};

}  // namespace kite
