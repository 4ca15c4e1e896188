/*
 * Sends no request when the loading scene runs.
 */
#include "QX_MysteryShopInterface.h"

void QX_MysteryShopInterface::onLoadingScene() {}
