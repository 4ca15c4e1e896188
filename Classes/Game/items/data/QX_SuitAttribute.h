// One attribute bonus of a suit step: an attribute type and a value, and its
// text ("+%d攻击", "+%d%%吸血" ...; the percent types 13, 14, 21 and 22 print
// the value divided by 100).
#pragma once

#include <string>

#include "kite/base/Object.h"

class QX_SuitAttribute : public kite::Object {
public:
    QX_SuitAttribute() = default;
    QX_SuitAttribute(int type, int value) : type_(type), value_(value) {}

    int getType() const { return type_; }
    void setType(int v) { type_ = v; }
    int getValue() const { return value_; }
    void setValue(int v) { value_ = v; }

    // The bonus text; empty for an unknown type (logged).
    std::string getAttrDescribe() const;

private:
    int type_ = 0;
    int value_ = 0;
};
