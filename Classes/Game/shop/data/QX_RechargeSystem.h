// The refill offers: the recovery items the player may still use today,
// offered when a try runs out. The refill list itself is an item window: the
// system asks for it through refillList.
#pragma once

#include <vector>

#include "QX_Hook.h"
#include "kite/base/Object.h"
#include "kite/base/Singleton.h"

class QX_ResWindow;

class QX_RechargeSystem : public kite::Object, public kite::Singleton<QX_RechargeSystem> {
public:
    // True while the singleton exists.
    static bool isAlive() { return existing() != nullptr; }

    // A new autoreleased refill list with its title, text and the items (by
    // unique id) it offers, or null; the item windows install it.
    static QX_Hook<QX_ResWindow*(const char* title, const char* desc, const std::vector<unsigned long long>& uids)>
        refillList;

    // Kinds 1 to 3: pushes the refill list of the player's recovery items of
    // that use type with uses left today over the window (not replacing it),
    // with the role header shown, and gives true when there is at least one
    // such item and a window; false (nothing opened) otherwise.
    bool showRechargeWndByType(int kind, QX_ResWindow* window);

private:
    friend class kite::Singleton<QX_RechargeSystem>;
    QX_RechargeSystem() = default;
};
