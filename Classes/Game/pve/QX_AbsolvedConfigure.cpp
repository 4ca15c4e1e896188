/*
 * Holds the single instance in g_instance: getInstance builds it on first use and registers
 * destroyInstance as its reset, so a getInstance after a reset builds and registers a new one.
 */
#include "QX_AbsolvedConfigure.h"

#include "kite/base/Singletons.h"

namespace {
QX_AbsolvedConfigure* g_instance = nullptr;
}

QX_AbsolvedConfigure* QX_AbsolvedConfigure::getInstance() {
    if (g_instance == nullptr) {
        g_instance = new QX_AbsolvedConfigure();
        kite::Singletons::registerReset("QX_AbsolvedConfigure", [] { QX_AbsolvedConfigure::destroyInstance(); });
    }
    return g_instance;
}

void QX_AbsolvedConfigure::destroyInstance() {
    QX_AbsolvedConfigure* instance = g_instance;
    // Cleared before the release, so isAlive is already false while the object goes.
    g_instance = nullptr;
    if (instance != nullptr) instance->release();
}

bool QX_AbsolvedConfigure::isAlive() { return g_instance != nullptr; }
