// A pet template of the card table. Only what the formation and the pet
// manager's stand-in read stands so far: type id, star and the base values;
// the table itself is not read yet (templates are added to the pet manager).
#pragma once

#include <string>

#include "kite/base/Object.h"

class QX_PetTemplate : public kite::Object {
public:
    virtual unsigned short getPetTypeID() const { return typeId_; }
    virtual void setPetTypeID(unsigned short v) { typeId_ = v; }
    virtual unsigned char getPetStar() const { return star_; }
    virtual void setPetStar(unsigned char v) { star_ = v; }
    virtual unsigned int getPetAttack() const { return attack_; }
    virtual void setPetAttack(unsigned int v) { attack_ = v; }
    virtual unsigned int getPetHpMax() const { return hpMax_; }
    virtual void setPetHpMax(unsigned int v) { hpMax_ = v; }

    const char* getPetName() const { return name_.c_str(); }
    void setPetName(const char* v) { name_ = v ? v : ""; }

private:
    unsigned short typeId_ = 0;
    unsigned char star_ = 0;
    unsigned int attack_ = 0;
    unsigned int hpMax_ = 0;
    std::string name_;
};
