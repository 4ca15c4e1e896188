/*
 * Turns a horizontal swipe into one of two callbacks. touchBegan records the start, and touchEnded
 * compares the travel with delta_ and calls the handler given to setCallBack.
 */
#include "QX_LayerFlipWindow.h"

#include "kite/input/Touch.h"
#include "kite/input/TouchDispatcher.h"
#include "kite/scene/Director.h"

bool QX_LayerFlipWindow::init() {
    if (!QX_ResWindow::init()) return false;
    setTouchPriority(kTouchPriority);
    setSwallowsTouches(false);
    setTouchEnabled(true);
    return true;
}

void QX_LayerFlipWindow::setCallBack(kite::Object* target, kite::CallHandler left, kite::CallHandler right) {
    target_ = target;
    left_ = left;
    right_ = right;
}

void QX_LayerFlipWindow::registerTouch() {
    kite::Director::getInstance()->touchDispatcher()->addOneByOne(this, kTouchPriority, false);
    setTouchRegistered(true);
}

bool QX_LayerFlipWindow::touchBegan(kite::Touch* touch) {
    start_ = touch->viewLocation();
    // Claimed so that touchEnded follows, though not swallowed, so other widgets still get the
    // touch.
    return true;
}

void QX_LayerFlipWindow::touchEnded(kite::Touch* touch) {
    const kite::Point end = touch->viewLocation();
    const kite::Size size = contentSize();
    const bool inside = end.x >= 0 && end.x <= size.width && end.y >= 0 && end.y <= size.height;
    if (!inside || start_.x < 0) return;
    // Travel to the right calls left_, to the left right_: from 300 to 200, d is -100, which calls
    // right_ if delta_ is below 100.
    const float d = end.x - start_.x;
    kite::Object* target = target_.get();
    if (target != nullptr) {
        // Keeps the target alive while its handler runs.
        kite::RefPtr<kite::Object> hold(target);
        if (d > delta_ && left_ != nullptr)
            (target->*left_)();
        else if (d < -delta_ && right_ != nullptr)
            (target->*right_)();
    }
    start_.x = -1.0f;
}
