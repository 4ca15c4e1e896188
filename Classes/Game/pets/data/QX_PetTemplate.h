// A pet template of the card table (config/card.xml): type id, star, kingdom,
// cost, the base attack and hit points (level 1, quality 0), the two
// breakthrough cost ids, seven skill slots, five destiny slots, the talents,
// and per form (evolution stage 1 to 3, by quality: below 10, 10 to 19, 20 and
// up) a name, a face picture and a card picture.
//
// Two ways to ask for a form's texts:
//  - getPetName(form), getPetFace(form), getPetCard(form): form 1, 2, or 3 and
//    up; form 0 (or less) logs and gives null for the name and the card and the
//    form-1 face, so callers must not format the result unchecked.
//  - getPetNameByShape(form), getPetFaceByShape(form), getPetCardByShape(form):
//    never null, any form outside 1 to 3 reads as form 1 and an empty form name
//    reads as the form-1 name; the icons, reward popups and head chooser use them.
#pragma once

#include <libxml/tree.h>
#include <string>

#include "kite/base/Object.h"
#include "kite/base/ObjectArray.h"

class QX_PetTemplate : public kite::Object {
public:
    static constexpr int kForms = 3;
    static constexpr int kSkillSlots = 7;
    static constexpr int kDestinySlots = 5;

    QX_PetTemplate() : talents_(kite::ObjectArray::create()) {}

    virtual unsigned short getPetTypeID() const { return typeId_; }
    virtual void setPetTypeID(unsigned short v) { typeId_ = v; }
    virtual unsigned char getPetStar() const { return star_; }
    virtual void setPetStar(unsigned char v) { star_ = v; }
    virtual unsigned char getPetKingdom() const { return kingdom_; }
    virtual void setPetKingdom(unsigned char v) { kingdom_ = v; }
    virtual int getPetCost() const { return cost_; }
    virtual void setPetCost(int v) { cost_ = v; }
    virtual unsigned int getPetAttack() const { return attack_; }
    virtual void setPetAttack(unsigned int v) { attack_ = v; }
    virtual unsigned int getPetHpMax() const { return hpMax_; }
    virtual void setPetHpMax(unsigned int v) { hpMax_ = v; }
    virtual unsigned short getRankGodID() const { return rankGod_; }
    virtual void setRankGodID(unsigned short v) { rankGod_ = v; }
    virtual unsigned short getRankSaintID() const { return rankSaint_; }
    virtual void setRankSaintID(unsigned short v) { rankSaint_ = v; }

    // The form-1 texts (the name as set by setPetName, which a form-1 name set by setPetForm leaves).
    const char* getPetName() const { return name_.c_str(); }
    const char* getPetFace() const { return forms_[0].face.c_str(); }
    const char* getPetCard() const { return forms_[0].card.c_str(); }
    // Form 1, 2, 3 and up; form 0: null (logged).
    const char* getPetName(int form) const;
    const char* getPetCard(int form) const;
    // Form 1, 2, 3 and up; form 0: the form-1 face (logged).
    const char* getPetFace(int form) const;
    const char* getPetDescription() const { return description_.c_str(); }

    // The form-1 name.
    void setPetName(const char* v) { name_ = forms_[0].name = v ? v : ""; }
    void setPetName2(const char* v) { forms_[1].name = v ? v : ""; }
    void setPetName3(const char* v) { forms_[2].name = v ? v : ""; }
    void setPetFace(const char* v) { forms_[0].face = v ? v : ""; }
    void setPetFace2(const char* v) { forms_[1].face = v ? v : ""; }
    void setPetFace3(const char* v) { forms_[2].face = v ? v : ""; }
    void setPetCard(const char* v) { forms_[0].card = v ? v : ""; }
    void setPetCard2(const char* v) { forms_[1].card = v ? v : ""; }
    void setPetCard3(const char* v) { forms_[2].card = v ? v : ""; }
    void setPetDescription(const char* v) { description_ = v ? v : ""; }

    // Never null: form 1 to 3, any other form reads as form 1; an empty form name reads as getPetName().
    const char* getPetNameByShape(int form) const {
        const std::string& n = forms_[formIndex(form)].name;
        return n.empty() ? name_.c_str() : n.c_str();
    }
    const char* getPetFaceByShape(int form) const { return forms_[formIndex(form)].face.c_str(); }
    const char* getPetCardByShape(int form) const { return forms_[formIndex(form)].card.c_str(); }
    // The three texts of form 1 to 3 (any other form sets form 1).
    void setPetForm(int form, const char* name, const char* face, const char* card) {
        Form& f = forms_[formIndex(form)];
        f.name = name ? name : "";
        f.face = face ? face : "";
        f.card = card ? card : "";
    }

    // Slots 0 to 6 and 0 to 4; a slot outside reads 0 and is never written.
    int getSkillIDByIndex(int slot) const { return slot >= 0 && slot < kSkillSlots ? skills_[slot] : 0; }
    void setSkillIDByIndex(int slot, int id) {
        if (slot >= 0 && slot < kSkillSlots) skills_[slot] = id;
    }
    int getDestinyByIndex(int slot) const { return slot >= 0 && slot < kDestinySlots ? destinies_[slot] : 0; }
    void setDestinyByindex(int slot, int id) {
        if (slot >= 0 && slot < kDestinySlots) destinies_[slot] = id;
    }

    // The talents (QX_DestinyAttribute), owned, in table order.
    kite::ObjectArray* getTalentList() const { return talents_.get(); }

    // The readers of a `general` element's children. getTalents appends an
    // `Atrributes` element's `Attribute` children, named from the attribute-name
    // table (`names`, may be null); getSkills sets the slots of a `skills`
    // element's `skill1` to `skill7`; getDestinys fills the next destiny slots
    // from a `destinys` element's `destiny` children, five at most.
    void getTalents(const xmlNode* atrributes, xmlDoc* names);
    void getSkills(const xmlNode* skills);
    void getDestinys(const xmlNode* destinys);

private:
    static int formIndex(int form) { return form >= 1 && form <= kForms ? form - 1 : 0; }

    unsigned short typeId_ = 0;
    unsigned char star_ = 0;
    unsigned char kingdom_ = 0;
    int cost_ = 0;
    unsigned int attack_ = 0;
    unsigned int hpMax_ = 0;
    unsigned short rankGod_ = 0;
    unsigned short rankSaint_ = 0;
    struct Form {
        std::string name, face, card;
    };
    Form forms_[kForms];
    std::string name_;
    std::string description_;
    int skills_[kSkillSlots] = {0, 0, 0, 0, 0, 0, 0};
    int destinies_[kDestinySlots] = {0, 0, 0, 0, 0};
    int destiniesRead_ = 0;
    kite::RefPtr<kite::ObjectArray> talents_;
};
