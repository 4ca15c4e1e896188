// One owned item. Only what the formation reads and writes stands so far.
#pragma once

#include "kite/base/Object.h"

class QX_ItemData : public kite::Object {
public:
    QX_ItemData(unsigned long long uid, unsigned short itemId, unsigned char pos)
        : uid_(uid), itemId_(itemId), pos_(pos) {}

    unsigned long long getItemUID() const { return uid_; }
    // The template id.
    unsigned short getItemID() const { return itemId_; }
    // The equipment position: 1 to 3 equipment, 4 to 6 treasures (7 to 11 are
    // accepted and not placed).
    unsigned char getItemPos() const { return pos_; }
    unsigned long long getItemPetID() const { return petId_; }
    void setItemPetID(unsigned long long petId) { petId_ = petId; }
    // True when the item's template belongs to that suit.
    bool isSuitPart(int suitId) const;

    // The count held and the item type (the backpack entrance counts type 24).
    unsigned int getItemNumber() const { return number_; }
    void setItemNumber(unsigned int number) { number_ = number; }
    unsigned char getItemType() const { return type_; }
    void setItemType(unsigned char type) { type_ = type; }

private:
    unsigned long long uid_;
    unsigned short itemId_;
    unsigned char pos_;
    unsigned long long petId_ = 0;
    unsigned int number_ = 1;
    unsigned char type_ = 0;
};
