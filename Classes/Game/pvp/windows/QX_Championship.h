// The feature interface of the arena (function type 403): its station banner,
// its main window, the top-eight requests and the uid of the replay last asked
// for. It registers no reply id; its loading step sends nothing.
//
// Its entrance opens the main window in the home's sub-layer once the player
// has the level of type 403 (the toast "训练师, 该功能将在%d级开放" before); unlike
// the base it completes no tutorial step.
#pragma once

#include "CCFunctionWnd.h"
#include "QX_FunctionInterfaceBase.h"
#include "QX_Request.h"

class QX_Championship : public NSGameFunction::QX_FunctionInterfaceBase<QX_Championship> {
public:
    static constexpr int kFunctionType = 403;
    static constexpr const char* kName = "QX_Championship";
    static constexpr float kTopEightWait = 15.0f;

    NSGameFunction::CCFunctionWnd* createEntryDialog() override;
    // The main window bound to this interface, or null when it cannot be built.
    QX_ResWindow* createFunctionDialog() override;
    void onEntryClicked(kite::Object* sender) override;
    void onMsgDeliver(int, QX_MsgBuffer*) override {}

    // The top-eight list (10806 {}), then a 15 s waiting layer; its reply 10807 goes to the main window.
    static bool sendpvp_get_first_eight_replays();
    static constexpr QX_RequestIds kTopEight{10806, 10807};
    // The top-eight replay (10809 {u64}, no waiting layer); its reply 10810 goes to the main window.
    static bool sendpvp_eight_replay(unsigned long long uid);
    static constexpr QX_RequestIds kEightReplay{10809, 10810};
    virtual void setFightReplayUID(unsigned long long uid) { fightReplayUid_ = uid; }
    virtual unsigned long long getFightReplayUID() const { return fightReplayUid_; }

private:
    unsigned long long fightReplayUid_ = 0;
};
