// The goods cell of the gift shop: a goods cell in the layout
// "res/shop_node_vip.ccbi", whatever the coin layout asked.
#pragma once

#include "QX_ShopSubItem.h"

class QX_VIPShopSubItem : public QX_ShopSubItem {
public:
    static constexpr const char* kVipLayout = "res/shop_node_vip.ccbi";

    static QX_VIPShopSubItem* create(unsigned short shop, QX_ShopGoodsItem* goods, int coinLayout, bool tutorialBinding);
    using QX_ShopSubItem::init;
    bool init(unsigned short shop, QX_ShopGoodsItem* goods, int coinLayout) override;

protected:
    QX_VIPShopSubItem() = default;
    template <class T, class... Args>
    friend T* kite::createAutoreleased(Args&&... args);
};
