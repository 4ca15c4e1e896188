// The feature interface of the trainer trove (function type 408).
//
// Until its subsystem lands it builds no entrance and no window (both create
// operations return null), registers no reply id and allowShow() is true.
// Its loading request sends 10217 with an empty payload (reply 10218).
#pragma once

#include "CCFunctionInterface.h"
#include "CCFunctionWnd.h"
#include "QX_Request.h"

class QX_FunctionTrainerTroveInterface : public NSGameFunction::CCFunctionInterface {
public:
    static constexpr int kFunctionType = 408;

    int getFunctionType() override { return kFunctionType; }
    NSGameFunction::CCFunctionWnd* createEntryDialog() override { return nullptr; }
    QX_ResWindow* createFunctionDialog() override { return nullptr; }
    bool allowShow() override { return true; }
    void onLoadingScene() override;
    static constexpr QX_RequestIds kTroveInfo{10217, 10218};
};
