// One sign-in reward state of the replies 11002 and 11006: type, value and
// the taken flag, each a byte.
#pragma once

#include "kite/base/Object.h"

class DailyRewardValue : public kite::Object {
public:
    KITE_CREATE(DailyRewardValue)
    bool init() { return true; }

    virtual unsigned char getType() const { return type_; }
    virtual void setType(unsigned char v) { type_ = v; }
    virtual unsigned char getValue() const { return value_; }
    virtual void setValue(unsigned char v) { value_ = v; }
    virtual unsigned char getIsGet() const { return isGet_; }
    virtual void setIsGet(unsigned char v) { isGet_ = v; }

private:
    unsigned char type_ = 0;
    unsigned char value_ = 0;
    unsigned char isGet_ = 0;
};
