// Folder shop/data: the shops' and purchases' data and managers.
//
// The shops: the encounter shop, the buy counts and the box shop.
//
// Only what the loading scene uses stands so far: the singleton, rebuilt by
// the next getInstance() after it is destroyed before every fetch of the
// player's data, and its first requests. Each sender makes the
// singleton first, so its reply handlers are registered when it reads replies.
#pragma once

#include "QX_Request.h"
#include "kite/base/Object.h"
#include "kite/base/Singleton.h"

class QX_ShopMgr : public kite::Object, public kite::Singleton<QX_ShopMgr> {
public:
    static bool isAlive() { return existing() != nullptr; }

    // The encounter shop (10710); false when it cannot be queued.
    static bool sendshop_encounter();
    static constexpr QX_RequestIds kEncounter{10710, 10711};
    // Today's buy counts (10701); false when it cannot be queued.
    static bool sendshop_buy_num();
    static constexpr QX_RequestIds kBuyNum{10701, 10702};
    // The box shop (12007); false when it cannot be queued.
    static bool sendbox_shop_info();
    static constexpr QX_RequestIds kBoxShopInfo{12007, 12008};
    // Opens `count` boxes of a box item: the waiting indicator (30 s), then
    // 12001 {u16 box item id, u8 count}; false when it cannot be queued.
    static bool sendbox_item(unsigned short boxItemId, unsigned char count);
    static constexpr QX_RequestIds kBoxItem{12001, 12002};
    static constexpr float kBoxWaitSeconds = 30.0f;

private:
    friend class kite::Singleton<QX_ShopMgr>;
    QX_ShopMgr() = default;
};
