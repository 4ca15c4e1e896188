// The feature interface of the coin change (function type 108).
//
// Until its subsystem lands it builds its entrance but no window (the window
// create operation returns null), registers no reply id and allowShow() is true.
// Its loading request sends nothing.
#pragma once

#include "QX_CommandActivaty.h"
#include "QX_FunctionInterfaceBase.h"

class QX_ChangeCoinInterface : public NSGameFunction::QX_FunctionInterfaceBase<QX_ChangeCoinInterface, QX_CommandActivaty> {
public:
    static constexpr int kFunctionType = 108;
    static constexpr const char* kName = "QX_ChangeCoinInterface";

    NSGameFunction::CCFunctionWnd* createEntryDialog() override;
};
