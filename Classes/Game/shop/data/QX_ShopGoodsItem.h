// One goods item of the shop catalogue: its limit (buy num, -1 unlimited),
// how often the player bought it, the price of one unit in its money (coin
// type: 1 gems, 2 coins, 3 berries), the VIP level it needs, the texts the
// goods cells show and its rewards (the first is the one shown and reported).
//
// The records are the catalogue's own and shared by every shop that lists
// them: a count changed through one shop shows in all of them.
#pragma once

#include <string>

#include "kite/base/Object.h"
#include "kite/base/ObjectArray.h"

class QX_ShopGoodsReward;

class QX_ShopGoodsItem : public kite::Object {
public:
    KITE_CREATE(QX_ShopGoodsItem)
    bool init() { return true; }
    QX_ShopGoodsItem();

    virtual unsigned short getGoodsID() const { return goodsId_; }
    virtual void setGoodsID(unsigned short id) { goodsId_ = id; }
    virtual int getBuyNum() const { return buyNum_; }
    virtual void setBuyNum(int n) { buyNum_ = n; }
    virtual int getRealBuyNum() const { return realBuyNum_; }
    virtual void setRealBuyNum(int n) { realBuyNum_ = n; }
    virtual int getPrice() const { return price_; }
    virtual void setPrice(int price) { price_ = price; }
    virtual int getStar() const { return star_; }
    virtual void setStar(int star) { star_ = star; }
    virtual unsigned char getCoinType() const { return coinType_; }
    virtual void setCoinType(unsigned char type) { coinType_ = type; }
    virtual signed char getVipLimit() const { return vipLimit_; }
    virtual void setVipLimit(signed char level) { vipLimit_ = level; }

    // The rewards (QX_ShopGoodsReward), owned; never null.
    kite::ObjectArray* getRewards() const { return rewards_.get(); }
    // The first reward, or null without any.
    QX_ShopGoodsReward* firstReward() const;

    std::string icon;
    std::string description;
    std::string name;

    static constexpr int kUnlimited = -1;

private:
    unsigned short goodsId_ = 0;
    int buyNum_ = 0;
    int realBuyNum_ = 0;
    int price_ = 0;
    int star_ = 0;
    unsigned char coinType_ = 0;
    signed char vipLimit_ = 0;
    kite::RefPtr<kite::ObjectArray> rewards_;
};
