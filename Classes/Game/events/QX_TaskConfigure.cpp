/*
 * Manages the life of the single task table: made on first use and dropped by destoryInstance(),
 * which is also handed over as its reset hook.
 */
#include "QX_TaskConfigure.h"

#include "kite/base/Singletons.h"

namespace {
QX_TaskConfigure* g_instance = nullptr;
}

QX_TaskConfigure* QX_TaskConfigure::getInstance() {
    if (g_instance == nullptr) {
        g_instance = new QX_TaskConfigure();
        kite::Singletons::registerReset("QX_TaskConfigure", [] { QX_TaskConfigure::destoryInstance(); });
    }
    return g_instance;
}

void QX_TaskConfigure::destoryInstance() {
    QX_TaskConfigure* old = g_instance;
    // Cleared first, so isAlive() is already false during the release.
    g_instance = nullptr;
    if (old != nullptr) old->release();
}

bool QX_TaskConfigure::isAlive() { return g_instance != nullptr; }
