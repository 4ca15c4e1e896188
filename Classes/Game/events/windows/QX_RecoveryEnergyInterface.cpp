#include "QX_RecoveryEnergyInterface.h"

#include "FunctionEntryBuild.h"
#include "QX_NodeRecoveryEnergyEntry.h"

void QX_RecoveryEnergyInterface::onLoadingScene() {}

NSGameFunction::CCFunctionWnd* QX_RecoveryEnergyInterface::createEntryDialog() { return NSGameFunction::buildTypedEntry<QX_NodeRecoveryEnergyEntry>(this, kFunctionType); }
