// The feature interface of the world boss (function type 401).
//
// Until its subsystem lands it builds no entrance and no window (both create
// operations return null), registers no reply id and allowShow() is true.
// Its loading request sends nothing.
#pragma once

#include "CCFunctionWnd.h"
#include "QX_FunctionInterfaceBase.h"

class QX_ResearchInstituteInterface : public NSGameFunction::QX_FunctionInterfaceBase<QX_ResearchInstituteInterface> {
public:
    static constexpr int kFunctionType = 401;
    static constexpr const char* kName = "QX_ResearchInstituteInterface";
};
