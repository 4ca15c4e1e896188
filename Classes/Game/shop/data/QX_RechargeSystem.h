// The refill offers: the recovery items the player may still use today,
// offered when a try runs out.
//
// Only the singleton's life and the offer query stand so far; with no bag
// read yet the player owns no recovery item, so nothing is ever offered.
#pragma once

#include "kite/base/Object.h"
#include "kite/base/Singleton.h"

class QX_ResWindow;

class QX_RechargeSystem : public kite::Object, public kite::Singleton<QX_RechargeSystem> {
public:
    // True while the singleton exists.
    static bool isAlive() { return existing() != nullptr; }

    // Kinds 1 to 3: pushes the list of the player's recovery items of that
    // kind with uses left onto the window and gives true when there is at
    // least one and a window; false otherwise.
    bool showRechargeWndByType(int kind, QX_ResWindow* window);

private:
    friend class kite::Singleton<QX_RechargeSystem>;
    QX_RechargeSystem() = default;
};
