/*
 * Keeps the card looks in a list filled at construction and searched from the front by star. The
 * glow nodes are made on request and do not depend on the rows.
 */
#include "QX_CardPropertyMgr.h"

#include "QX_CardProperty.h"
#include "QX_Log.h"
#include "QX_XmlFile.h"
#include "QX_XmlNode.h"
#include "kite/base/ObjectArray.h"
#include "kite/layout/LayoutReader.h"
#include "kite/render/SpriteFrameCache.h"
#include "kite/scene/Node.h"

QX_CardPropertyMgr::QX_CardPropertyMgr() { init(); }

QX_CardPropertyMgr::~QX_CardPropertyMgr() = default;

void QX_CardPropertyMgr::init() {
    QX_XmlFile* file = QX_XmlFile::create(kTable);
    kite::ObjectArray* nodes = kite::ObjectArray::create();
    if (file != nullptr && file->queryNodesByName("Property|item", nodes)) {
        // Clearing waits until the query has succeeded, so a failed read keeps the old rows. A
        // successful one also drops rows added by addCardProperty.
        rows_.clear();
        for (kite::Object* o : nodes->items()) {
            QX_CardProperty* row = QX_CardProperty::createFromNode(dynamic_cast<QX_XmlNode*>(o));
            if (row == nullptr) continue;
            rows_.emplace_back(row);
            // Gives back the creation reference; from here the list entry keeps the row alive.
            row->release();
        }
    } else {
        QX_LOG("QX_CardPropertyMgr: no card looks in %s", kTable);
    }
    kite::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(kFrames);
}

QX_CardProperty* QX_CardPropertyMgr::getCardPropertyByStar(int star) const {
    // The pointer returned is borrowed: a later init() can release the row behind it.
    for (const kite::RefPtr<QX_CardProperty>& row : rows_)
        if (row->getStar() == star) return row.get();
    return nullptr;
}

void QX_CardPropertyMgr::addCardProperty(QX_CardProperty* property) {
    if (property) rows_.emplace_back(property);
}

kite::Node* QX_CardPropertyMgr::creatEffectByRank(int quality) {
    if (quality < 10) return nullptr;
    kite::RefPtr<kite::LayoutReader> reader = kite::LayoutReader::create();
    kite::Node* glow = reader->readNodeGraphFromFile(quality < 20 ? kBreakthroughGlow : kSaintGlow);
    if (glow) glow->setTag(quality);
    return glow;
}
