/*
 * Builds the detail card for an existing pet or for a preview pet made from a template. Both ways
 * end in setData, which stores the pet and mode before it refreshes the window. Constructor and
 * destructor switch the role header's buttons off and on under the same key, so the two strings
 * must stay equal.
 */
#include "QX_LayerPetDetail.h"

#include "QX_LayerRoleInfoHeader.h"
#include "QX_PetData.h"
#include "QX_PetMgr.h"
#include "QX_PetTemplate.h"

QX_LayerPetDetail::QX_LayerPetDetail() { QX_LayerRoleInfoHeader::setMenuEnable(false, "QX_LayerPetDetail"); }

QX_LayerPetDetail::~QX_LayerPetDetail() { QX_LayerRoleInfoHeader::setMenuEnable(true, "QX_LayerPetDetail"); }

QX_LayerPetDetail* QX_LayerPetDetail::create(QX_PetData* pet, int mode) {
    if (pet == nullptr) return nullptr;
    QX_LayerPetDetail* w = create();
    if (w != nullptr) w->setData(pet, mode);
    return w;
}

QX_LayerPetDetail* QX_LayerPetDetail::create(int typeId, unsigned short stage) {
    // The range test comes before the narrowing cast, which would turn 65536 into template 0.
    if (typeId < 0 || typeId > 0xFFFF || !QX_PetMgr::getInstance()->hasPetTemplate(static_cast<unsigned short>(typeId)))
        return nullptr;
    QX_PetTemplate* tmpl = QX_PetMgr::getInstance()->getPetTemplateByID(static_cast<unsigned short>(typeId));
    // Stage 3 gives quality 20; stages 0 and 1 both give 0.
    const unsigned short quality = stage > 0 ? static_cast<unsigned short>((stage - 1) * 10) : 0;
    return create(QX_PetMgr::createInstance(tmpl, quality, 1), 1);
}

bool QX_LayerPetDetail::setData(QX_PetData* pet, int mode) {
    if (pet == nullptr) return false;
    pet_ = pet;
    mode_ = mode;
    onResetWnd();
    return true;
}
