// The feature interface of the daily sign-in (function type 101). Its data
// are the item manager's, which fetches them while the loading scene runs:
// the interface sends nothing at loading and reads no reply. Its entrance is
// the sign-in hover icon, its window the sign-in window.
#pragma once

#include "CCFunctionWnd.h"
#include "QX_FunctionInterfaceBase.h"

class QX_DailyInterface : public NSGameFunction::QX_FunctionInterfaceBase<QX_DailyInterface> {
public:
    static constexpr int kFunctionType = 101;
    static constexpr const char* kName = "QX_DailyInterface";

    NSGameFunction::CCFunctionWnd* createEntryDialog() override;
    QX_ResWindow* createFunctionDialog() override;
};
