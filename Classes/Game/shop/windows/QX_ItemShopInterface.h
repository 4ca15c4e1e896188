// The feature interface of the item shop (function type 202).
//
// Until its subsystem lands it builds its entrance but no window (the window
// create operation returns null), registers no reply id and allowShow() is true.
// Its loading request sends nothing.
#pragma once

#include "CCFunctionWnd.h"
#include "QX_FunctionInterfaceBase.h"

class QX_ItemShopInterface : public NSGameFunction::QX_FunctionInterfaceBase<QX_ItemShopInterface> {
public:
    static constexpr int kFunctionType = 202;
    static constexpr const char* kName = "QX_ItemShopInterface";

    NSGameFunction::CCFunctionWnd* createEntryDialog() override;
};
