#include "QX_RecoveryEnergyInterface.h"

#include "FunctionEntryBuild.h"
#include "QX_NodeRecoveryEnergyEntry.h"

NSGameFunction::CCFunctionWnd* QX_RecoveryEnergyInterface::createEntryDialog() { return NSGameFunction::buildTypedEntry<QX_NodeRecoveryEnergyEntry>(this, kFunctionType); }
