// The shops: the encounter shop, the buy counts and the box shop.
//
// Only what the loading scene uses stands so far: the singleton, rebuilt by
// the next getInstance() after it is destroyed before every fetch of the
// player's data, and its first requests. Each sender makes the
// singleton first, so its reply handlers are registered when it reads replies.
#pragma once

#include "kite/base/Object.h"

class QX_ShopMgr : public kite::Object {
public:
    static QX_ShopMgr* getInstance();
    static void destroyInstance();
    static bool isAlive();

    // The encounter shop (10710); false when it cannot be queued.
    static bool sendshop_encounter();
    // Today's buy counts (10701); false when it cannot be queued.
    static bool sendshop_buy_num();
    // The box shop (12007); false when it cannot be queued.
    static bool sendbox_shop_info();

private:
    QX_ShopMgr() = default;
};
