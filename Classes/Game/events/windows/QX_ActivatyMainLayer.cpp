/*
 * Keeps one activity window at a time in the hub, held weakly, and passes button marking to the
 * activity manager.
 */
#include "QX_ActivatyMainLayer.h"

#include "QX_ActivatyMgr.h"

void QX_ActivatyMainLayer::setCurActivaty(QX_ResWindow* window) {
    if (window == nullptr) return;
    // Passing the window already shown would otherwise free it when it is removed below.
    kite::RefPtr<QX_ResWindow> hold(window);
    if (QX_ResWindow* old = current_.get()) old->removeFromParent(true);
    current_ = window;
    if (window->parent() == nullptr) addChild(window);
}

void QX_ActivatyMainLayer::lockEntry(kite::Node* entry) { QX_ActivatyMgr::getInstance()->lockEntry(entry); }
