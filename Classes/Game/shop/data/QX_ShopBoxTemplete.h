// One draw box of the toy shop: the gem prices of one and of ten draws, the
// activity flag with its discount and end time (Unix seconds), and the spirit
// equipment counts (calls needed, the item and its count).
#pragma once

#include "kite/base/Object.h"

class QX_ShopBoxTemplete : public kite::Object {
public:
    KITE_CREATE(QX_ShopBoxTemplete)
    bool init() { return true; }

    virtual unsigned short getID() const { return id_; }
    virtual void setID(unsigned short id) { id_ = id; }
    virtual int getCost1() const { return cost1_; }
    virtual void setCost1(int cost) { cost1_ = cost; }
    virtual int getCost10() const { return cost10_; }
    virtual void setCost10(int cost) { cost10_ = cost; }
    virtual bool getisOpenActivity() const { return openActivity_; }
    virtual void setisOpenActivity(bool open) { openActivity_ = open; }
    virtual int getDiscount() const { return discount_; }
    virtual void setDiscount(int discount) { discount_ = discount; }
    virtual int getEndtime() const { return endTime_; }
    virtual void setEndtime(int time) { endTime_ = time; }
    virtual int getNeedCallTimes() const { return needCallTimes_; }
    virtual void setNeedCallTimes(int n) { needCallTimes_ = n; }
    virtual int getItemID() const { return itemId_; }
    virtual void setItemID(int id) { itemId_ = id; }
    virtual int getItemCount() const { return itemCount_; }
    virtual void setItemCount(int n) { itemCount_ = n; }

private:
    unsigned short id_ = 0;
    int cost1_ = 0;
    int cost10_ = 0;
    bool openActivity_ = false;
    int discount_ = 0;
    int endTime_ = 0;
    int needCallTimes_ = 0;
    int itemId_ = 0;
    int itemCount_ = 0;
};
