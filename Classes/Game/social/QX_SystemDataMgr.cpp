/*
 * Holds the one instance, made on first use, and registers a reset that destroys it each time it
 * is made.
 */
#include "QX_SystemDataMgr.h"

#include "kite/base/Singletons.h"

namespace {
QX_SystemDataMgr* g_instance = nullptr;
}

QX_SystemDataMgr* QX_SystemDataMgr::getInstance() {
    if (g_instance == nullptr) {
        g_instance = new QX_SystemDataMgr();
        kite::Singletons::registerReset("QX_SystemDataMgr", [] { QX_SystemDataMgr::destroyInstance(); });
    }
    return g_instance;
}

void QX_SystemDataMgr::destroyInstance() {
    QX_SystemDataMgr* instance = g_instance;
    // Cleared before release(), so code that runs during the release no longer finds the old
    // instance.
    g_instance = nullptr;
    if (instance != nullptr) instance->release();
}

bool QX_SystemDataMgr::isAlive() { return g_instance != nullptr; }
