/*
 * Makes the singleton on first use and registers its own teardown with it, so destroying it merely
 * means that the next getInstance() builds and registers a fresh one.
 */
#include "QX_BattleConfigData.h"

#include "kite/base/Singletons.h"

namespace {
QX_BattleConfigData* g_instance = nullptr;
}

QX_BattleConfigData* QX_BattleConfigData::getInstance() {
    if (g_instance == nullptr) {
        g_instance = new QX_BattleConfigData();
        kite::Singletons::registerReset("QX_BattleConfigData", [] { QX_BattleConfigData::destroyInstance(); });
    }
    return g_instance;
}

void QX_BattleConfigData::destroyInstance() {
    QX_BattleConfigData* old = g_instance;
    // The pointer is cleared first, so nothing run by the release can fetch the old object.
    g_instance = nullptr;
    if (old != nullptr) old->release();
}

bool QX_BattleConfigData::isAlive() { return g_instance != nullptr; }
