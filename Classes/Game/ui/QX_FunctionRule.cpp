/*
 * Holds the singleton's pointer. Making the instance also registers destroyInstance with the
 * engine's singleton reset, so a reset drops it.
 */
#include "QX_FunctionRule.h"

#include "kite/base/Singletons.h"

namespace {
QX_FunctionRule* g_instance = nullptr;
}

QX_FunctionRule* QX_FunctionRule::getInstance() {
    if (g_instance == nullptr) {
        g_instance = new QX_FunctionRule();
        kite::Singletons::registerReset("QX_FunctionRule", [] { QX_FunctionRule::destroyInstance(); });
    }
    return g_instance;
}

void QX_FunctionRule::destroyInstance() {
    QX_FunctionRule* instance = g_instance;
    // Cleared before the release, so isAlive() already answers false while the release runs.
    g_instance = nullptr;
    if (instance != nullptr) instance->release();
}

bool QX_FunctionRule::isAlive() { return g_instance != nullptr; }
