#include "QX_ComposeMgr.h"

#include "kite/base/Singletons.h"

namespace {
QX_ComposeMgr* g_instance = nullptr;
}

QX_ComposeMgr* QX_ComposeMgr::getInstance() {
    if (g_instance == nullptr) {
        g_instance = new QX_ComposeMgr();
        kite::Singletons::registerReset("QX_ComposeMgr", [] { QX_ComposeMgr::destroyInstance(); });
    }
    return g_instance;
}

void QX_ComposeMgr::destroyInstance() {
    QX_ComposeMgr* old = g_instance;
    g_instance = nullptr;
    if (old != nullptr) old->release();
}

bool QX_ComposeMgr::isAlive() { return g_instance != nullptr; }
