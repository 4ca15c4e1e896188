// The feature interface of achievements (function type 206). It keeps no data:
// the achievements are list 3 of the task interface (function type 208), which
// its window and entry find through the registry. No loading request, no reply
// id; its entry click is the base one (level gate, then the window).
#pragma once

#include "CCFunctionWnd.h"
#include "QX_FunctionInterfaceBase.h"

class QX_AchievementInterface : public NSGameFunction::QX_FunctionInterfaceBase<QX_AchievementInterface> {
public:
    static constexpr int kFunctionType = 206;
    static constexpr const char* kName = "QX_AchievementInterface";

    NSGameFunction::CCFunctionWnd* createEntryDialog() override;
    QX_ResWindow* createFunctionDialog() override;
    void onMsgRecv(kite::Object*, SocketResponse*) override {}
};
