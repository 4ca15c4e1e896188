#include "QX_ActivatyMainLayer.h"

void QX_ActivatyMainLayer::setCurActivaty(QX_ResWindow* window) {
    if (window == nullptr) return;
    kite::RefPtr<QX_ResWindow> hold(window);
    if (QX_ResWindow* old = current_.get()) old->removeFromParent(true);
    current_ = window;
    if (window->parent() == nullptr) addChild(window);
}
