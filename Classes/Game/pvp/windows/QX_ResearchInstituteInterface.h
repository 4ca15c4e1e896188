// The feature interface of the world boss (function type 401).
//
// Until its subsystem lands it builds no entrance and no window (both create
// operations return null), registers no reply id and allowShow() is true.
// Its loading request sends nothing.
#pragma once

#include "CCFunctionInterface.h"
#include "CCFunctionWnd.h"

class QX_ResearchInstituteInterface : public NSGameFunction::CCFunctionInterface {
public:
    static constexpr int kFunctionType = 401;

    int getFunctionType() override { return kFunctionType; }
    NSGameFunction::CCFunctionWnd* createEntryDialog() override { return nullptr; }
    QX_ResWindow* createFunctionDialog() override { return nullptr; }
    bool allowShow() override { return true; }
    void onLoadingScene() override;
};
