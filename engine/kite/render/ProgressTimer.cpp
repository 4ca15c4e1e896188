/*
 * Wraps a sprite in a node that holds a clamped percentage, and sends colour and opacity to both
 * the node and the sprite.
 */
#include "kite/render/ProgressTimer.h"

namespace kite {

ProgressTimer* ProgressTimer::create(Sprite* sprite) {
    if (!sprite) return nullptr;
    ProgressTimer* p = new ProgressTimer();
    if (!p->initWithSprite(sprite)) {
        // The object has not been handed to autorelease yet, so a failed init must delete it here.
        delete p;
        return nullptr;
    }
    p->autorelease();
    return p;
}

bool ProgressTimer::initWithSprite(Sprite* sprite) {
    if (!Node::init()) return false;
    setAnchor(Point(0.5f, 0.5f));
    setSprite(sprite);
    return true;
}

void ProgressTimer::setSprite(Sprite* sprite) {
    sprite_ = sprite;
    if (sprite) setContentSize(sprite->contentSize());
}

void ProgressTimer::setPercentage(float percent) {
    // A comparison with NaN is false, so the negated test catches it where percent <= 0 would let
    // it through.
    if (!(percent > 0)) percent = 0;  // NaN too
    if (percent > 100) percent = 100;
    percent_ = percent;
}

void ProgressTimer::setColor(const Color3B& color) {
    Node::setColor(color);
    if (sprite_) sprite_->setColor(color);
}

void ProgressTimer::setOpacity(unsigned char opacity) {
    Node::setOpacity(opacity);
    if (sprite_) sprite_->setOpacity(opacity);
}

}  // namespace kite
