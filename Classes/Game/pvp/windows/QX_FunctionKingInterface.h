// The feature interface of the king raid (function type 407).
//
// Until its subsystem lands it builds its entrance but no window (the window
// create operation returns null), registers no reply id and allowShow() is true.
// Its loading request sends 14020 with an empty payload (reply 14021).
#pragma once

#include "CCFunctionInterface.h"
#include "CCFunctionWnd.h"
#include "QX_Request.h"

class QX_FunctionKingInterface : public NSGameFunction::CCFunctionInterface {
public:
    static constexpr int kFunctionType = 407;
    static constexpr QX_RequestIds kKingInfo{14020, 14021};

    int getFunctionType() override { return kFunctionType; }
    NSGameFunction::CCFunctionWnd* createEntryDialog() override;
    QX_ResWindow* createFunctionDialog() override { return nullptr; }
    bool allowShow() override { return true; }
    void onLoadingScene() override;
    // Whether the feature is open now; false until its server info comes.
    virtual bool getIsOpen() const { return false; }
};
