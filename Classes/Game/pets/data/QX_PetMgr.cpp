#include "QX_PetMgr.h"

#include <cmath>

#include "QX_Log.h"
#include "QX_PetData.h"
#include "QX_PetTemplate.h"
#include "QX_Request.h"
#include "QX_TeamData.h"
#include "kite/base/ObjectArray.h"

QX_PetMgr::QX_PetMgr() : pets_(kite::ObjectArray::create()) {
    initTemplete();  // a failure is logged and the manager goes on without templates
}

QX_PetMgr::~QX_PetMgr() = default;

QX_PetData* QX_PetMgr::getPetDataByUID(unsigned long long uid) const {
    for (kite::Object* o : pets_->items()) {
        QX_PetData* pet = static_cast<QX_PetData*>(o);
        if (pet->getPetID() == uid) return pet;
    }
    QX_LOG("UID:%llu pet instance not exist.", uid);
    return nullptr;
}

QX_PetTemplate* QX_PetMgr::getPetTemplateByID(unsigned short typeId) const {
    auto it = templates_.find(typeId);
    if (it == templates_.end()) {
        QX_LOG("ID:%d pet not exist.", typeId);
        return nullptr;
    }
    return it->second.get();
}

void QX_PetMgr::addPetData(QX_PetData* pet) {
    if (pet) pets_->addObject(pet);
}

void QX_PetMgr::addPetTemplate(QX_PetTemplate* tmpl) {
    if (tmpl) templates_.emplace(tmpl->getPetTypeID(), tmpl);
}

bool QX_PetMgr::mustSwap(QX_PetData* a, QX_PetData* b) const {
    QX_TeamData* team = QX_TeamData::getInstance();
    bool aIn = team->checkInTeam(a), bIn = team->checkInTeam(b);
    if (aIn != bIn) return bIn;
    QX_PetTemplate* ta = getPetTemplateByID(a->getPetTypeID());
    QX_PetTemplate* tb = getPetTemplateByID(b->getPetTypeID());
    if (ta == nullptr || tb == nullptr) {
        QX_LOG("[Error]:ivalid petID %d", ta == nullptr ? a->getPetTypeID() : b->getPetTypeID());
        return false;
    }
    if (ta->getPetStar() != tb->getPetStar()) return tb->getPetStar() > ta->getPetStar();
    if (a->getPetQuallity() != b->getPetQuallity()) return b->getPetQuallity() > a->getPetQuallity();
    if (a->getPetLevel() != b->getPetLevel()) return b->getPetLevel() > a->getPetLevel();
    return b->getPetTypeID() < a->getPetTypeID();
}

void QX_PetMgr::sortPetDataArray() {
    unsigned int n = pets_->count();
    for (unsigned int i = 0; i < n; ++i) {
        for (unsigned int j = i + 1; j < n; ++j) {
            QX_PetData* a = static_cast<QX_PetData*>(pets_->objectAtIndex(i));
            QX_PetData* b = static_cast<QX_PetData*>(pets_->objectAtIndex(j));
            if (mustSwap(a, b)) pets_->exchangeObjectAtIndex(i, j);
        }
    }
}

unsigned int QX_PetMgr::calPetAttack(unsigned int base, unsigned short level, unsigned short quality) {
    float levelFactor = static_cast<float>(level - 1) * 0.1f + 1.0f;
    float qualityFactor = powf(2.0f, static_cast<float>(quality) * 0.1f);
    float value = (static_cast<float>(base) * levelFactor) * qualityFactor;
    if (!(value > 0.0f)) return 0;
    if (value >= 4294967295.0f) return 0xFFFFFFFFu;
    return static_cast<unsigned int>(value);
}

unsigned int QX_PetMgr::calPetHP(unsigned int base, unsigned short level, unsigned short quality) {
    return calPetAttack(base, level, quality);
}

QX_PetData* QX_PetMgr::createInstance(QX_PetTemplate* tmpl, unsigned short quality, unsigned short level) {
    if (tmpl == nullptr) return nullptr;
    QX_PetData* pet = new QX_PetData();
    pet->autorelease();
    pet->setPetID(0);
    pet->setPetTypeID(tmpl->getPetTypeID());
    pet->setPetQuallity(quality);
    pet->setPetLevel(level);
    pet->setPetAttack(calPetAttack(tmpl->getPetAttack(), level, quality));
    pet->setPetHpMax(calPetHP(tmpl->getPetHpMax(), level, quality));
    pet->setPetFightPower(pet->getPetAttack());
    pet->setPetExp(0);
    return pet;
}

bool QX_PetMgr::sendpet_info() {
    getInstance();
    return QX_Request::send(kPetInfo);
}
