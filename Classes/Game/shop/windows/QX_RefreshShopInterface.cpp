/*
 * Makes the loading-scene step do nothing for this shop.
 */
#include "QX_RefreshShopInterface.h"

void QX_RefreshShopInterface::onLoadingScene() {}
