// The refill offers: the recovery items the player may still use today,
// offered when a try runs out.
//
// Only the singleton's life and the offer query stand so far; with no bag
// read yet the player owns no recovery item, so nothing is ever offered.
#pragma once

#include "kite/base/Object.h"

class QX_ResWindow;

class QX_RechargeSystem : public kite::Object {
public:
    // Made on first use.
    static QX_RechargeSystem* getInstance();
    // Releases the singleton; the next getInstance() makes a fresh one.
    static void destroyInstance();
    // True while the singleton exists.
    static bool isAlive();

    // Kinds 1 to 3: pushes the list of the player's recovery items of that
    // kind with uses left onto the window and gives true when there is at
    // least one and a window; false otherwise.
    bool showRechargeWndByType(int kind, QX_ResWindow* window);

private:
    QX_RechargeSystem() = default;
};
