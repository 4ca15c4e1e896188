/*
 * Does nothing when the start-up hook of the loading scene runs.
 */
#include "QX_EmailInterface.h"

void QX_EmailInterface::onLoadingScene() {}
