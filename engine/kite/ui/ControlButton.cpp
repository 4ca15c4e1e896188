/*
 * Turns the touches of one finger into control-event bits and calls the actions registered for
 * them. touchBegan starts the tracking; the move, end and cancel handlers return at once unless a
 * touch is tracked. They hand their bits to sendActionsForControlEvents, which walks a copy of the
 * action list and asks stillWants before each call, so a handler may add or remove registrations
 * while it runs. Title and background lookups share one fallback, the Normal entry.
 */
#include "kite/ui/ControlButton.h"

#include <algorithm>

#include "kite/input/Touch.h"
#include "kite/ui/ClickSoundDelegate.h"

namespace kite {

ControlButton* ControlButton::create(const char* title, const Size& size) {
    ControlButton* b = create();
    if (!b) return nullptr;
    if (title) b->setTitleForState(title, ControlState::Normal);
    b->setContentSize(size);
    return b;
}

bool ControlButton::init() {
    if (!Layer::init()) return false;
    setIgnoresAnchorForPosition(false);
    setAnchor(Point(0.5f, 0.5f));
    setContentSize(Size());
    setTouchMode(TouchMode::OneByOne);
    setTouchPriority(0);
    setTouchEnabled(true);
    return true;
}

void ControlButton::addTargetWithActionForControlEvents(Object* target, ControlHandler action, unsigned int events) {
    // A null action or an empty mask would leave an entry that can never be called.
    if (!action || events == 0) return;
    // Registrations of targets that died are dropped on the way.
    actions_.erase(std::remove_if(actions_.begin(), actions_.end(), [](const Action& a) { return !a.target.alive(); }),
                   actions_.end());
    // One entry per target and action: TouchDown (1) registered first and TouchUpInside (32) later
    // give a single entry with events 33, which keeps its serial and its place in the order. Dead
    // targets must be gone by now, or a new object at a reused address would match an old entry.
    for (Action& a : actions_) {
        if (a.id == target && a.action == action) {
            a.events |= events;
            return;
        }
    }
    // The raw pointer serves for comparison, the weak reference tells whether the target still
    // lives, and the fresh serial identifies this one registration.
    actions_.push_back(Action{WeakRef<Object>(target), target, action, events, ++serials_});
}

// A null action matches every action of the target. Only the given bits are cleared: an entry with
// events 33 that loses 32 stays with 1.
void ControlButton::removeTargetWithActionForControlEvents(Object* target, ControlHandler action,
                                                           unsigned int events) {
    for (auto it = actions_.begin(); it != actions_.end();) {
        if (it->id == target && (!action || it->action == action)) {
            it->events &= ~events;
            if (it->events == 0) {
                // erase() returns the following entry, so the increment below must be skipped.
                it = actions_.erase(it);
                continue;
            }
        }
        ++it;
    }
}

bool ControlButton::hasActionsFor(unsigned int event) const {
    for (const Action& a : actions_)
        if ((a.events & event) && a.target.alive()) return true;
    return false;
}

// Searches by serial, not by target and action: an entry removed and registered again during a
// send is a new one and is not called from the old copy.
bool ControlButton::stillWants(unsigned long long serial, unsigned int bit) const {
    for (const Action& a : actions_)
        if (a.serial == serial) return (a.events & bit) != 0;
    return false;
}

bool ControlButton::hasTargetAction(const Object* target, ControlHandler action, unsigned int event) const {
    for (const Action& a : actions_)
        if (a.id == target && a.target.get() && a.action == action && (a.events & event)) return true;
    return false;
}

void ControlButton::sendActionsForControlEvents(unsigned int events) {
    // A handler may drop the last reference to the button, and the loop still reads actions_
    // afterwards.
    RefPtr<ControlButton> hold(this);
    // Bits go out from the lowest up, one round each: a mask of 10 sends DragInside (2), then
    // DragEnter (8). The test for zero ends the loop when the shift runs past the top bit.
    for (unsigned int bit = 1; bit != 0 && bit <= events; bit <<= 1) {
        if (!(events & bit)) continue;
        // A handler may change the list: call over a snapshot, each one only while it is still registered.
        const std::vector<Action> snapshot = actions_;
        // The copy is made anew for each bit, so an action added by a handler misses the current
        // bit but can get a later one.
        for (const Action& a : snapshot) {
            if (!(a.events & bit) || !a.action || !stillWants(a.serial, bit)) continue;
            // The strong reference keeps the target alive through its own handler; a dead target
            // gives null and is skipped.
            RefPtr<Object> target(a.target.get());
            if (target) (target.get()->*a.action)(this, bit);
        }
    }
}

void ControlButton::setEnabled(bool enabled) {
    enabled_ = enabled;
    // tracking_ stays set, so a touch in progress still runs to its end and is closed there.
    if (!enabled) highlighted_ = false;
}

ControlState ControlButton::state() const {
    // The order of the tests is the priority: a button both selected and highlighted reports
    // Highlighted.
    if (!enabled_) return ControlState::Disabled;
    if (highlighted_) return ControlState::Highlighted;
    if (selected_) return ControlState::Selected;
    return ControlState::Normal;
}

void ControlButton::setTitleForState(const char* title, ControlState state) {
    if (title)
        titles_[state] = title;
    else
        titles_.erase(state);
}

std::string ControlButton::titleForState(ControlState state) const {
    auto it = titles_.find(state);
    if (it != titles_.end()) return it->second;
    it = titles_.find(ControlState::Normal);
    return it != titles_.end() ? it->second : std::string();
}

void ControlButton::setBackgroundFrameNameForState(const std::string& frame, ControlState state) {
    backgrounds_[state] = frame;
}

std::string ControlButton::backgroundFrameNameForState(ControlState state) const {
    auto it = backgrounds_.find(state);
    // An empty name stored for a state counts as found and does not fall back to Normal.
    if (it != backgrounds_.end()) return it->second;
    it = backgrounds_.find(ControlState::Normal);
    return it != backgrounds_.end() ? it->second : std::string();
}

bool ControlButton::isTouchInside(Touch* touch) const {
    const Point p = toNodeSpace(touch->location());
    const Size s = contentSize();
    return Rect(0, 0, s.width, s.height).containsPoint(p);
}

bool ControlButton::touchBegan(Touch* touch) {
    if (!touch || tracking_ || !enabled_) return false;
    for (const Node* n = this; n; n = n->parent())
        if (!n->isVisible()) return false;
    if (!isTouchInside(touch)) return false;
    // The flags are set before the send, so a TouchDown handler already sees a highlighted button.
    tracking_ = true;
    inside_ = true;
    highlighted_ = true;
    sendActionsForControlEvents(kControlEventTouchDown);
    return true;
}

void ControlButton::touchMoved(Touch* touch) {
    if (!tracking_ || !touch) return;
    // Disabled in mid-touch: the touch is still followed but no drag events go out, and inside_
    // keeps the last side seen while enabled.
    if (!enabled_) {
        highlighted_ = false;
        return;
    }
    const bool inside = isTouchInside(touch);
    unsigned int ev = inside ? kControlEventTouchDragInside : kControlEventTouchDragOutside;
    // Leaving the rectangle sends DragOutside with DragExit, 4 | 16 = 20; later moves outside send
    // 4 alone.
    if (inside != inside_) ev |= inside ? kControlEventTouchDragEnter : kControlEventTouchDragExit;
    inside_ = inside;
    highlighted_ = inside;
    sendActionsForControlEvents(ev);
}

void ControlButton::touchEnded(Touch* touch) {
    if (!tracking_ || !touch) return;
    // Cleared before the enabled test, or a button disabled in mid-touch would refuse every later
    // touch.
    tracking_ = false;
    highlighted_ = false;
    if (!enabled_) return;
    RefPtr<ControlButton> hold(this);
    if (isTouchInside(touch)) {
        executePlaySound(this);
        sendActionsForControlEvents(kControlEventTouchUpInside);
    } else {
        sendActionsForControlEvents(kControlEventTouchUpOutside);
    }
}

void ControlButton::touchCancelled(Touch*) {
    if (!tracking_) return;
    tracking_ = false;
    highlighted_ = false;
    sendActionsForControlEvents(kControlEventTouchCancel);
}

void ControlButton::onExit() {
    // Leaving the scene drops the touch without sending an event.
    tracking_ = false;
    highlighted_ = false;
    Layer::onExit();
}

void ControlButton::setSoundFile(std::string file) {
    ClickSoundDelegate::ensure(this, ClickSoundKind::Button)->setTargetSound(std::move(file));
}

void ControlButton::executePlaySound(Node* sender) {
    ClickSoundDelegate::ensure(this, ClickSoundKind::Button)->execute(sender);
}

}  // namespace kite
