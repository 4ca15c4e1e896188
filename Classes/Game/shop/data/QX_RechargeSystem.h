// The refill offers: the recovery items the player may still use today,
// offered when a try runs out.
#pragma once

#include "kite/base/Object.h"
#include "kite/base/Singleton.h"

class QX_ResWindow;

class QX_RechargeSystem : public kite::Object, public kite::Singleton<QX_RechargeSystem> {
public:
    // True while the singleton exists.
    static bool isAlive() { return existing() != nullptr; }

    // Kinds 1 to 3: pushes the refill list of the player's recovery items of
    // that use type with uses left today over the window (not replacing it),
    // with the role header shown, and gives true when there is at least one
    // such item and a window; false (nothing opened) otherwise.
    bool showRechargeWndByType(int kind, QX_ResWindow* window);

private:
    friend class kite::Singleton<QX_RechargeSystem>;
    QX_RechargeSystem() = default;
};
