// The feature interface of the arena (function type 403).
//
// Until its subsystem lands it builds its entrance but no window (the window
// create operation returns null), registers no reply id and allowShow() is true.
// Its loading request sends nothing.
#pragma once

#include "CCFunctionWnd.h"
#include "QX_FunctionInterfaceBase.h"
#include "QX_Request.h"

class QX_Championship : public NSGameFunction::QX_FunctionInterfaceBase<QX_Championship> {
public:
    static constexpr int kFunctionType = 403;
    static constexpr const char* kName = "QX_Championship";

    NSGameFunction::CCFunctionWnd* createEntryDialog() override;
    // The top-eight replay asked for again (10809 {u64}); nothing reads its reply yet.
    static bool sendpvp_eight_replay(unsigned long long uid);
    static constexpr QX_RequestIds kEightReplay{10809, 10810};
    void setFightReplayUID(unsigned long long uid) { fightReplayUid_ = uid; }
    unsigned long long getFightReplayUID() const { return fightReplayUid_; }

private:
    unsigned long long fightReplayUid_ = 0;
};
