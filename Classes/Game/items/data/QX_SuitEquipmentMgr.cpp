#include "QX_SuitEquipmentMgr.h"

#include "QX_SuitTemplate.h"

QX_SuitEquipmentMgr::QX_SuitEquipmentMgr() = default;
QX_SuitEquipmentMgr::~QX_SuitEquipmentMgr() = default;

QX_SuitTemplate* QX_SuitEquipmentMgr::getSuitTemplateBy(int suitId) const {
    auto it = suits_.find(suitId);
    return it == suits_.end() ? nullptr : it->second.get();
}

void QX_SuitEquipmentMgr::addSuitTemplate(QX_SuitTemplate* suit) {
    if (suit) suits_.emplace(suit->getSuitID(), suit);
}
