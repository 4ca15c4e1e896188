#include "QX_MessageBox3.h"

#include "NSGameHelperNodes.h"
#include "kite/actions/CallAction.h"
#include "kite/actions/DelayAction.h"
#include "kite/actions/FadeOutAction.h"
#include "kite/actions/SequenceAction.h"
#include "kite/input/TouchDispatcher.h"
#include "kite/render/TtfLabel.h"
#include "kite/scene/Director.h"

const kite::LayoutDeclaration& QX_MessageBox3::declaration() {
    static const kite::LayoutDeclaration decl =
        kite::LayoutDeclaration::Builder<QX_MessageBox3>()
            .member("message", &QX_MessageBox3::message, kite::LayoutNodeKind::TtfLabel)
            .timeline("Default Timeline", 1.0f, "Default Timeline")
            .build();
    return decl;
}

bool QX_MessageBox3::init() {
    if (!kite::Layer::init()) return false;
    setTouchPriority(kTouchPriority);
    setSwallowsTouches(true);
    setBlocksTouchesBeneath(true);
    setTouchEnabled(true);
    return NSGameHelper::addLayoutWithTimelines(this, kLayoutFile, timelines_) != nullptr;
}

void QX_MessageBox3::startWaiting(float seconds) {
    runAction(kite::SequenceAction::create({kite::DelayAction::create(seconds),
                                            kite::FadeOutAction::create(kFadeSeconds),
                                            kite::CallAction::create(this, KITE_CALL(QX_MessageBox3::MessageOver))}));
}

void QX_MessageBox3::startBlocking(float seconds) {
    removeAllChildren(true);
    message = nullptr;
    runAction(kite::SequenceAction::create({kite::DelayAction::create(seconds),
                                            kite::CallAction::create(this, KITE_CALL(QX_MessageBox3::MessageOver))}));
}

void QX_MessageBox3::startWaiting(float seconds, kite::Object* target, kite::CallHandler selector) {
    target_ = kite::WeakRef<kite::Object>(target);
    selector_ = selector;
    if (timelines_) timelines_->runSequence("Default Timeline");
    runAction(kite::SequenceAction::create({kite::DelayAction::create(seconds),
                                            kite::FadeOutAction::create(kFadeSeconds),
                                            kite::CallAction::create(this, KITE_CALL(QX_MessageBox3::onTimeUp))}));
}

void QX_MessageBox3::onTimeUp() {
    kite::RefPtr<kite::Object> target(target_.get());
    if (target && selector_ != nullptr) (target.get()->*selector_)();
    MessageOver();
}

void QX_MessageBox3::MessageOver() {
    if (timelines_) timelines_->clearCompletionCallback();
    removeFromParent(true);
}

// ---- Layout hooks

// ---- Touch

void QX_MessageBox3::registerTouch() {
    kite::Director::getInstance()->touchDispatcher()->addOneByOne(this, touchPriority(), true);
    setTouchRegistered(true);
}

bool QX_MessageBox3::touchBegan(kite::Touch*) { return true; }
