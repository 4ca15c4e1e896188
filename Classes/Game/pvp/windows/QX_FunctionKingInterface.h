// The feature interface of the king raid (function type 407).
//
// Until its subsystem lands it builds its entrance but no window (the window
// create operation returns null), registers no reply id and allowShow() is true.
// Its loading request sends 14020 with an empty payload (reply 14021).
#pragma once

#include "CCFunctionWnd.h"
#include "QX_FunctionInterfaceBase.h"
#include "QX_Request.h"

class QX_FunctionKingInterface : public NSGameFunction::QX_FunctionInterfaceBase<QX_FunctionKingInterface> {
public:
    static constexpr int kFunctionType = 407;
    static constexpr const char* kName = "QX_FunctionKingInterface";
    static constexpr QX_RequestIds kKingInfo{14020, 14021};

    NSGameFunction::CCFunctionWnd* createEntryDialog() override;
    void onLoadingScene() override;
    // Whether the feature is open now; false until its server info comes.
    virtual bool getIsOpen() const { return false; }
};
