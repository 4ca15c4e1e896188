// One reward of the first purchase (config/shop/first_pay.xml).
#pragma once

#include "kite/base/Object.h"

class QX_FirstPayTemplete : public kite::Object {
public:
    // The reward's item or pet id.
    virtual int getID() const { return id_; }
    virtual void setID(int v) { id_ = v; }
    virtual int getNum() const { return num_; }
    virtual void setNum(int v) { num_ = v; }
    // The reward kind (1 item, 2 pet).
    virtual int getType() const { return type_; }
    virtual void setType(int v) { type_ = v; }

private:
    int id_ = 0;
    int num_ = 0;
    int type_ = 0;
};
