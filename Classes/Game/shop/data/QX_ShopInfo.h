// One shop: its id, its name and the goods it lists, in the order of the shop
// table (the catalogue's own records, retained here and shared between shops).
#pragma once

#include <string>

#include "kite/base/Object.h"
#include "kite/base/ObjectArray.h"

class QX_ShopInfo : public kite::Object {
public:
    KITE_CREATE(QX_ShopInfo)
    bool init() { return true; }
    QX_ShopInfo() : goods_(kite::ObjectArray::create()) {}

    virtual int getShopID() const { return shopId_; }
    virtual void setShopID(int id) { shopId_ = id; }

    // The goods (QX_ShopGoodsItem), in order; never null.
    kite::ObjectArray* getGoods() const { return goods_.get(); }

    std::string name;

private:
    int shopId_ = 0;
    kite::RefPtr<kite::ObjectArray> goods_;
};
