// A menu item: a node that a menu activates on touch-up.
//
// Activation (activate()) runs the item's callback (target and selector, with
// the item as the argument) first; then, when the play-sound flag is set and
// the item is still enabled, executePlaySound(item) plays its click through the
// menu kind of ClickSoundDelegate. A disabled item does nothing. The play-sound
// flag is true from construction. The target is held weakly: a target that
// died is skipped.
// An item with no callback is a valid item (a full-screen blocker item).
//
// Press zoom: every item carries the switch (on from construction); the items
// that zoom while pressed (sprite items) zoom only while it is on, so a window
// turns it off on any item it binds without knowing its kind. Turning it off
// while an item is pressed leaves that press to end as it began (the item
// still goes back to its own scale on release).
#pragma once

#include "kite/base/Handler.h"
#include "kite/scene/Node.h"

namespace kite {

class MenuItem : public Node {
public:
    KITE_CREATE(MenuItem)
    static MenuItem* create(Object* target, ObjectHandler selector);
    bool init() override;

    void setTarget(Object* target, ObjectHandler selector);
    Object* target() const { return target_.get(); }
    ObjectHandler selector() const { return selector_; }

    virtual void activate();
    virtual void selected();
    virtual void unselected();
    bool isSelected() const { return selected_; }
    virtual void setEnabled(bool enabled);
    bool isEnabled() const { return enabled_; }
    void setPlaySound(bool play) { playSound_ = play; }
    bool isPlaySound() const { return playSound_; }
    void setPressScaling(bool on) { pressScaling_ = on; }
    bool isPressScaling() const { return pressScaling_; }

    // The item's rectangle in its parent's space.
    Rect rect() const { return boundingBox(); }

    void setSoundFile(std::string file) override;
    void executePlaySound(Node* sender) override;

private:
    WeakRef<Object> target_;
    ObjectHandler selector_ = nullptr;
    bool selected_ = false;
    bool enabled_ = true;
    bool playSound_ = true;
    bool pressScaling_ = true;
};

}  // namespace kite
