// The feature interface of the formation (function type 302): its entrance is
// the bar's formation command entrance. A click builds the formation window in
// mode 22 and shows it as the sub layer; when no window can be built a player
// below the need level of 302 is told "训练师, 该功能将%d级开放" (no toast at or
// past that level, or when the feature table has no item for 302). The
// entrance applies the level gate.
#pragma once

#include "CCFunctionInterface.h"
#include "CCFunctionWnd.h"

class QX_CommandFormation : public NSGameFunction::CCFunctionInterface {
public:
    static constexpr int kFunctionType = 302;
    static constexpr int kClickWindowMode = 22;
    static constexpr const char* kNoWindowText = "训练师, 该功能将%d级开放";

    int getFunctionType() override { return kFunctionType; }
    NSGameFunction::CCFunctionWnd* createEntryDialog() override;
    // The formation window in the current mode.
    QX_ResWindow* createFunctionDialog() override;
    bool allowShow() override { return true; }
    void onEntryClicked(kite::Object* sender) override;
    void onMsgRecv(kite::Object*, SocketResponse*) override {}
    void onLoadingScene() override;

    int getWindowMode() const { return windowMode_; }
    void setWindowMode(int mode) { windowMode_ = mode; }

private:
    int windowMode_ = 0;
};
