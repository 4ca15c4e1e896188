/*
 * Does nothing when the loading scene calls it, so no request starts here.
 */
#include "QX_ChangeCoinInterface.h"

void QX_ChangeCoinInterface::onLoadingScene() {}
