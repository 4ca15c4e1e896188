#include "QX_MessageBox4.h"

#include "NSGameHelperNodes.h"
#include "kite/actions/CallAction.h"
#include "kite/actions/DelayAction.h"
#include "kite/actions/SequenceAction.h"
#include "kite/render/TtfLabel.h"

const kite::LayoutDeclaration& QX_MessageBox4::declaration() {
    static const kite::LayoutDeclaration decl =
        kite::LayoutDeclaration::Builder<QX_MessageBox4>()
            .member("text_message", &QX_MessageBox4::text_message, kite::LayoutNodeKind::TtfLabel)
            .timeline(kTimeline, 2.0f)
            .build();
    return decl;
}

bool QX_MessageBox4::init() {
    if (!kite::Layer::init()) return false;
    return NSGameHelper::addLayoutWithTimelines(this, kLayoutFile, timelines_) != nullptr;
}

void QX_MessageBox4::show(const char* text) {
    NSGameHelper::setText(text_message, text);
    if (timelines_ && timelines_->hasSequence(kTimeline)) {
        timelines_->setCompletionCallback(this, KITE_CALL(QX_MessageBox4::MessageOver));
        timelines_->runSequence(kTimeline);
        return;
    }
    // Without the timeline nothing would ever end the toast: it leaves after its shown time.
    runAction(kite::SequenceAction::create({kite::DelayAction::create(kShownSeconds),
                                            kite::CallAction::create(this, KITE_CALL(QX_MessageBox4::MessageOver))}));
}

void QX_MessageBox4::MessageOver() {
    if (timelines_) timelines_->clearCompletionCallback();
    removeFromParent(true);
}

void QX_MessageBox4::onExit() {
    kite::Layer::onExit();
    if (timelines_) timelines_->clearCompletionCallback();
}
