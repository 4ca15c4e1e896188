/*
 * Does nothing when the loading scene calls it, so no request starts here.
 */
#include "QX_DailyInterface.h"

void QX_DailyInterface::onLoadingScene() {}
