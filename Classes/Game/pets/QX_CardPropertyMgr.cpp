/*
 * Looks up card properties by star in a map held by one instance, which is made on first use and
 * starts empty again after destroyInstance().
 */
#include "QX_CardPropertyMgr.h"

#include "QX_CardProperty.h"
#include "kite/base/Singletons.h"
#include "kite/scene/Node.h"

namespace {
QX_CardPropertyMgr* g_cardPropertyMgr = nullptr;
}

QX_CardPropertyMgr* QX_CardPropertyMgr::getInstance() {
    if (g_cardPropertyMgr == nullptr) {
        g_cardPropertyMgr = new QX_CardPropertyMgr();
        kite::Singletons::registerReset("QX_CardPropertyMgr", [] { QX_CardPropertyMgr::destroyInstance(); });
    }
    return g_cardPropertyMgr;
}

void QX_CardPropertyMgr::destroyInstance() {
    delete g_cardPropertyMgr;
    g_cardPropertyMgr = nullptr;
}

QX_CardProperty* QX_CardPropertyMgr::getCardPropertyByStar(unsigned char star) const {
    // find() adds no entry for an unknown star; the caller gets null.
    auto it = byStar_.find(star);
    return it == byStar_.end() ? nullptr : it->second.get();
}

void QX_CardPropertyMgr::addCardProperty(QX_CardProperty* property) {
    if (property) byStar_.emplace(property->getStar(), property);
}

kite::Node* QX_CardPropertyMgr::creatEffectByRank(int rank) {
    // Rank 9 gives null, rank 10 a node tagged 10, so callers must expect null.
    if (rank < 10) return nullptr;
    kite::Node* glow = kite::Node::create();
    if (glow) glow->setTag(rank);
    return glow;
}
