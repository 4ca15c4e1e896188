// One breakthrough recipe of config/card_breakthrough.xml: the cost id that a
// template names for quality 10 (god) or 20 (saint), and the items it takes
// (QX_PetQualityCostSpecialTempleteValue, in file order).
#pragma once

#include "kite/base/Object.h"
#include "kite/base/ObjectArray.h"

class QX_PetQualityCostSpecialTemplete : public kite::Object {
public:
    QX_PetQualityCostSpecialTemplete() : values_(kite::ObjectArray::create()) {}

    virtual unsigned short getCostID() const { return costId_; }
    virtual void setCostID(unsigned short v) { costId_ = v; }

    // The items, owned, in file order.
    kite::ObjectArray* values() const { return values_.get(); }

private:
    unsigned short costId_ = 0;
    kite::RefPtr<kite::ObjectArray> values_;
};
