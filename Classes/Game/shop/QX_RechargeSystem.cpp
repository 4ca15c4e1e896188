#include "QX_RechargeSystem.h"

#include "kite/base/Singletons.h"

namespace {
QX_RechargeSystem* g_instance = nullptr;
}

QX_RechargeSystem* QX_RechargeSystem::getInstance() {
    if (g_instance == nullptr) {
        g_instance = new QX_RechargeSystem();
        kite::Singletons::registerReset("QX_RechargeSystem", [] { QX_RechargeSystem::destroyInstance(); });
    }
    return g_instance;
}

void QX_RechargeSystem::destroyInstance() {
    QX_RechargeSystem* instance = g_instance;
    g_instance = nullptr;
    if (instance != nullptr) instance->release();
}

bool QX_RechargeSystem::isAlive() { return g_instance != nullptr; }
