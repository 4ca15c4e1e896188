// The feature interface of the friends (function type 306): its entrance is
// the bar's friends command entrance; its window is the friends window built
// with false (page 0). It sends nothing while loading and ignores replies.
#pragma once

#include "CCFunctionInterface.h"
#include "CCFunctionWnd.h"

class QX_CommandFriend : public NSGameFunction::CCFunctionInterface {
public:
    static constexpr int kFunctionType = 306;

    int getFunctionType() override { return kFunctionType; }
    NSGameFunction::CCFunctionWnd* createEntryDialog() override;
    QX_ResWindow* createFunctionDialog() override;
    bool allowShow() override { return true; }
    void onMsgRecv(kite::Object*, SocketResponse*) override {}
    void onLoadingScene() override;
};
