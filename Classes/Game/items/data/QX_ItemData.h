// One owned item. Only what the formation and the shared helpers read and
// write stands so far.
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
    unsigned short getItemRank() const { return rank_; }
    void setItemRank(unsigned short rank) { rank_ = rank; }
    unsigned short getItemLevel() const { return level_; }
    void setItemLevel(unsigned short level) { level_ = level; }
    unsigned int getItemNumber() const { return number_; }
    void setItemNumber(unsigned int number) { number_ = number; }
    // True when placed on a pet or otherwise in use.
    bool getUsed() const { return used_; }
    void setUsed(bool used) { used_ = used; }
    // The template's type and star (0 without a template).
    unsigned char getItemType() const;
    unsigned char getTemplateStar() const;

private:
    unsigned long long uid_;
    unsigned short itemId_;
    unsigned char pos_;
    unsigned long long petId_ = 0;
    unsigned short rank_ = 0;
    unsigned short level_ = 1;
    unsigned int number_ = 1;
    bool used_ = false;
};
