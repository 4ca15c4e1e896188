// An item template of the item table. Only what the analytics bridge and the
// formation read stands so far: the id, the 8-bit item type and the suit id
// (0: no suit).
#pragma once

#include "kite/base/Object.h"

class QX_ItemTemplate : public kite::Object {
public:
    QX_ItemTemplate(unsigned short id, unsigned char type, int suitId = 0) : id_(id), type_(type), suitId_(suitId) {}
    unsigned short getItemID() const { return id_; }
    unsigned char getItemType() const { return type_; }
    int getSuitID() const { return suitId_; }
    // For a pet piece: the pieces one compose needs (0 for other templates).
    unsigned short getComposeNum() const { return composeNum_; }
    void setComposeNum(unsigned short count) { composeNum_ = count; }

private:
    unsigned short id_;
    unsigned char type_;
    int suitId_;
    unsigned short composeNum_ = 0;
};
