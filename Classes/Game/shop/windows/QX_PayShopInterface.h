// Folder shop/windows: the shop windows, feature interfaces and entrances.
//
// The feature interface of the recharge shop (function type 104).
//
// Until its subsystem lands it builds its entrance but no window (the window
// create operation returns null), registers no reply id and allowShow() is true.
// Its loading request sends 11964 with an empty payload (reply 11965).
#pragma once

#include "CCFunctionInterface.h"
#include "CCFunctionWnd.h"
#include "QX_Request.h"

class QX_PayShopInterface : public NSGameFunction::CCFunctionInterface {
public:
    static constexpr int kFunctionType = 104;

    int getFunctionType() override { return kFunctionType; }
    NSGameFunction::CCFunctionWnd* createEntryDialog() override;
    QX_ResWindow* createFunctionDialog() override { return nullptr; }
    bool allowShow() override { return true; }
    void onLoadingScene() override;
    static constexpr QX_RequestIds kPayShopInfo{11964, 11965};
};
