// A feature-window base that turns pages on vertical drags: a drag of more than
// `delta` points downwards (view coordinates, y grows downwards) calls
// onFlipRight(), upwards onFlipLeft(). The touch is claimed but not swallowed
// (priority 1); the end point is not tested against the window.
#pragma once

#include "QX_FunctionMainWnd.h"

class QX_LayerFlipFunctionWnd : public QX_FunctionMainWnd {
public:
    bool init() override;
    virtual void onFlipLeft() = 0;
    virtual void onFlipRight() = 0;
    virtual float getDelta() const { return delta_; }
    virtual void setDelta(float delta) { delta_ = delta; }

    void registerTouch() override;
    bool touchBegan(kite::Touch* touch) override;
    void touchEnded(kite::Touch* touch) override;

    static constexpr int kTouchPriority = 1;

private:
    float delta_ = 0.0f;
    kite::Point start_{-1.0f, -1.0f};
};
