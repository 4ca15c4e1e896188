// One owned pet (or a pet shown without being owned: pet id 0, made by
// QX_PetMgr::createInstance): the server's record of 38 bytes, the sale and
// homeland flags, the detailed attributes of the last detail reply, and the
// link to its template. The link retains the template, so a record that a
// window holds still reads its names after the pet manager that read the
// template is gone.
#pragma once

#include "kite/base/Object.h"
#include "kite/base/ObjectArray.h"

class QX_PetTemplate;

class QX_PetData : public kite::Object {
public:
    QX_PetData();
    ~QX_PetData() override;

    virtual unsigned long long getPetID() const { return petId_; }
    virtual void setPetID(unsigned long long v);
    virtual unsigned short getPetTypeID() const { return typeId_; }
    virtual void setPetTypeID(unsigned short v) { keyed(typeId_, v); }
    virtual unsigned short getPetQuallity() const { return quality_; }
    virtual void setPetQuallity(unsigned short v) { keyed(quality_, v); }
    virtual unsigned short getPetLevel() const { return level_; }
    virtual void setPetLevel(unsigned short v) { keyed(level_, v); }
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

    // The star of the pet's template: the linked one, else the one of its type
    // id (looked up); 0 without one.
    unsigned char getTemplateStar() const;

    // The template, linked when the record was read (null without one).
    QX_PetTemplate* petTemplate() const { return template_.get(); }
    void setPetTemplate(QX_PetTemplate* t);
    // The detailed attributes (QX_DestinyAttribute), owned; empty until a detail reply fills them.
    kite::ObjectArray* detailAttributes();
    void clearDetailAttributes();

    // Changes each time any record's pet id changes: the manager's index by id
    // is rebuilt when it did.
    static unsigned long idRevision() { return idRevision_; }
    // Changes each time any record's type id, quality, level or template link
    // changes: the manager knows its list is still in display order while it did not.
    static unsigned long keyRevision() { return keyRevision_; }

private:
    friend class QX_PetMgr;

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
    kite::RefPtr<QX_PetTemplate> template_;
    kite::RefPtr<kite::ObjectArray> details_;  // made on first use
    static void keyed(unsigned short& field, unsigned short v) {
        if (field == v) return;
        field = v;
        ++keyRevision_;
    }

    unsigned long long sortKey_ = 0;  // the manager's: the record's place in the display order
    static inline unsigned long idRevision_ = 0;
    static inline unsigned long keyRevision_ = 0;
};
