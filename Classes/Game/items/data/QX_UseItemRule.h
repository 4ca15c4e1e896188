// A daily use limit of an item: the item template it limits, the uses left
// today and the use type (1 energy, 2 adventure times, 3 challenge times; the
// refill lists ask by these numbers). Made from config/item/item_point.xml or
// from the use information reply 10638 (use type 0 there).
#pragma once

#include "kite/base/Object.h"

class QX_UseItemRule : public kite::Object {
public:
    QX_UseItemRule() = default;
    QX_UseItemRule(unsigned short itemTid, unsigned char type, int lastTime)
        : itemTid_(itemTid), lastTime_(static_cast<unsigned char>(lastTime)), type_(type) {}

    virtual unsigned short getItemTID() const { return itemTid_; }
    virtual void setItemTID(unsigned short v) { itemTid_ = v; }
    virtual unsigned char getLastTime() const { return lastTime_; }
    virtual void setLastTime(unsigned char v) { lastTime_ = v; }
    virtual unsigned char getType() const { return type_; }
    virtual void setType(unsigned char v) { type_ = v; }

private:
    unsigned short itemTid_ = 0;
    unsigned char lastTime_ = 0;
    unsigned char type_ = 0;
};
