/*
 * Does nothing when the loading scene calls it, so no request starts here.
 */
#include "QX_RecoveryEnergyInterface.h"

void QX_RecoveryEnergyInterface::onLoadingScene() {}
