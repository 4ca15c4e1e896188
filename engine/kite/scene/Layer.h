// A layer: a full-window node that can receive touches.
//
// Rules of the engine:
//  - Layers (and every kind built on them) ignore the anchor for their
//    position: the position is where their corner (0, 0) goes, so a layer's
//    rectangle in its parent is (position, content size). The anchor stays at
//    (0.5, 0.5) as the pivot of scale and rotation. The content size starts as
//    the window size.
//  - Touches: off by default. While touch is enabled and the layer is running,
//    it is registered with the director's touch dispatcher by registerTouch()
//    (overridable; the default registers one-by-one with the layer's priority
//    and swallow flag, or all-at-once with its priority). onExit and disabling
//    unregister it. Changing the mode re-registers a registered layer; changing
//    the priority or swallowing updates the registration in place.
//  - setBlocksTouchesBeneath(true) makes a one-by-one layer a blocker: while it
//    is registered it blocks every touch target drawn beneath it, whatever
//    their priorities (TouchDispatcher's blockers). Modal boxes, waiting
//    indicators and windows' touch blockers use it.
//  - Defaults: one-by-one, priority 0, swallowing, no blocker. The default
//    touchBegan() claims nothing.
#pragma once

#include "kite/input/TouchDelegate.h"
#include "kite/scene/Node.h"

namespace kite {

enum class TouchMode { OneByOne, AllAtOnce };

class Layer : public Node, public OneByOneTouchDelegate, public AllAtOnceTouchDelegate {
public:
    KITE_CREATE(Layer)
    Layer();
    ~Layer() override;
    bool init() override;

    void setTouchEnabled(bool enabled);
    bool isTouchEnabled() const { return touchEnabled_; }
    void setTouchMode(TouchMode mode);
    TouchMode touchMode() const { return touchMode_; }
    void setTouchPriority(int priority);
    int touchPriority() const { return touchPriority_; }
    void setSwallowsTouches(bool swallows);
    bool swallowsTouches() const { return swallows_; }
    void setBlocksTouchesBeneath(bool blocks);
    bool blocksTouchesBeneath() const { return blocks_; }
    // True while registered with the touch dispatcher.
    bool isTouchRegistered() const { return registered_; }

    // The registration step, run on enter and when touch is enabled while running.
    virtual void registerTouch();
    // Removes the registration (both kinds).
    void unregisterTouch();

    void onEnter() override;
    void onExit() override;

    bool touchBegan(Touch* touch) override;
    void touchMoved(Touch* touch) override;
    void touchEnded(Touch* touch) override;
    void touchCancelled(Touch* touch) override;
    void touchesBegan(const std::vector<Touch*>& touches) override;
    void touchesMoved(const std::vector<Touch*>& touches) override;
    void touchesEnded(const std::vector<Touch*>& touches) override;
    void touchesCancelled(const std::vector<Touch*>& touches) override;

protected:
    // Marks the layer registered (for overrides of registerTouch that register
    // with the dispatcher themselves).
    void setTouchRegistered(bool registered) { registered_ = registered; }

private:
    // registerTouch(), then the blocker mark on the registration it made.
    void registerWithMark();
    bool touchEnabled_ = false;
    TouchMode touchMode_ = TouchMode::OneByOne;
    int touchPriority_ = 0;
    bool swallows_ = true;
    bool blocks_ = false;
    bool registered_ = false;
};

}  // namespace kite
