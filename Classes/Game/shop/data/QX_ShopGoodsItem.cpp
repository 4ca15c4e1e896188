/*
 * Gives a goods item its own empty reward list and reads the first entry with an empty check.
 */
#include "QX_ShopGoodsItem.h"

#include "QX_ShopGoodsReward.h"

QX_ShopGoodsItem::QX_ShopGoodsItem() : rewards_(kite::ObjectArray::create()) {}

QX_ShopGoodsReward* QX_ShopGoodsItem::firstReward() const {
    if (rewards_->count() == 0) return nullptr;
    return static_cast<QX_ShopGoodsReward*>(rewards_->objectAtIndex(0));
}
