// The feature interface of the gem shop with the VIP daily gifts (function type 103).
//
// Until its subsystem lands it builds its entrance but no window (the window
// create operation returns null), registers no reply id and allowShow() is true.
// Its loading request sends 11013 with an empty payload (reply 11014).
#pragma once

#include "CCFunctionInterface.h"
#include "CCFunctionWnd.h"
#include "QX_Request.h"

class QX_IngotsShopInterface : public NSGameFunction::CCFunctionInterface {
public:
    static constexpr int kFunctionType = 103;

    int getFunctionType() override { return kFunctionType; }
    NSGameFunction::CCFunctionWnd* createEntryDialog() override;
    QX_ResWindow* createFunctionDialog() override { return nullptr; }
    bool allowShow() override { return true; }
    void onLoadingScene() override;
    static constexpr QX_RequestIds kIngotsShopInfo{11013, 11014};
};
