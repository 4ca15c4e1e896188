// A pet template of the card table. Only what the formation, the pet
// manager's stand-in and the shared helpers read stands so far: type id, star,
// the base values, and per form (1 to 3, the rank's look) a name, a face
// picture and a card picture; the table itself is not read yet (templates are
// added to the pet manager).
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

    static constexpr int kForms = 3;
    // Form 1 to 3; any other form reads as form 1. An empty form name reads as the template's name.
    const char* getPetNameByShape(int form) const {
        const std::string& n = forms_[formIndex(form)].name;
        return n.empty() ? name_.c_str() : n.c_str();
    }
    const char* getPetFaceByShape(int form) const { return forms_[formIndex(form)].face.c_str(); }
    const char* getPetCardByShape(int form) const { return forms_[formIndex(form)].card.c_str(); }
    void setPetForm(int form, const char* name, const char* face, const char* card) {
        Form& f = forms_[formIndex(form)];
        f.name = name ? name : "";
        f.face = face ? face : "";
        f.card = card ? card : "";
    }

private:
    unsigned short typeId_ = 0;
    unsigned char star_ = 0;
    unsigned int attack_ = 0;
    unsigned int hpMax_ = 0;
    std::string name_;
    struct Form {
        std::string name, face, card;
    };
    Form forms_[kForms];
    static int formIndex(int form) { return form >= 1 && form <= kForms ? form - 1 : 0; }
};
