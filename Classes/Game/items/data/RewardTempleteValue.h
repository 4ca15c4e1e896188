// One reward: kind (1 item, 2 pet), the item or pet template id and the count.
#pragma once

#include "kite/base/Object.h"

class RewardTempleteValue : public kite::Object {
public:
    KITE_CREATE(RewardTempleteValue)
    bool init() { return true; }

    virtual unsigned char getType() const { return type_; }
    virtual void setType(unsigned char type) { type_ = type; }
    virtual unsigned short getValueID() const { return valueId_; }
    virtual void setValueID(unsigned short id) { valueId_ = id; }
    virtual unsigned int getNumber() const { return number_; }
    virtual void setNumber(unsigned int number) { number_ = number; }

private:
    unsigned char type_ = 0;
    unsigned short valueId_ = 0;
    unsigned int number_ = 1;
};
