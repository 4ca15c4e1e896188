/*
 * Keeps popup windows waiting in order and shows at most one for each popFront() call. Windows
 * join at the end or at a chosen place, and the array holds them until they are removed. Nothing
 * is shown by adding alone: someone must call popFront() while the home layer is in the running
 * scene.
 */
#include "QX_GlobelAchievementMsgQueue.h"

#include <string>

#include "QX_Audio.h"
#include "QX_GameInfo.h"
#include "QX_Log.h"
#include "QX_ResWindow.h"
#include "kite/scene/Director.h"
#include "kite/scene/Scene.h"

QX_GlobelAchievementMsgQueue::QX_GlobelAchievementMsgQueue() : windows_(kite::ObjectArray::create()) {}

QX_GlobelAchievementMsgQueue::~QX_GlobelAchievementMsgQueue() = default;

void QX_GlobelAchievementMsgQueue::addMsgWnd(QX_ResWindow* window) {
    if (window != nullptr) windows_->addObject(window);
}

void QX_GlobelAchievementMsgQueue::addMsgWndQueue(kite::ObjectArray* windows) {
    if (windows == nullptr) return;
    for (unsigned int i = 0; i < windows->count(); ++i) {
        QX_ResWindow* window = dynamic_cast<QX_ResWindow*>(windows->objectAtIndex(i));
        // The first element that is not a window ends the transfer: from A, B, other, C only A and
        // B are queued.
        if (window == nullptr) break;
        windows_->addObject(window);
    }
}

void QX_GlobelAchievementMsgQueue::insertAtIndex(QX_ResWindow* window, int index) {
    // An index equal to the count is accepted and appends: with three windows queued, 0 to 3 are
    // valid.
    if (window == nullptr || index < 0 || static_cast<unsigned int>(index) > windows_->count()) return;
    windows_->insertObject(window, static_cast<unsigned int>(index));
}

QX_ResWindow* QX_GlobelAchievementMsgQueue::frontMsg() const { return msgAtIndex(0); }

QX_ResWindow* QX_GlobelAchievementMsgQueue::msgAtIndex(unsigned int index) const {
    if (index >= windows_->count()) return nullptr;
    return static_cast<QX_ResWindow*>(windows_->objectAtIndex(index));
}

void QX_GlobelAchievementMsgQueue::removeFront() {
    if (windows_->count() > 0) windows_->removeObjectAtIndex(0);
}

void QX_GlobelAchievementMsgQueue::onEnter() {
    kite::Director* director = kite::Director::existing();
    kite::Scene* scene = director ? director->runningScene() : nullptr;
    // Held during the call, since the child's entering hook may take it out of the scene.
    kite::RefPtr<kite::Node> child(scene ? scene->childByTag(kEnterTag) : nullptr);
    if (child) child->onEnter();
}

void QX_GlobelAchievementMsgQueue::popFront() {
    if (windows_->count() == 0) return;
    kite::Director* director = kite::Director::existing();
    kite::Scene* scene = director ? director->runningScene() : nullptr;
    kite::Node* home = scene ? scene->childByTag(QX_ResWindow::kHomeLayerTag) : nullptr;
    // Without a home layer the window stays queued for a later call.
    if (home == nullptr) return;
    // Called directly, not by a dispatcher; adding the window runs its entering hooks.
    kite::RefPtr<QX_GlobelAchievementMsgQueue> self(this);
    // Held before removeFront(), which may drop the last other reference. It leaves the queue
    // before it is shown, so a hook that calls popFront() again gets the next window, not this
    // one.
    kite::RefPtr<QX_ResWindow> window(frontMsg());
    removeFront();
    // A node can have only one parent, so a window already on screen is dropped from the queue and
    // not added twice.
    if (window->parent() != nullptr) {
        QX_LOG("QX_GlobelAchievementMsgQueue: the queued window is already shown");
        return;
    }
    static const kite::Size size = director->winSize();
    window->setPosition(kite::Point(size.width / 2, size.height / 2));
    home->addChild(window.get(), kPopupZ);
    const std::string sound = QX_GameInfo::GetConfigValue("BGM.xml", kSoundEntry, "filepath");
    if (!sound.empty()) QX_Audio::getInstance()->playEffect(sound.c_str(), false);
}
