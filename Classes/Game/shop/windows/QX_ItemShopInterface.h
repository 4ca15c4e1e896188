// The feature interface of the item shop (function type 202).
//
// Until its subsystem lands it builds its entrance but no window (the window
// create operation returns null), registers no reply id and allowShow() is true.
// Its loading request sends nothing.
#pragma once

#include "CCFunctionInterface.h"
#include "CCFunctionWnd.h"

class QX_ItemShopInterface : public NSGameFunction::CCFunctionInterface {
public:
    static constexpr int kFunctionType = 202;

    int getFunctionType() override { return kFunctionType; }
    NSGameFunction::CCFunctionWnd* createEntryDialog() override;
    QX_ResWindow* createFunctionDialog() override { return nullptr; }
    bool allowShow() override { return true; }
    void onLoadingScene() override;
};
