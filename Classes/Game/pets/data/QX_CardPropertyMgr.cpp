/*
 * Keeps one property record per star for lookup, and makes the node that marks a high rank.
 */
#include "QX_CardPropertyMgr.h"

#include "QX_CardProperty.h"
#include "kite/scene/Node.h"

QX_CardPropertyMgr::QX_CardPropertyMgr() = default;
QX_CardPropertyMgr::~QX_CardPropertyMgr() = default;

QX_CardProperty* QX_CardPropertyMgr::getCardPropertyByStar(unsigned char star) const {
    auto it = byStar_.find(star);
    return it == byStar_.end() ? nullptr : it->second.get();
}

void QX_CardPropertyMgr::addCardProperty(QX_CardProperty* property) {
    if (property) byStar_.emplace(property->getStar(), property);
}

kite::Node* QX_CardPropertyMgr::creatEffectByRank(int rank) {
    // Ranks up to 9 give null, so a caller has to test the result before using it.
    if (rank < 10) return nullptr;
    kite::Node* glow = kite::Node::create();
    if (glow) glow->setTag(rank);
    return glow;
}
