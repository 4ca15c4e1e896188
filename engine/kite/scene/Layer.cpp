/*
 * Ties a layer's touch registration to its running state. The settings are plain fields that can
 * be set at any time; registered_ decides whether a setter also updates the dispatcher now or
 * leaves it to the next registration. Entering and enabling go through registerWithMark(), which
 * calls the overridable registerTouch() and then adds the blocker mark.
 */
#include "kite/scene/Layer.h"

#include "kite/input/TouchDispatcher.h"
#include "kite/scene/Director.h"

namespace kite {

Layer::Layer() = default;

Layer::~Layer() {
    if (Director* d = Director::existing()) {
        // The dispatcher knows the two delegate bases separately, so the casts pick which one to
        // remove. existing() keeps a late destructor from making a new director.
        d->touchDispatcher()->remove(static_cast<OneByOneTouchDelegate*>(this));
        d->touchDispatcher()->remove(static_cast<AllAtOnceTouchDelegate*>(this));
    }
}

bool Layer::init() {
    setIgnoresAnchorForPosition(true);
    setAnchor(Point(0.5f, 0.5f));
    setContentSize(Director::getInstance()->winSize());
    return true;
}

void Layer::setTouchEnabled(bool enabled) {
    if (touchEnabled_ == enabled) return;
    touchEnabled_ = enabled;
    // Off stage just the flag is kept; onEnter() registers later.
    if (!isRunning()) return;
    if (enabled)
        registerWithMark();
    else
        unregisterTouch();
}

void Layer::setTouchMode(TouchMode mode) {
    if (touchMode_ == mode) return;
    touchMode_ = mode;
    if (registered_) {
        // Removes both kinds, so it does not matter that touchMode_ already holds the new mode.
        unregisterTouch();
        registerWithMark();
    }
}

void Layer::setTouchPriority(int priority) {
    touchPriority_ = priority;
    if (!registered_) return;
    TouchDispatcher* td = Director::getInstance()->touchDispatcher();
    if (touchMode_ == TouchMode::OneByOne)
        td->setPriority(static_cast<OneByOneTouchDelegate*>(this), priority);
    else
        td->setPriority(static_cast<AllAtOnceTouchDelegate*>(this), priority);
}

void Layer::setSwallowsTouches(bool swallows) {
    swallows_ = swallows;
    if (registered_ && touchMode_ == TouchMode::OneByOne)
        Director::getInstance()->touchDispatcher()->setSwallows(static_cast<OneByOneTouchDelegate*>(this), swallows);
}

void Layer::setBlocksTouchesBeneath(bool blocks) {
    blocks_ = blocks;
    if (registered_ && touchMode_ == TouchMode::OneByOne)
        Director::getInstance()->touchDispatcher()->setBlocksBeneath(static_cast<OneByOneTouchDelegate*>(this), blocks);
}

void Layer::registerWithMark() {
    registerTouch();
    // An override of registerTouch() that registers by itself must call setTouchRegistered(true),
    // or the mark is skipped here and onExit() does not unregister the layer.
    if (registered_ && blocks_ && touchMode_ == TouchMode::OneByOne)
        Director::getInstance()->touchDispatcher()->setBlocksBeneath(static_cast<OneByOneTouchDelegate*>(this), true);
}

void Layer::registerTouch() {
    TouchDispatcher* td = Director::getInstance()->touchDispatcher();
    if (touchMode_ == TouchMode::OneByOne)
        td->addOneByOne(this, touchPriority_, swallows_);
    else
        td->addAllAtOnce(this, touchPriority_);
    registered_ = true;
}

void Layer::unregisterTouch() {
    if (Director* d = Director::existing()) {
        d->touchDispatcher()->remove(static_cast<OneByOneTouchDelegate*>(this));
        d->touchDispatcher()->remove(static_cast<AllAtOnceTouchDelegate*>(this));
    }
    registered_ = false;
}

void Layer::onEnter() {
    // Done before Node::onEnter(), so the layer is registered ahead of its children, which enter
    // inside that call.
    if (touchEnabled_ && !registered_) registerWithMark();
    Node::onEnter();
}

void Layer::onExit() {
    if (registered_) unregisterTouch();
    Node::onExit();
}

bool Layer::touchBegan(Touch*) { return false; }
void Layer::touchMoved(Touch*) {}
void Layer::touchEnded(Touch*) {}
void Layer::touchCancelled(Touch*) {}
void Layer::touchesBegan(const std::vector<Touch*>&) {}
void Layer::touchesMoved(const std::vector<Touch*>&) {}
void Layer::touchesEnded(const std::vector<Touch*>&) {}
void Layer::touchesCancelled(const std::vector<Touch*>&) {}

}  // namespace kite
