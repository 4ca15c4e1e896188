/*
 * Sends request 20103 on the loading scene and steps through the queued achievement messages, one
 * for each call, until the queue is empty and the idle flag is set.
 */
#include "QX_TaskSystemInterface.h"

#include "FunctionRequest.h"

void QX_TaskSystemInterface::onLoadingScene() {
    NSGameFunction::sendRequest(20103, 20104);
}

void QX_TaskSystemInterface::playAchievementMsg() {
    if (achievementIdle_) return;
    if (achievementQueue_->msgCount() == 0) {
        achievementIdle_ = true;
        return;
    }
    // Holds a reference to this object until the method returns, in case popFront() leads to its
    // release.
    kite::RefPtr<QX_TaskSystemInterface> self(this);
    achievementQueue_->popFront();
}
