/*
 * Covers a rectangle of the screen and claims the touches that begin in it. init sets up the
 * full-screen form; the shorter forms resize that layer and then place it again, and touchBegan
 * tests against whatever position and size result.
 */
#include "QX_LayerUnTouchable.h"

#include "kite/input/Touch.h"
#include "kite/scene/Director.h"

namespace {
kite::Size screenSize() { return kite::Director::getInstance()->winSize(); }
}  // namespace

bool QX_LayerUnTouchable::init() {
    if (!kite::Layer::init()) return false;
    setContentSize(screenSize());
    setTouchMode(kite::TouchMode::OneByOne);
    setTouchPriority(kTouchPriority);
    setSwallowsTouches(true);
    setBlocksTouchesBeneath(true);
    setTouchEnabled(true);
    center();
    return true;
}

// Leaves the layer where init put it for the full size, so the caller must place it afterwards.
QX_LayerUnTouchable* QX_LayerUnTouchable::createShorter(float by) {
    QX_LayerUnTouchable* layer = create();
    if (layer == nullptr) return nullptr;
    const kite::Size screen = screenSize();
    layer->setContentSize(kite::Size(screen.width, screen.height - by));
    return layer;
}

QX_LayerUnTouchable* QX_LayerUnTouchable::create1() {
    QX_LayerUnTouchable* layer = createShorter(kStrip);
    // On a screen 960 high the layer is 860 high and sits at y 100, leaving 0 to 100 open.
    if (layer != nullptr) layer->top();
    return layer;
}

QX_LayerUnTouchable* QX_LayerUnTouchable::create12() {
    QX_LayerUnTouchable* layer = createShorter(2 * kStrip);
    // On the same screen the layer is 760 high and sits at y 100, so it covers 100 to 860.
    if (layer != nullptr) layer->center();
    return layer;
}

void QX_LayerUnTouchable::top() {
    setAnchor(kite::Point(0, 1));
    setPosition(0, screenSize().height - contentSize().height);
}

void QX_LayerUnTouchable::center() {
    const kite::Size screen = screenSize();
    setPosition((screen.width - contentSize().width) / 2, (screen.height - contentSize().height) / 2);
}

void QX_LayerUnTouchable::buttom() { setPosition(0, 0); }

bool QX_LayerUnTouchable::touchBegan(kite::Touch* touch) {
    // Takes the position as the lower left corner, whatever anchor top() has set.
    return kite::Rect(position(), contentSize()).containsPoint(touch->location());
}

void QX_LayerUnTouchable::touchMoved(kite::Touch*) {}

void QX_LayerUnTouchable::touchEnded(kite::Touch*) {}

void QX_LayerUnTouchable::touchCancelled(kite::Touch*) {}
