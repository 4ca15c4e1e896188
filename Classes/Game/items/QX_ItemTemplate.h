// An item template of the item table. Only what the analytics bridge reads
// stands so far: the id and the 8-bit item type.
#pragma once

#include "kite/base/Object.h"

class QX_ItemTemplate : public kite::Object {
public:
    QX_ItemTemplate(unsigned short id, unsigned char type) : id_(id), type_(type) {}
    unsigned short getItemID() const { return id_; }
    unsigned char getItemType() const { return type_; }

private:
    unsigned short id_;
    unsigned char type_;
};
