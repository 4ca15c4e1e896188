/*
 * Creates the item manager on first use; its template lookup answers null for every id, so callers
 * must handle that.
 */
#include "QX_ItemMgr.h"

#include "QX_ItemTemplate.h"
#include "kite/base/Singletons.h"

namespace {
QX_ItemMgr* g_itemMgr = nullptr;
}

QX_ItemMgr* QX_ItemMgr::getInstance() {
    if (g_itemMgr == nullptr) {
        g_itemMgr = new QX_ItemMgr();
        kite::Singletons::registerReset("QX_ItemMgr", [] { QX_ItemMgr::destroyInstance(); });
    }
    return g_itemMgr;
}

void QX_ItemMgr::destroyInstance() {
    QX_ItemMgr* m = g_itemMgr;
    // Cleared before the release, so that nothing run by the destructor reaches the dying manager
    // through it.
    g_itemMgr = nullptr;
    if (m) m->release();
}

QX_ItemTemplate* QX_ItemMgr::getItemTemplateByID(unsigned short) const { return nullptr; }
