/*
 * Keeps one instance in a file-local pointer. Making it also registers destroyInstance() as its
 * reset, so each fresh instance registers again.
 */
#include "QX_RechargeSystem.h"

#include "kite/base/Singletons.h"

namespace {
QX_RechargeSystem* g_recharge = nullptr;
}

QX_RechargeSystem* QX_RechargeSystem::getInstance() {
    if (g_recharge == nullptr) {
        g_recharge = new QX_RechargeSystem();
        kite::Singletons::registerReset("QX_RechargeSystem", [] { QX_RechargeSystem::destroyInstance(); });
    }
    return g_recharge;
}

void QX_RechargeSystem::destroyInstance() {
    QX_RechargeSystem* old = g_recharge;
    // Cleared before the release, so isAlive() is already false if the destructor runs.
    g_recharge = nullptr;
    if (old) old->release();
}

bool QX_RechargeSystem::isAlive() { return g_recharge != nullptr; }

bool QX_RechargeSystem::showRechargeWndByType(int kind, QX_ResWindow* window) {
    if (kind < 1 || kind > 3 || window == nullptr) return false;
    return false;  // no recovery items are held until the bag is read
}
