// The feature interface of the meal-time energy (function type 107): its
// window is the meal window, its entrance the meal hover icon, ticking every
// frame. allowShow() is true; it registers no reply id and its loading
// request sends nothing.
#pragma once

#include "QX_CommandActivaty.h"
#include "QX_FunctionInterfaceBase.h"

class QX_RecoveryEnergyInterface : public NSGameFunction::QX_FunctionInterfaceBase<QX_RecoveryEnergyInterface, QX_CommandActivaty> {
public:
    static constexpr int kFunctionType = 107;
    static constexpr const char* kName = "QX_RecoveryEnergyInterface";

    NSGameFunction::CCFunctionWnd* createEntryDialog() override;
    QX_ResWindow* createFunctionDialog() override;
};
