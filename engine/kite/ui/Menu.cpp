/*
 * Follows one finger over the items and activates the one it is released on. itemForTouchAt makes
 * the choice for the began, moved and ended steps alike. tracking_ says that a touch is claimed,
 * while pressed_ may be null in the meantime, when the finger is over no item.
 */
#include "kite/ui/Menu.h"

#include "kite/input/Touch.h"
#include "kite/scene/Director.h"
#include "kite/ui/ScrollView.h"

namespace kite {

namespace {
// The stop node itself is not tested; itemForTouchAt checks the menu and its ancestors once,
// before the loop.
bool visibleUpTo(const Node* n, const Node* stop) {
    for (; n && n != stop; n = n->parent())
        if (!n->isVisible()) return false;
    return true;
}
bool visibleToTheTop(const Node* n) {
    for (; n; n = n->parent())
        if (!n->isVisible()) return false;
    return true;
}
}  // namespace

Menu* Menu::createWithItems(const std::vector<MenuItem*>& items) {
    Menu* m = create();
    if (!m) return nullptr;
    for (MenuItem* i : items)
        if (i) m->addChild(i);
    return m;
}

bool Menu::init() {
    if (!Layer::init()) return false;
    setTouchPriority(kMenuPriority);
    setTouchMode(TouchMode::OneByOne);
    setTouchEnabled(true);
    const Size win = Director::getInstance()->winSize();
    setPosition(win.width / 2, win.height / 2);
    return true;
}

std::vector<MenuItem*> Menu::items() const {
    std::vector<MenuItem*> out;
    for (Node* c : children())
        if (MenuItem* i = dynamic_cast<MenuItem*>(c)) out.push_back(i);
    return out;
}

MenuItem* Menu::itemForTouchAt(const Point& world) const {
    if (!enabled_ || !visibleToTheTop(this)) return nullptr;
    const std::vector<Node*>& kids = children();
    // Goes backwards, so of two overlapping items the later child wins.
    for (auto it = kids.rbegin(); it != kids.rend(); ++it) {
        MenuItem* item = dynamic_cast<MenuItem*>(*it);
        // A disabled or hidden item is passed over, and an item beneath it can take the touch.
        if (!item || !item->isEnabled() || !visibleUpTo(item, this)) continue;
        const Point local = item->toNodeSpace(world);
        const Size s = item->contentSize();
        if (Rect(0, 0, s.width, s.height).containsPoint(local)) return item;
    }
    return nullptr;
}

bool Menu::touchBegan(Touch* touch) {
    if (tracking_) return false;
    MenuItem* item = itemForTouchAt(touch->location());
    if (!item) return false;
    pressed_ = item;
    tracking_ = true;
    item->selected();
    return true;
}

void Menu::touchMoved(Touch* touch) {
    if (!tracking_) return;
    // A scroll, not a press: nothing stays selected.
    MenuItem* now = ScrollView::draggedBy(this, touch) ? nullptr : itemForTouchAt(touch->location());
    // Without this, every small move over the same item would unselect and select it again.
    if (now == pressed_.get()) return;
    if (pressed_) pressed_->unselected();
    pressed_ = now;
    if (now) now->selected();
}

void Menu::touchEnded(Touch* touch) {
    if (!tracking_) return;
    tracking_ = false;
    // The item is moved to a local reference and the member cleared before any callback:
    // activation may take the menu off the scene, and onExit() then finds nothing left to
    // unselect.
    RefPtr<MenuItem> item = pressed_;
    pressed_.reset();
    if (!item) return;
    item->unselected();
    // Only over the pressed item, only while it is still enabled, and never at the end of a scroll.
    if (itemForTouchAt(touch->location()) == item.get() && !ScrollView::draggedBy(this, touch)) item->activate();
}

void Menu::touchCancelled(Touch*) {
    tracking_ = false;
    if (pressed_) pressed_->unselected();
    pressed_.reset();
}

void Menu::onExit() {
    // An item still pressed on exit would otherwise stay selected.
    if (pressed_) pressed_->unselected();
    pressed_.reset();
    tracking_ = false;
    Layer::onExit();
}

}  // namespace kite
