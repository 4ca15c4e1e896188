/*
 * Loads the suit table once, in the constructor, and answers lookups by walking the suits it
 * holds. A failed load is only logged, so the manager still exists and lookups return null.
 */
#include "QX_SuitEquipmentMgr.h"

#include "QX_Log.h"
#include "QX_SuitTemplate.h"
#include "QX_XmlFile.h"
#include "QX_XmlNode.h"
#include "kite/base/ObjectArray.h"

QX_SuitEquipmentMgr::QX_SuitEquipmentMgr() {
    if (!initSuits()) QX_LOG("[Error]:Init suit equipment data failed!!!!");
}

QX_SuitEquipmentMgr::~QX_SuitEquipmentMgr() = default;

bool QX_SuitEquipmentMgr::initSuits() {
    QX_XmlFile* file = QX_XmlFile::create(kSuitFile);
    if (file == nullptr) return false;
    kite::RefPtr<kite::ObjectArray> sets(kite::ObjectArray::create());
    if (!file->queryNodesByName("suits|set", sets.get())) return true;  // a table without suits
    for (kite::Object* o : sets->items()) {
        auto* node = dynamic_cast<QX_XmlNode*>(o);
        auto suit = kite::RefPtr<QX_SuitTemplate>::adopt(new QX_SuitTemplate());
        // A set whose init fails is left out and the others still load.
        if (node && suit->init(node)) suits_.push_back(suit);
    }
    return true;
}

QX_SuitTemplate* QX_SuitEquipmentMgr::getSuitTemplateBy(int suitId) const {
    // A suit added in code under an id of the table stays hidden behind the table's.
    for (const auto& suit : suits_)
        if (suit->getId() == suitId) return suit.get();
    return nullptr;
}

void QX_SuitEquipmentMgr::addSuitTemplate(QX_SuitTemplate* suit) {
    if (suit) suits_.emplace_back(suit);
}
