#include "QX_TaskSystemInterface.h"

#include "FunctionEntryBuild.h"
#include "QX_NodeTaskEntry.h"
#include "QX_Request.h"


void QX_TaskSystemInterface::onLoadingScene() {
    QX_Request::send(kTaskInfo);
}

void QX_TaskSystemInterface::playAchievementMsg() {
    if (achievementIdle_) return;
    if (achievementQueue_->msgCount() == 0) {
        achievementIdle_ = true;
        return;
    }
    // Called directly (the home layer's entering), not by a dispatcher.
    kite::RefPtr<QX_TaskSystemInterface> self(this);
    achievementQueue_->popFront();
}

NSGameFunction::CCFunctionWnd* QX_TaskSystemInterface::createEntryDialog() { return NSGameFunction::buildTypedEntry<QX_NodeTaskEntry>(this, kFunctionType); }
