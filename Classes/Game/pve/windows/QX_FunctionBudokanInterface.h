// The feature interface of the crystal tower (function type 402).
//
// Until its subsystem lands it builds its entrance but no window (the window
// create operation returns null), registers no reply id and allowShow() is true.
// Its loading request sends 11301 with an empty payload (reply 11302).
#pragma once

#include "CCFunctionInterface.h"
#include "CCFunctionWnd.h"
#include "QX_Request.h"

class QX_FunctionBudokanInterface : public NSGameFunction::CCFunctionInterface {
public:
    static constexpr int kFunctionType = 402;

    int getFunctionType() override { return kFunctionType; }
    NSGameFunction::CCFunctionWnd* createEntryDialog() override;
    QX_ResWindow* createFunctionDialog() override { return nullptr; }
    bool allowShow() override { return true; }
    void onLoadingScene() override;
    static constexpr QX_RequestIds kTowerInfo{11301, 11302};
    // Whether the feature is open now; false until its server info comes.
    virtual bool getIsOpen() const { return false; }
};
