// The feature interface of the toy shop (function type 203).
//
// Until its subsystem lands it builds its entrance but no window (the window
// create operation returns null), registers no reply id and allowShow() is true.
// Its loading request sends 11101 with an empty payload (reply 11102).
#pragma once

#include "CCFunctionInterface.h"
#include "CCFunctionWnd.h"
#include "QX_Request.h"

class QX_ToyShopInterface : public NSGameFunction::CCFunctionInterface {
public:
    static constexpr int kFunctionType = 203;

    int getFunctionType() override { return kFunctionType; }
    NSGameFunction::CCFunctionWnd* createEntryDialog() override;
    QX_ResWindow* createFunctionDialog() override { return nullptr; }
    bool allowShow() override { return true; }
    void onLoadingScene() override;
    static constexpr QX_RequestIds kToyShopInfo{11101, 11102};
};
