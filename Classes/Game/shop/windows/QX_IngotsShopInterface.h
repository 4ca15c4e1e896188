// The feature interface of the gem shop with the VIP daily gifts (function type 103).
//
// Until its subsystem lands it builds its entrance but no window (the window
// create operation returns null), registers no reply id and allowShow() is true.
// Its loading request sends 11013 with an empty payload (reply 11014).
#pragma once

#include "CCFunctionWnd.h"
#include "QX_FunctionInterfaceBase.h"
#include "QX_Request.h"

class QX_IngotsShopInterface : public NSGameFunction::QX_FunctionInterfaceBase<QX_IngotsShopInterface> {
public:
    static constexpr int kFunctionType = 103;
    static constexpr const char* kName = "QX_IngotsShopInterface";

    NSGameFunction::CCFunctionWnd* createEntryDialog() override;
    void onLoadingScene() override;
    static constexpr QX_RequestIds kIngotsShopInfo{11013, 11014};
};
