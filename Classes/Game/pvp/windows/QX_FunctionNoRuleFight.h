// The feature interface of the melee battlefield (function type 409).
//
// Until its subsystem lands it builds no entrance and no window (both create
// operations return null), registers no reply id and allowShow() is true.
// Its loading request sends nothing.
#pragma once

#include "CCFunctionInterface.h"
#include "CCFunctionWnd.h"

class QX_FunctionNoRuleFight : public NSGameFunction::CCFunctionInterface {
public:
    static constexpr int kFunctionType = 409;

    int getFunctionType() override { return kFunctionType; }
    NSGameFunction::CCFunctionWnd* createEntryDialog() override { return nullptr; }
    QX_ResWindow* createFunctionDialog() override { return nullptr; }
    bool allowShow() override { return true; }
    void onLoadingScene() override;
};
