// A touch layer that reports horizontal swipes to a target: a swipe ending more
// than `delta` points right of its start calls the target's "left" selector,
// more than `delta` points left the "right" selector. A swipe ending outside
// the layer's content size calls nothing. The touch is claimed but never
// swallowed (priority 1), so the widgets beneath still get it.
//
// The target is held weakly: as a rule it is an ancestor of this layer (the
// role creation page), and a retained ancestor would keep the pair alive past
// its scene.
#pragma once

#include "QX_FlipDelegate.h"
#include "QX_ResWindow.h"

class QX_LayerFlipWindow : public QX_ResWindow, public QX_FlipDelegate {
public:
    KITE_CREATE(QX_LayerFlipWindow)
    bool init() override;
    void onFlipLeft() override {}
    void onFlipRight() override {}
    virtual float getDelta() const { return delta_; }
    virtual void setDelta(float delta) { delta_ = delta; }
    void setCallBack(kite::Object* target, kite::CallHandler left, kite::CallHandler right);
    kite::Object* getTarget() const { return target_.get(); }

    void registerTouch() override;
    bool touchBegan(kite::Touch* touch) override;
    void touchEnded(kite::Touch* touch) override;

    static constexpr int kTouchPriority = 1;

private:
    kite::WeakRef<kite::Object> target_;
    kite::CallHandler left_ = nullptr;
    kite::CallHandler right_ = nullptr;
    float delta_ = 0.0f;
    kite::Point start_{-1.0f, -1.0f};
};
