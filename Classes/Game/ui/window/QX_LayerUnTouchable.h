// The touch blocker: a layer that swallows every touch that begins inside its
// rectangle (position, content size) and lets the others pass on.
//
// It registers one-by-one at priority 0 with swallowing on, as a blocker of
// every touch target drawn beneath it whatever its priority; moved, ended and
// cancelled do nothing. Windows add it as their first child, under their
// layout. create() covers the screen; create1() leaves the bottom 100-point
// strip touchable; create12() leaves 100-point strips at the top and the bottom.
#pragma once

#include "kite/scene/Layer.h"

class QX_LayerUnTouchable : public kite::Layer {
public:
    KITE_CREATE(QX_LayerUnTouchable)
    static QX_LayerUnTouchable* create1();
    static QX_LayerUnTouchable* create12();
    bool init() override;

    // Placement helpers: anchored at the top of the screen, centred, or at (0, 0).
    void top();
    void center();
    void buttom();

    bool touchBegan(kite::Touch* touch) override;
    void touchMoved(kite::Touch* touch) override;
    void touchEnded(kite::Touch* touch) override;
    void touchCancelled(kite::Touch* touch) override;

    static constexpr int kTouchPriority = 0;
    static constexpr float kStrip = 100.0f;

private:
    static QX_LayerUnTouchable* createShorter(float by);
};
