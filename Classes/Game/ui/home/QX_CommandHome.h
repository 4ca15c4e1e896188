// The feature interface of the home window (function type 301): its entrance
// is the bar's home command entrance, its window the home window, and a click
// goes home (a fresh home window). It sends nothing while loading and ignores
// replies.
#pragma once

#include "CCFunctionInterface.h"
#include "CCFunctionWnd.h"

class QX_CommandHome : public NSGameFunction::CCFunctionInterface {
public:
    static constexpr int kFunctionType = 301;

    int getFunctionType() override { return kFunctionType; }
    NSGameFunction::CCFunctionWnd* createEntryDialog() override;
    QX_ResWindow* createFunctionDialog() override;
    bool allowShow() override { return true; }
    void onEntryClicked(kite::Object* sender) override;
    void onMsgRecv(kite::Object*, SocketResponse*) override {}
    void onLoadingScene() override;
};
