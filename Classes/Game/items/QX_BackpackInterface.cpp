/*
 * The loading hook is empty, so nothing is requested there.
 */
#include "QX_BackpackInterface.h"

void QX_BackpackInterface::onLoadingScene() {}
