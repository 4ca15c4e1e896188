/*
 * Keeps the one activity manager behind a file-local pointer, made on first use, and remembers the
 * entry node passed to lockEntry().
 */
#include "QX_ActivatyMgr.h"

#include "kite/base/Singletons.h"
#include "kite/scene/Node.h"

namespace {
QX_ActivatyMgr* g_activatyMgr = nullptr;
}

QX_ActivatyMgr* QX_ActivatyMgr::getInstance() {
    if (g_activatyMgr == nullptr) {
        g_activatyMgr = new QX_ActivatyMgr();
        // Runs once for each instance made, so a manager rebuilt after destroyInstance() hands its
        // reset hook over again.
        kite::Singletons::registerReset("QX_ActivatyMgr", [] { QX_ActivatyMgr::destroyInstance(); });
    }
    return g_activatyMgr;
}

void QX_ActivatyMgr::destroyInstance() {
    QX_ActivatyMgr* m = g_activatyMgr;
    // Cleared before the release, so isAlive() is already false while the old object goes.
    g_activatyMgr = nullptr;
    if (m) m->release();
}

bool QX_ActivatyMgr::isAlive() { return g_activatyMgr != nullptr; }

void QX_ActivatyMgr::lockEntry(kite::Node* entry) { locked_ = entry; }
