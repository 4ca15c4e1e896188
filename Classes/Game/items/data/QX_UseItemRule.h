// One daily use rule of the item manager: the item template it limits, its
// use type and the uses left today.
#pragma once

#include "kite/base/Object.h"

class QX_UseItemRule : public kite::Object {
public:
    QX_UseItemRule(unsigned short itemTid, unsigned char type, int lastTime)
        : itemTid_(itemTid), type_(type), lastTime_(lastTime) {}
    unsigned short getItemTID() const { return itemTid_; }
    unsigned char getType() const { return type_; }
    int getLastTime() const { return lastTime_; }

private:
    unsigned short itemTid_;
    unsigned char type_;
    int lastTime_;
};
