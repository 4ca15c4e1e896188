/*
 * Keeps the loading step empty, so this shop requests nothing then.
 */
#include "QX_ItemShopInterface.h"

void QX_ItemShopInterface::onLoadingScene() {}
