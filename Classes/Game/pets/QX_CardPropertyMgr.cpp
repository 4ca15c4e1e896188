#include "QX_CardPropertyMgr.h"

#include "kite/base/Singletons.h"

namespace {
QX_CardPropertyMgr* g_instance = nullptr;
}

QX_CardPropertyMgr* QX_CardPropertyMgr::getInstance() {
    if (g_instance == nullptr) {
        g_instance = new QX_CardPropertyMgr();
        kite::Singletons::registerReset("QX_CardPropertyMgr", [] { QX_CardPropertyMgr::destroyInstance(); });
    }
    return g_instance;
}

void QX_CardPropertyMgr::destroyInstance() {
    QX_CardPropertyMgr* old = g_instance;
    g_instance = nullptr;
    if (old != nullptr) old->release();
}

bool QX_CardPropertyMgr::isAlive() { return g_instance != nullptr; }
