/*
 * Holds one pet's record and counts real changes to its id and template link, so that a write of
 * the same value leaves the manager's index and order valid.
 */
#include "QX_PetData.h"

#include "QX_PetMgr.h"
#include "QX_PetTemplate.h"

QX_PetData::QX_PetData() = default;

QX_PetData::~QX_PetData() = default;

void QX_PetData::setPetID(unsigned long long v) {
    if (v == petId_) return;
    petId_ = v;
    ++idRevision_;
}

unsigned char QX_PetData::getTemplateStar() const {
    if (template_) return template_->getPetStar();
    // Without a link the manager is asked, which logs a type id it does not know.
    QX_PetTemplate* t = QX_PetMgr::getInstance()->getPetTemplateByID(typeId_);
    return t ? t->getPetStar() : 0;
}

void QX_PetData::setPetTemplate(QX_PetTemplate* t) {
    if (template_.get() == t) return;
    template_ = t;
    ++keyRevision_;
}

kite::ObjectArray* QX_PetData::detailAttributes() {
    if (!details_) details_ = kite::ObjectArray::create();
    return details_.get();
}

void QX_PetData::clearDetailAttributes() {
    if (details_) details_->removeAllObjects();
}
