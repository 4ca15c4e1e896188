/*
 * Keeps suits by id in a singleton that is built on first use and dropped, with its map, by the
 * registered reset.
 */
#include "QX_SuitEquipmentMgr.h"

#include "QX_SuitTemplate.h"
#include "kite/base/Singletons.h"

namespace {
QX_SuitEquipmentMgr* g_suits = nullptr;
}

QX_SuitEquipmentMgr* QX_SuitEquipmentMgr::getInstance() {
    if (g_suits == nullptr) {
        g_suits = new QX_SuitEquipmentMgr();
        kite::Singletons::registerReset("QX_SuitEquipmentMgr", [] { QX_SuitEquipmentMgr::destroyInstance(); });
    }
    return g_suits;
}

void QX_SuitEquipmentMgr::destroyInstance() {
    delete g_suits;
    g_suits = nullptr;
}

QX_SuitTemplate* QX_SuitEquipmentMgr::getSuitTemplateBy(int suitId) const {
    auto it = suits_.find(suitId);
    return it == suits_.end() ? nullptr : it->second.get();
}

void QX_SuitEquipmentMgr::addSuitTemplate(QX_SuitTemplate* suit) {
    // A null is ignored, and emplace keeps the suit already stored under an id, so a later one
    // does not replace it.
    if (suit) suits_.emplace(suit->getSuitID(), suit);
}
