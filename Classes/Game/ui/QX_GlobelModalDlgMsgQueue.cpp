/*
 * Owns the queue singleton and shows its front window: popFront finds the running scene's child
 * tagged kCommandBarTag, takes the front window off the queue and adds it to that bar at kPopupZ.
 * Without a director, a running scene or a bar, the window stays queued for a later call.
 */
#include "QX_GlobelModalDlgMsgQueue.h"

#include "QX_Log.h"
#include "QX_ResWindow.h"
#include "kite/base/Singletons.h"
#include "kite/scene/Director.h"
#include "kite/scene/Scene.h"

namespace {
QX_GlobelModalDlgMsgQueue* g_modalQueue = nullptr;
}

QX_GlobelModalDlgMsgQueue* QX_GlobelModalDlgMsgQueue::getInstance() {
    if (g_modalQueue == nullptr) {
        g_modalQueue = new QX_GlobelModalDlgMsgQueue();
        kite::Singletons::registerReset("QX_GlobelModalDlgMsgQueue", [] { QX_GlobelModalDlgMsgQueue::destroyInstance(); });
    }
    return g_modalQueue;
}

void QX_GlobelModalDlgMsgQueue::destroyInstance() {
    QX_GlobelModalDlgMsgQueue* queue = g_modalQueue;
    g_modalQueue = nullptr;
    if (queue != nullptr) queue->release();
}

bool QX_GlobelModalDlgMsgQueue::isAlive() { return g_modalQueue != nullptr; }

void QX_GlobelModalDlgMsgQueue::popFront() {
    if (windows_->count() == 0) return;
    kite::Director* director = kite::Director::existing();
    kite::Scene* scene = director ? director->runningScene() : nullptr;
    kite::Node* bar = scene ? scene->childByTag(kCommandBarTag) : nullptr;
    kite::RefPtr<QX_GlobelModalDlgMsgQueue> self(this);
    // Keeps the window alive between removeFront, which takes it off the queue, and addChild,
    // which gives it a new owner.
    kite::RefPtr<QX_ResWindow> window(frontMsg());
    if (window->getShowRoleInfoPanel()) {
        // A null bar simply fails the cast, so this can stand before the bar check.
        if (QX_ResWindow* barWindow = dynamic_cast<QX_ResWindow*>(bar)) barWindow->setShowRoleInfoPanel(true);
    }
    if (bar == nullptr) return;
    removeFront();
    // A node has one parent at a time, so a window that is already shown only leaves the queue.
    if (window->parent() != nullptr) {
        QX_LOG("QX_GlobelModalDlgMsgQueue: the queued window is already shown");
        return;
    }
    bar->addChild(window.get(), kPopupZ);
}
