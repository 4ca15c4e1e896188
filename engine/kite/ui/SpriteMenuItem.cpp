/*
 * Swaps between up to three child nodes as a menu item's state changes. The image setters go
 * through replaceImage() and the frame setters through setFrameOf(); both take the item's size
 * from the normal image. State changes run the MenuItem part first and then updateImages(), which
 * reads the state back to pick the visible child.
 */
#include "kite/ui/SpriteMenuItem.h"

#include "kite/render/Sprite.h"

namespace kite {

SpriteMenuItem* SpriteMenuItem::create(Node* normal, Node* selected, Node* disabled, Object* target,
                                       ObjectHandler selector) {
    SpriteMenuItem* item = new SpriteMenuItem();
    if (!item->initWithImages(normal, selected, disabled, target, selector)) {
        delete item;
        return nullptr;
    }
    item->autorelease();
    return item;
}

bool SpriteMenuItem::initWithImages(Node* normal, Node* selected, Node* disabled, Object* target,
                                    ObjectHandler selector) {
    if (!MenuItem::init()) return false;
    setTarget(target, selector);
    setNormalImage(normal);
    setSelectedImage(selected);
    setDisabledImage(disabled);
    return true;
}

// The slots own nothing: the child list keeps the images alive. A null image empties the slot. One
// node cannot serve two states: with create(a, a, ...) the second setter finds that a has a
// parent, selected_ stays null and the normal image stands in.
void SpriteMenuItem::replaceImage(Node** slot, Node* image) {
    if (image == *slot) return;
    if (image && image->parent()) return;  // refused: it belongs elsewhere
    if (*slot) removeChild(*slot, true);
    *slot = image;
    if (image) {
        addChild(image);
        image->setAnchor(Point(0, 0));
        image->setPosition(0, 0);
    }
    if (slot == &normal_ && image) setContentSize(image->contentSize());
    updateImages();
}

void SpriteMenuItem::setNormalImage(Node* image) { replaceImage(&normal_, image); }
void SpriteMenuItem::setSelectedImage(Node* image) { replaceImage(&selected_, image); }
void SpriteMenuItem::setDisabledImage(Node* image) { replaceImage(&disabled_, image); }

void SpriteMenuItem::setFrameOf(Node** slot, SpriteFrame* frame) {
    if (!frame) return;
    if (Sprite* s = dynamic_cast<Sprite*>(*slot)) {
        s->setDisplayFrame(frame);
        // This path bypasses replaceImage(), so the new frame's size is taken over here.
        if (slot == &normal_) setContentSize(s->contentSize());
        return;
    }
    replaceImage(slot, Sprite::createWithSpriteFrame(frame));
}

void SpriteMenuItem::setNormalSpriteFrame(SpriteFrame* frame) { setFrameOf(&normal_, frame); }
void SpriteMenuItem::setSelectedSpriteFrame(SpriteFrame* frame) { setFrameOf(&selected_, frame); }
void SpriteMenuItem::setDisabledSpriteFrame(SpriteFrame* frame) { setFrameOf(&disabled_, frame); }

void SpriteMenuItem::selected() {
    MenuItem::selected();
    // scaled_ keeps a repeated call from saving the enlarged scale: from 1.0 a second press would
    // reach 1.21 and unselected() would return to 1.1.
    if (isPressScaling() && !scaled_) {
        scaleBeforeX_ = scaleX();
        scaleBeforeY_ = scaleY();
        setScaleX(scaleBeforeX_ * kPressScale);
        setScaleY(scaleBeforeY_ * kPressScale);
        scaled_ = true;
    }
    updateImages();
}

void SpriteMenuItem::unselected() {
    MenuItem::unselected();
    // Tests scaled_ and not the switch, so an item whose press scaling is turned off during a
    // press still gets its scale back.
    if (scaled_) {
        setScaleX(scaleBeforeX_);
        setScaleY(scaleBeforeY_);
        scaled_ = false;
    }
    updateImages();
}

void SpriteMenuItem::setEnabled(bool enabled) {
    MenuItem::setEnabled(enabled);
    updateImages();
}

void SpriteMenuItem::updateImages() {
    Node* shown = normal_;
    if (!isEnabled() && disabled_) shown = disabled_;
    else if (isEnabled() && isSelected() && selected_) shown = selected_;
    for (Node* n : {normal_, selected_, disabled_})
        if (n) n->setVisible(n == shown);
}

}  // namespace kite
