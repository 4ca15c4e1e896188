// The feature interface of the daily sign-in (function type 101).
//
// Until its subsystem lands it builds its entrance but no window (the window
// create operation returns null), registers no reply id and allowShow() is true.
// Its loading request sends nothing.
#pragma once

#include "CCFunctionWnd.h"
#include "QX_FunctionInterfaceBase.h"

class QX_DailyInterface : public NSGameFunction::QX_FunctionInterfaceBase<QX_DailyInterface> {
public:
    static constexpr int kFunctionType = 101;
    static constexpr const char* kName = "QX_DailyInterface";

    NSGameFunction::CCFunctionWnd* createEntryDialog() override;
};
