// The feature interface of the mystery shop (function type 209).
//
// Until its subsystem lands it builds no entrance and no window (both create
// operations return null), registers no reply id and allowShow() is true.
// Its loading request sends nothing.
#pragma once

#include "CCFunctionWnd.h"
#include "QX_FunctionInterfaceBase.h"

class QX_MysteryShopInterface : public NSGameFunction::QX_FunctionInterfaceBase<QX_MysteryShopInterface> {
public:
    static constexpr int kFunctionType = 209;
    static constexpr const char* kName = "QX_MysteryShopInterface";
};
