#include "QX_PetData.h"

#include "QX_PetMgr.h"
#include "QX_PetTemplate.h"

unsigned char QX_PetData::getTemplateStar() const {
    QX_PetMgr* mgr = QX_PetMgr::getInstance();
    if (!mgr->hasPetTemplate(typeId_)) return 0;
    return mgr->getPetTemplateByID(typeId_)->getPetStar();
}
