// The feature interface of the chapter battles (function type 303).
//
// Until its subsystem lands it builds its entrance but no window (the window
// create operation returns null), registers no reply id and allowShow() is true.
// Its loading request sends 10201 with an empty payload (reply 10202).
#pragma once

#include "CCFunctionInterface.h"
#include "CCFunctionWnd.h"
#include "QX_Request.h"

class QX_AbsolvedInterface : public NSGameFunction::CCFunctionInterface {
public:
    static constexpr int kFunctionType = 303;

    int getFunctionType() override { return kFunctionType; }
    NSGameFunction::CCFunctionWnd* createEntryDialog() override;
    QX_ResWindow* createFunctionDialog() override { return nullptr; }
    bool allowShow() override { return true; }
    void onLoadingScene() override;
    static constexpr QX_RequestIds kAbsolvedInfo{10201, 10202};
};
