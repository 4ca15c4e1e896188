// A typed value with a name: a template's talent, a destiny's bonus, one of a
// pet's detailed attributes. The name comes from the attribute-name table
// (config/description/card_property.xml, QX_DestinyMgr::getDestinyAttribute).
#pragma once

#include <string>

#include "kite/base/Object.h"

class QX_DestinyAttribute : public kite::Object {
public:
    KITE_CREATE(QX_DestinyAttribute)
    bool init() { return true; }

    virtual int getType() const { return type_; }
    virtual void setType(int v) { type_ = v; }
    virtual float getValue() const { return value_; }
    virtual void setValue(float v) { value_ = v; }

    const char* getName() const { return name_.c_str(); }
    void setName(const char* v) { name_ = v ? v : ""; }

private:
    int type_ = 0;
    float value_ = 0.0f;
    std::string name_;
};
