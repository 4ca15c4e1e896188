// One item of a breakthrough recipe: an item type id and its count.
#pragma once

#include "kite/base/Object.h"

class QX_PetQualityCostSpecialTempleteValue : public kite::Object {
public:
    virtual unsigned short getItemTypeID() const { return itemTypeId_; }
    virtual void setItemTypeID(unsigned short v) { itemTypeId_ = v; }
    virtual unsigned int getNum() const { return num_; }
    virtual void setNum(unsigned int v) { num_ = v; }

private:
    unsigned short itemTypeId_ = 0;
    unsigned int num_ = 0;
};
