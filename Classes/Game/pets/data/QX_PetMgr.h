// Folder pets/data: the pets' data, templates and managers.
//
// The pet manager. Only what the formation uses stands so far: the owned pets
// in display order, the templates by type id, the sort and the attack and
// hit-point formula. A new manager reads the card table ("config/card.xml")
// for its templates; the other pet tables and the pet messages are not read
// yet: pets (and further templates) are added to it.
#pragma once

#include <map>

#include "QX_Request.h"
#include "kite/base/Object.h"
#include "kite/base/Singleton.h"

class QX_PetData;
class QX_PetTemplate;
namespace kite {
class ObjectArray;
}

class QX_PetMgr : public kite::Object, public kite::Singleton<QX_PetMgr> {
public:
    // The pet list (10401; reply 10402). Makes the manager first.
    static bool sendpet_info();
    static constexpr QX_RequestIds kPetInfo{10401, 10402};

    kite::ObjectArray* getPetDataArray() const { return pets_.get(); }
    // The record, or null after a log line.
    QX_PetData* getPetDataByUID(unsigned long long uid) const;
    // The template, or null after a log line.
    QX_PetTemplate* getPetTemplateByID(unsigned short typeId) const;
    // Whether any template has this type id (no log line).
    bool hasPetTemplate(unsigned short typeId) const { return templates_.count(typeId) != 0; }

    // A new autoreleased record for showing a pet that is not owned: pet id 0,
    // the template's type id, the quality and level given, attack and hit
    // points by the formula, fight power equal to that attack, experience 0.
    // Null for a null template.
    static QX_PetData* createInstance(QX_PetTemplate* tmpl, unsigned short quality, unsigned short level);

    // Reads the card table's templates (the fields the pet views use); false,
    // after a log line, when the table cannot be read. The first getInstance()
    // runs it.
    bool initTemplete(const char* path = "config/card.xml");

    void addPetData(QX_PetData* pet);
    // The first template of a type id stays.
    void addPetTemplate(QX_PetTemplate* tmpl);

    // Team members first, then higher star, quality and level, then lower type id.
    void sortPetDataArray();

    // base x ((level - 1) x 0.1 + 1) x 2^(quality x 0.1), in single precision, truncated.
    static unsigned int calPetAttack(unsigned int base, unsigned short level, unsigned short quality);
    static unsigned int calPetHP(unsigned int base, unsigned short level, unsigned short quality);

private:
    friend class kite::Singleton<QX_PetMgr>;
    QX_PetMgr();
    ~QX_PetMgr() override;
    // True when b must come before a.
    bool mustSwap(QX_PetData* a, QX_PetData* b) const;

    kite::RefPtr<kite::ObjectArray> pets_;
    std::map<unsigned short, kite::RefPtr<QX_PetTemplate>> templates_;
};
