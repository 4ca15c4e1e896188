// The feature interface of the rankings (function type 210).
//
// Until its subsystem lands it builds its entrance but no window (the window
// create operation returns null), registers no reply id and allowShow() is true.
// Its loading request sends nothing.
#pragma once

#include "CCFunctionWnd.h"
#include "QX_FunctionInterfaceBase.h"

class QX_FunctionRanking : public NSGameFunction::QX_FunctionInterfaceBase<QX_FunctionRanking> {
public:
    static constexpr int kFunctionType = 210;
    static constexpr const char* kName = "QX_FunctionRanking";

    NSGameFunction::CCFunctionWnd* createEntryDialog() override;
};
