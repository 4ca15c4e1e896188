// The feature interface of the monster race (function type 404).
//
// Until its subsystem lands it builds no entrance and no window (both create
// operations return null), registers no reply id and allowShow() is true.
// Its loading request sends 13421 with an empty payload (reply 13422), then 13412 with an empty payload (reply 13413).
#pragma once

#include "CCFunctionInterface.h"
#include "CCFunctionWnd.h"
#include "QX_Request.h"

class QX_PerfectRaceInterface : public NSGameFunction::CCFunctionInterface {
public:
    static constexpr int kFunctionType = 404;
    static constexpr QX_RequestIds kRaceInfo{13421, 13422};
    static constexpr QX_RequestIds kRaceRank{13412, 13413};

    int getFunctionType() override { return kFunctionType; }
    NSGameFunction::CCFunctionWnd* createEntryDialog() override { return nullptr; }
    QX_ResWindow* createFunctionDialog() override { return nullptr; }
    bool allowShow() override { return true; }
    void onLoadingScene() override;
};
