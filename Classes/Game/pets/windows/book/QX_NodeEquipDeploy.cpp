/*
 * Supplies a star section with equipment: the title format, the item icon kind, and the configured
 * and collected lists, both read from the shared QX_DataShowPic.
 */
#include "QX_NodeEquipDeploy.h"

#include "QX_DataShowPic.h"
#include "QX_NodePicIcon.h"
#include "QX_PetData.h"

QX_NodeEquipDeploy::QX_NodeEquipDeploy() : QX_NodeStarDeploy("%d星装备", QX_NodePicIcon::kItem, false) {}

void QX_NodeEquipDeploy::configuredOfStar(kite::ObjectArray* out, unsigned char star) const {
    QX_DataShowPic::getInstance()->getClientEquipTempleteArrayByStar(out, star);
}

kite::ObjectArray* QX_NodeEquipDeploy::collected() const { return QX_DataShowPic::getInstance()->getCollectedEquipments(); }
