// The feature interface of tasks (function type 208).
//
// Until its subsystem lands it builds its entrance but no window (the window
// create operation returns null), registers no reply id and allowShow() is true.
// Its loading request sends 20103 with an empty payload (reply 20104).
#pragma once

#include "CCFunctionWnd.h"
#include "QX_FunctionInterfaceBase.h"
#include "QX_GlobelAchievementMsgQueue.h"
#include "QX_Request.h"

class QX_TaskSystemInterface : public NSGameFunction::QX_FunctionInterfaceBase<QX_TaskSystemInterface> {
public:
    static constexpr int kFunctionType = 208;
    static constexpr const char* kName = "QX_TaskSystemInterface";

    NSGameFunction::CCFunctionWnd* createEntryDialog() override;
    void onLoadingScene() override;
    static constexpr QX_RequestIds kTaskInfo{20103, 20104};
    // Pops one queued achievement window onto the home layer per call while
    // the queue holds windows; once it finds the queue empty it marks itself
    // idle and later calls do nothing until the mark is cleared.
    virtual void playAchievementMsg();
    QX_GlobelAchievementMsgQueue* getAchievementQueue() const { return achievementQueue_.get(); }
    bool isAchievementIdle() const { return achievementIdle_; }
    void setAchievementIdle(bool idle) { achievementIdle_ = idle; }

private:
    kite::RefPtr<QX_GlobelAchievementMsgQueue> achievementQueue_ =
        kite::RefPtr<QX_GlobelAchievementMsgQueue>::adopt(new QX_GlobelAchievementMsgQueue());
    bool achievementIdle_ = false;
};
