// Folder shop/windows: the shop windows, feature interfaces and entrances.
//
// The feature interface of the recharge shop (function type 104).
//
// Until its subsystem lands it builds its entrance but no window (the window
// create operation returns null), registers no reply id and allowShow() is true.
// Its loading request sends 11964 with an empty payload (reply 11965).
#pragma once

#include "CCFunctionWnd.h"
#include "QX_FunctionInterfaceBase.h"
#include "QX_Request.h"

class QX_PayShopInterface : public NSGameFunction::QX_FunctionInterfaceBase<QX_PayShopInterface> {
public:
    static constexpr int kFunctionType = 104;
    static constexpr const char* kName = "QX_PayShopInterface";

    NSGameFunction::CCFunctionWnd* createEntryDialog() override;
    void onLoadingScene() override;
    static constexpr QX_RequestIds kPayShopInfo{11964, 11965};
};
