// The feature interface of achievements (function type 206).
//
// Until its subsystem lands it builds its entrance but no window (the window
// create operation returns null), registers no reply id and allowShow() is true.
// Its loading request sends nothing.
#pragma once

#include "CCFunctionWnd.h"
#include "QX_FunctionInterfaceBase.h"

class QX_AchievementInterface : public NSGameFunction::QX_FunctionInterfaceBase<QX_AchievementInterface> {
public:
    static constexpr int kFunctionType = 206;
    static constexpr const char* kName = "QX_AchievementInterface";

    NSGameFunction::CCFunctionWnd* createEntryDialog() override;
};
