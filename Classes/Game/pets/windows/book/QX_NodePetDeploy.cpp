/*
 * Supplies the pet sections with their configured and collected entries, both taken from
 * QX_DataShowPic, and has the base class match them by shape too.
 */
#include "QX_NodePetDeploy.h"

#include "QX_DataShowPic.h"
#include "QX_NodePicIcon.h"
#include "QX_PetData.h"

QX_NodePetDeploy::QX_NodePetDeploy() : QX_NodeStarDeploy("%d星精灵", QX_NodePicIcon::kPet, true) {}

void QX_NodePetDeploy::configuredOfStar(kite::ObjectArray* out, unsigned char star) const {
    QX_DataShowPic::getInstance()->getClientQX_PetTemplateArrayByStar(out, star);
}

kite::ObjectArray* QX_NodePetDeploy::collected() const { return QX_DataShowPic::getInstance()->getCollectedPets(); }
