/*
 * Does nothing when the loading scene calls it, so no request starts here.
 */
#include "QX_ConfigActivatyInterface.h"

void QX_ConfigActivatyInterface::onLoadingScene() {}
