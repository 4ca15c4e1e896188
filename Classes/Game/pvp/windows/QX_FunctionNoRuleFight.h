// The feature interface of the melee battlefield (function type 409).
//
// Until its subsystem lands it builds no entrance and no window (both create
// operations return null), registers no reply id and allowShow() is true.
// Its loading request sends nothing.
#pragma once

#include "CCFunctionWnd.h"
#include "QX_FunctionInterfaceBase.h"

class QX_FunctionNoRuleFight : public NSGameFunction::QX_FunctionInterfaceBase<QX_FunctionNoRuleFight> {
public:
    static constexpr int kFunctionType = 409;
    static constexpr const char* kName = "QX_FunctionNoRuleFight";
};
