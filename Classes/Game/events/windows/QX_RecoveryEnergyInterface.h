// The feature interface of the meal-time energy (function type 107).
//
// Until its subsystem lands it builds its entrance but no window (the window
// create operation returns null), registers no reply id and allowShow() is true.
// Its loading request sends nothing.
#pragma once

#include "QX_CommandActivaty.h"
#include "QX_FunctionInterfaceBase.h"

class QX_RecoveryEnergyInterface : public NSGameFunction::QX_FunctionInterfaceBase<QX_RecoveryEnergyInterface, QX_CommandActivaty> {
public:
    static constexpr int kFunctionType = 107;
    static constexpr const char* kName = "QX_RecoveryEnergyInterface";

    NSGameFunction::CCFunctionWnd* createEntryDialog() override;
};
