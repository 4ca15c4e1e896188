// The feature interface of the refresh shop (function type 207).
//
// Until its subsystem lands it builds no entrance and no window (both create
// operations return null), registers no reply id and allowShow() is true.
// Its loading request sends nothing.
#pragma once

#include "CCFunctionWnd.h"
#include "QX_FunctionInterfaceBase.h"

class QX_RefreshShopInterface : public NSGameFunction::QX_FunctionInterfaceBase<QX_RefreshShopInterface> {
public:
    static constexpr int kFunctionType = 207;
    static constexpr const char* kName = "QX_RefreshShopInterface";
};
