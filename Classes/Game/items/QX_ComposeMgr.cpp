/*
 * Keeps recipes by id in a singleton created on first use, which registers its own reset at that
 * moment.
 */
#include "QX_ComposeMgr.h"

#include "QX_ComposeTemplate.h"
#include "kite/base/Singletons.h"

namespace {
QX_ComposeMgr* g_composeMgr = nullptr;
}

QX_ComposeMgr* QX_ComposeMgr::getInstance() {
    if (g_composeMgr == nullptr) {
        g_composeMgr = new QX_ComposeMgr();
        kite::Singletons::registerReset("QX_ComposeMgr", [] { QX_ComposeMgr::destroyInstance(); });
    }
    return g_composeMgr;
}

void QX_ComposeMgr::destroyInstance() {
    delete g_composeMgr;
    // Clearing the pointer makes the next getInstance() build an empty manager and lets a repeated
    // destroy do nothing.
    g_composeMgr = nullptr;
}

QX_ComposeTemplate* QX_ComposeMgr::getComposeTemplateByID(unsigned short id) const {
    auto it = recipes_.find(id);
    return it == recipes_.end() ? nullptr : it->second.get();
}

void QX_ComposeMgr::addComposeTemplate(QX_ComposeTemplate* recipe) {
    if (recipe) recipes_.emplace(recipe->getComposeID(), recipe);
}
