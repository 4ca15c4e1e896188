// One destiny (bond) of config/Bond.xml: its kind, the four template ids it
// needs and the bonuses it grants (QX_DestinyAttribute, in table order). Kind 1
// needs pets of those types in the formation, other kinds items on the pet.
#pragma once

#include <string>

#include "kite/base/Object.h"
#include "kite/base/ObjectArray.h"

class QX_DestinyData : public kite::Object {
public:
    QX_DestinyData() : bonuses_(kite::ObjectArray::create()) {}

    virtual int getDestinyID() const { return id_; }
    virtual void setDestinyID(int v) { id_ = v; }
    virtual int getDestinyType() const { return type_; }
    virtual void setDestinyType(int v) { type_ = v; }
    virtual int getDestinyNeed1() const { return need_[0]; }
    virtual void setDestinyNeed1(int v) { need_[0] = v; }
    virtual int getDestinyNeed2() const { return need_[1]; }
    virtual void setDestinyNeed2(int v) { need_[1] = v; }
    virtual int getDestinyNeed3() const { return need_[2]; }
    virtual void setDestinyNeed3(int v) { need_[2] = v; }
    virtual int getDestinyNeed4() const { return need_[3]; }
    virtual void setDestinyNeed4(int v) { need_[3] = v; }

    const char* getDestinyName() const { return name_.c_str(); }
    void setDestinyName(const char* v) { name_ = v ? v : ""; }
    // The bonuses, owned, in table order.
    kite::ObjectArray* getDestinyAttributeArray() const { return bonuses_.get(); }

private:
    int id_ = 0;
    int type_ = 0;
    int need_[4] = {0, 0, 0, 0};
    std::string name_;
    kite::RefPtr<kite::ObjectArray> bonuses_;
};
