// The feature interface of the coin change (function type 108): its window is
// the coin-change window, its entrance the coin-change hover icon.
// allowShow() is true; it registers no reply id and its loading request sends
// nothing.
#pragma once

#include "QX_CommandActivaty.h"
#include "QX_FunctionInterfaceBase.h"

class QX_ChangeCoinInterface : public NSGameFunction::QX_FunctionInterfaceBase<QX_ChangeCoinInterface, QX_CommandActivaty> {
public:
    static constexpr int kFunctionType = 108;
    static constexpr const char* kName = "QX_ChangeCoinInterface";

    NSGameFunction::CCFunctionWnd* createEntryDialog() override;
    QX_ResWindow* createFunctionDialog() override;
};
