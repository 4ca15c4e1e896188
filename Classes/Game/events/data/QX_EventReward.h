// What one exchange of an activity's unit costs: an item or pet template, or
// a currency's pseudo item id (30007 coins, 30008 gems, 30006 berries, 30005
// role experience, 21104 pet experience), and how many.
#pragma once

#include "kite/base/Object.h"

class QX_EventReward : public kite::Object {
public:
    virtual short getItemType() const { return itemType_; }
    virtual void setItemType(short type) { itemType_ = type; }
    virtual signed char getIsPet() const { return isPet_; }
    virtual void setIsPet(signed char pet) { isPet_ = pet; }
    virtual int getNum() const { return num_; }
    virtual void setNum(int num) { num_ = num; }

private:
    short itemType_ = 0;
    signed char isPet_ = 0;
    int num_ = 0;
};
