/*
 * Makes the meal icon and the meal window, and starts the icon's tick.
 */
#include "QX_RecoveryEnergyInterface.h"

#include "FunctionEntryBuild.h"
#include "QX_LayerEventRecoveryEnergy.h"
#include "QX_NodeRecoveryEnergyEntry.h"

NSGameFunction::CCFunctionWnd* QX_RecoveryEnergyInterface::createEntryDialog() {
    QX_NodeRecoveryEnergyEntry* entry = NSGameFunction::buildTypedEntry<QX_NodeRecoveryEnergyEntry>(this, kFunctionType);
    // The entry does not schedule itself; without this call its glow would not be updated. The
    // tick ends itself once the three windows are claimed.
    if (entry != nullptr) entry->schedule(KITE_TICK(QX_NodeRecoveryEnergyEntry::tick));
    return entry;
}

QX_ResWindow* QX_RecoveryEnergyInterface::createFunctionDialog() { return QX_LayerEventRecoveryEnergy::create(); }
