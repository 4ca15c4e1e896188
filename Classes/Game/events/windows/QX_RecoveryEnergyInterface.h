// The feature interface of the meal-time energy (function type 107).
//
// Until its subsystem lands it builds its entrance but no window (the window
// create operation returns null), registers no reply id and allowShow() is true.
// Its loading request sends nothing.
#pragma once

#include "QX_CommandActivaty.h"

class QX_RecoveryEnergyInterface : public QX_CommandActivaty {
public:
    static constexpr int kFunctionType = 107;

    int getFunctionType() override { return kFunctionType; }
    NSGameFunction::CCFunctionWnd* createEntryDialog() override;
    QX_ResWindow* createFunctionDialog() override { return nullptr; }
    bool allowShow() override { return true; }
    void onLoadingScene() override;
};
