// The feature interface of the research institute, the world boss's way in
// (function type 401): its station banner (QX_NodeResearchInstituteEntry)
// and, past the function's level, its window. Below the level a click shows
// "训练师，此功能%d级开放". Its loading request sends nothing.
//
// The raid hall is not built yet: no window is made, and a click past the
// level opens nothing.
#pragma once

#include "CCFunctionWnd.h"
#include "QX_FunctionInterfaceBase.h"

class QX_ResearchInstituteInterface : public NSGameFunction::QX_FunctionInterfaceBase<QX_ResearchInstituteInterface> {
public:
    static constexpr int kFunctionType = 401;
    static constexpr const char* kName = "QX_ResearchInstituteInterface";
    static constexpr const char* kLockedText = "训练师，此功能%d级开放";

    NSGameFunction::CCFunctionWnd* createEntryDialog() override;
    void onEntryClicked(kite::Object* sender) override;
    void onMsgDeliver(int, QX_MsgBuffer*) override {}
};
