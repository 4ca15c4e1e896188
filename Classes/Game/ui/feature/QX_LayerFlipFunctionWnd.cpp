/*
 * Turns the vertical distance between touch down and touch up into a page turn, with start_
 * carrying the state between the two callbacks.
 */
#include "QX_LayerFlipFunctionWnd.h"

#include "kite/input/Touch.h"
#include "kite/input/TouchDispatcher.h"
#include "kite/scene/Director.h"

bool QX_LayerFlipFunctionWnd::init() {
    if (!QX_FunctionMainWnd::init()) return false;
    setTouchPriority(kTouchPriority);
    setSwallowsTouches(false);
    setTouchEnabled(true);
    return true;
}

void QX_LayerFlipFunctionWnd::registerTouch() {
    kite::Director::getInstance()->touchDispatcher()->addOneByOne(this, kTouchPriority, false);
    setTouchRegistered(true);
}

bool QX_LayerFlipFunctionWnd::touchBegan(kite::Touch* touch) {
    start_ = touch->viewLocation();
    return true;
}

void QX_LayerFlipFunctionWnd::touchEnded(kite::Touch* touch) {
    // A negative y means that no drag is pending, so a second end without a new begin does
    // nothing.
    if (start_.y < 0) return;
    const float d = touch->viewLocation().y - start_.y;
    start_.y = -1.0f;
    // With delta_ 50, a drag from y 100 to 180 gives d = 80 and flips right, while 100 to 60 gives
    // -40 and does nothing.
    if (d > delta_)
        onFlipRight();
    else if (d < -delta_)
        onFlipLeft();
}
