#include "QX_RechargeSystem.h"

bool QX_RechargeSystem::showRechargeWndByType(int kind, QX_ResWindow* window) {
    if (kind < 1 || kind > 3 || window == nullptr) return false;
    return false;  // no recovery items are held until the bag is read
}
