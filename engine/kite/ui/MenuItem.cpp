/*
 * Keeps an item's callback, flags and click sound, and runs the callback before the sound in
 * activate(). Both sound methods go through ensure(), so the file set by one is the one the other
 * plays.
 */
#include "kite/ui/MenuItem.h"

#include "kite/ui/ClickSoundDelegate.h"

namespace kite {

MenuItem* MenuItem::create(Object* target, ObjectHandler selector) {
    MenuItem* item = create();
    if (item) item->setTarget(target, selector);
    return item;
}

bool MenuItem::init() {
    if (!Node::init()) return false;
    setAnchor(Point(0.5f, 0.5f));
    return true;
}

void MenuItem::setTarget(Object* target, ObjectHandler selector) {
    target_ = target;
    selector_ = selector;
}

void MenuItem::activate() {
    if (!enabled_) return;
    RefPtr<MenuItem> hold(this);  // the callback may drop the last other hold
    if (selector_)
        if (RefPtr<Object> target = target_.get()) (target.get()->*selector_)(this);
    // enabled_ is read again because the callback may have changed it: an item that disables
    // itself there makes no click.
    if (playSound_ && enabled_) executePlaySound(this);
}

// Only records the state; subclasses override it to show the press.
void MenuItem::selected() { selected_ = true; }

void MenuItem::unselected() { selected_ = false; }

void MenuItem::setEnabled(bool enabled) { enabled_ = enabled; }

void MenuItem::setSoundFile(std::string file) {
    ClickSoundDelegate::ensure(this, ClickSoundKind::Menu)->setTargetSound(std::move(file));
}

void MenuItem::executePlaySound(Node* sender) {
    ClickSoundDelegate::ensure(this, ClickSoundKind::Menu)->execute(sender);
}

}  // namespace kite
