// One reward of a goods item: what one unit of the goods gives. A reward type
// of 0 is a pet, any other value an item; the value is the pet's or the item's
// template id. Buy num once, level and ranking are kept as the table gives them.
#pragma once

#include "kite/base/Object.h"

class QX_ShopGoodsReward : public kite::Object {
public:
    KITE_CREATE(QX_ShopGoodsReward)
    bool init() { return true; }

    virtual unsigned char getRewardType() const { return rewardType_; }
    virtual void setRewardType(unsigned char type) { rewardType_ = type; }
    virtual unsigned int getRewardValue() const { return rewardValue_; }
    virtual void setRewardValue(unsigned int value) { rewardValue_ = value; }
    virtual int getBuyNumOnce() const { return buyNumOnce_; }
    virtual void setBuyNumOnce(int n) { buyNumOnce_ = n; }
    virtual int getLevel() const { return level_; }
    virtual void setLevel(int level) { level_ = level; }
    virtual int getRanking() const { return ranking_; }
    virtual void setRanking(int ranking) { ranking_ = ranking; }

private:
    unsigned char rewardType_ = 0;
    unsigned int rewardValue_ = 0;
    int buyNumOnce_ = 0;
    int level_ = 0;
    int ranking_ = 0;
};
