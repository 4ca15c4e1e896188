/*
 * Builds the cell through the autorelease factory; its init override leaves the coin layout
 * argument unnamed and passes kVipLayout to initWithLayout.
 */
#include "QX_VIPShopSubItem.h"

QX_VIPShopSubItem* QX_VIPShopSubItem::create(unsigned short shop, QX_ShopGoodsItem* goods, int coinLayout,
                                             bool tutorialBinding) {
    return kite::createAutoreleased<QX_VIPShopSubItem>(shop, goods, coinLayout, tutorialBinding);
}

bool QX_VIPShopSubItem::init(unsigned short shop, QX_ShopGoodsItem* goods, int) {
    return initWithLayout(shop, goods, kVipLayout);
}
