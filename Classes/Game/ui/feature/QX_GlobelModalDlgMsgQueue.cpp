/*
 * Moves one queued window at a time onto the running scene's command bar, taking it out of the
 * queue before it is added.
 */
#include "QX_GlobelModalDlgMsgQueue.h"

#include "QX_Log.h"
#include "QX_ResWindow.h"
#include "kite/scene/Director.h"
#include "kite/scene/Scene.h"

void QX_GlobelModalDlgMsgQueue::popFront() {
    if (windows_->count() == 0) return;
    kite::Director* director = kite::Director::existing();
    kite::Scene* scene = director ? director->runningScene() : nullptr;
    kite::Node* bar = scene ? scene->childByTag(kCommandBarTag) : nullptr;
    // Called directly, not by a dispatcher; adding the window runs its entering hooks.
    kite::RefPtr<QX_GlobelModalDlgMsgQueue> self(this);
    // This reference keeps the window alive after removeFront() drops the queue's own.
    kite::RefPtr<QX_ResWindow> window(frontMsg());
    if (window->getShowRoleInfoPanel()) {
        if (QX_ResWindow* barWindow = dynamic_cast<QX_ResWindow*>(bar)) barWindow->setShowRoleInfoPanel(true);
    }
    if (bar == nullptr) return;
    // Removal comes first, so entering hooks run by addChild() already find the queue without this
    // window. A window that already has a parent is dropped from the queue too, not added twice.
    removeFront();
    if (window->parent() != nullptr) {
        QX_LOG("QX_GlobelModalDlgMsgQueue: the queued window is already shown");
        return;
    }
    bar->addChild(window.get(), kPopupZ);
}
