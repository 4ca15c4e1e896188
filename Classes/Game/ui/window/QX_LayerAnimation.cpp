/*
 * Reads a layout, puts it over a touch blocker and keeps its timeline manager for playing
 * sequences by name. The callback variant stores a target and selector, which onAnimationCompleted
 * uses when the manager reports the end.
 */
#include "QX_LayerAnimation.h"

#include "QX_LayerUnTouchable.h"
#include "QX_Log.h"
#include "kite/layout/LayoutReader.h"

QX_LayerAnimation* QX_LayerAnimation::create(const char* layoutFile) { return kite::createAutoreleased<QX_LayerAnimation>(layoutFile); }

bool QX_LayerAnimation::init(const char* layoutFile) {
    if (layoutFile == nullptr || !kite::Layer::init()) return false;
    kite::RefPtr<kite::LayoutReader> reader = kite::LayoutReader::create();
    kite::Node* root = reader->readNodeGraphFromFile(layoutFile);
    if (root == nullptr) {
        QX_LOG("QX_LayerAnimation: the layout %s cannot be read", layoutFile);
        return false;
    }
    QX_LayerUnTouchable* blocker = QX_LayerUnTouchable::create();
    if (blocker != nullptr) addChild(blocker);
    addChild(root);
    // Taken after the read and kept in a member, because the local reader goes away when init
    // returns.
    animations_ = reader->timelineManager();
    return true;
}

void QX_LayerAnimation::runAnimation(const char* timeline) {
    if (timeline == nullptr || !animations_) return;
    animations_->runSequence(timeline);
}

void QX_LayerAnimation::runAnimationWithCallBack(const char* timeline, kite::Object* target,
                                                 kite::NodeHandler selector) {
    if (timeline == nullptr || !animations_) return;
    // One target and selector are held at a time, so a second call replaces the first pair.
    target_ = kite::WeakRef<kite::Object>(target);
    selector_ = selector;
    // Registered before the sequence starts, so even a very short one finds the callback in place.
    animations_->setCompletionCallback(this, KITE_CALL(QX_LayerAnimation::onAnimationCompleted));
    animations_->runSequence(timeline);
}

void QX_LayerAnimation::onAnimationCompleted() {
    if (animations_) animations_->clearCompletionCallback();
    // The strong reference keeps the target alive until its selector has returned.
    kite::RefPtr<kite::Object> target(target_.get());
    if (target && selector_ != nullptr) (target.get()->*selector_)(this);
}
