// The feature interface of the formation (function type 302): its entrance is
// the bar's formation command entrance. A click builds the formation window in
// mode 22 and shows it as the sub layer; when no window can be built a player
// below the need level of 302 is told "训练师, 该功能将%d级开放" (no toast at or
// past that level, or when the feature table has no item for 302). The
// entrance applies the level gate.
#pragma once

#include "CCFunctionWnd.h"
#include "QX_FunctionInterfaceBase.h"

class QX_CommandFormation : public NSGameFunction::QX_FunctionInterfaceBase<QX_CommandFormation> {
public:
    static constexpr int kFunctionType = 302;
    static constexpr const char* kName = "QX_CommandFormation";
    static constexpr int kClickWindowMode = 22;
    static constexpr const char* kNoWindowText = "训练师, 该功能将%d级开放";

    NSGameFunction::CCFunctionWnd* createEntryDialog() override;
    // The formation window in the current mode.
    QX_ResWindow* createFunctionDialog() override;
    void onEntryClicked(kite::Object* sender) override;

    int getWindowMode() const { return windowMode_; }
    void setWindowMode(int mode) { windowMode_ = mode; }

private:
    int windowMode_ = 0;
};
