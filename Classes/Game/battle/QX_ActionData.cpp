/*
 * Makes the singleton on first use and registers its teardown at that moment, so an instance
 * rebuilt after a reset registers again.
 */
#include "QX_ActionData.h"

#include "kite/base/Singletons.h"

namespace {
QX_ActionData* g_instance = nullptr;
}

QX_ActionData* QX_ActionData::getInstance() {
    if (g_instance == nullptr) {
        g_instance = new QX_ActionData();
        kite::Singletons::registerReset("QX_ActionData", [] { QX_ActionData::destroyInstance(); });
    }
    return g_instance;
}

void QX_ActionData::destroyInstance() {
    QX_ActionData* old = g_instance;
    // Cleared before the release, so isAlive() already answers false while the old object goes.
    g_instance = nullptr;
    if (old != nullptr) old->release();
}

bool QX_ActionData::isAlive() { return g_instance != nullptr; }
