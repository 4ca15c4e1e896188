// One owned pet (or a pet shown without being owned, pet id 0).
#pragma once

#include "kite/base/Object.h"

class QX_PetTemplate;

class QX_PetData : public kite::Object {
public:
    virtual unsigned long long getPetID() const { return petId_; }
    virtual void setPetID(unsigned long long v) { petId_ = v; }
    virtual unsigned short getPetTypeID() const { return typeId_; }
    virtual void setPetTypeID(unsigned short v) { typeId_ = v; }
    virtual unsigned short getPetQuallity() const { return quality_; }
    virtual void setPetQuallity(unsigned short v) { quality_ = v; }
    virtual unsigned short getPetLevel() const { return level_; }
    virtual void setPetLevel(unsigned short v) { level_ = v; }
    virtual unsigned int getPetAttack() const { return attack_; }
    virtual void setPetAttack(unsigned int v) { attack_ = v; }
    virtual unsigned int getPetHpMax() const { return hpMax_; }
    virtual void setPetHpMax(unsigned int v) { hpMax_ = v; }
    virtual unsigned long long getPetFightPower() const { return fightPower_; }
    virtual void setPetFightPower(unsigned long long v) { fightPower_ = v; }
    virtual unsigned long long getPetExp() const { return exp_; }
    virtual void setPetExp(unsigned long long v) { exp_ = v; }
    virtual bool getReadyForSold() const { return readyForSold_; }
    virtual void setReadyForSold(bool v) { readyForSold_ = v; }
    virtual bool getIsHomelandPet() const { return homeland_; }
    virtual void setIsHomelandPet(bool v) { homeland_ = v; }

    // The star of the pet's template (looked up by type id); 0 without one.
    unsigned char getTemplateStar() const;

private:
    unsigned long long petId_ = 0;
    unsigned short typeId_ = 0;
    unsigned short quality_ = 0;
    unsigned short level_ = 0;
    unsigned int attack_ = 0;
    unsigned int hpMax_ = 0;
    unsigned long long fightPower_ = 0;
    unsigned long long exp_ = 0;
    bool readyForSold_ = false;
    bool homeland_ = false;
};
