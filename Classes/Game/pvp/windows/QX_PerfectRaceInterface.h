// The feature interface of the monster race (function type 404).
//
// Until its subsystem lands it builds no entrance and no window (both create
// operations return null), registers no reply id and allowShow() is true.
// Its loading request sends 13421 with an empty payload (reply 13422), then 13412 with an empty payload (reply 13413).
#pragma once

#include "CCFunctionWnd.h"
#include "QX_FunctionInterfaceBase.h"
#include "QX_Request.h"

class QX_PerfectRaceInterface : public NSGameFunction::QX_FunctionInterfaceBase<QX_PerfectRaceInterface> {
public:
    static constexpr int kFunctionType = 404;
    static constexpr const char* kName = "QX_PerfectRaceInterface";
    static constexpr QX_RequestIds kRaceInfo{13421, 13422};
    static constexpr QX_RequestIds kRaceRank{13412, 13413};

    void onLoadingScene() override;
};
