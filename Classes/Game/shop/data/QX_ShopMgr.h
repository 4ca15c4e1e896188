// Folder shop/data: the shops' and purchases' data and managers.
//
// The shop manager: the goods catalogue (config/shop/goods.xml), the shops
// that list its goods (config/shop/shop.xml, then the berry shop 6666 whose
// goods the server chooses), the showcase cards (config/ShowCard.xml), the
// player's purchase counts, the purchase in flight and the toy shop's boxes.
//
// Made on first use (the loading scene's first requests): the registration of
// 10705, 10702, 12008, 10721, 10711, 10730 and 12012 starts before the tables
// are read, so the manager reads each reply before any window that registers
// later redraws on it.
//
// Tables: an element's attributes are read in their fixed order (an attribute
// out of order, and every name after it, reads nothing); a number keeps its
// field's width: an 8- or 16-bit field (MoneyType, RewardType, needVipLevel,
// GoodsID) keeps the low bits of the value, an int field saturates. A goods id
// of shop.xml missing from the catalogue ends that shop's list there.
//
// Lookups answer the first match of the tables' order (the first shop of an
// id, the first goods of an id in it), through indexes kept with the lists, so
// a purchase-count reply of thousands of triples costs one step a triple.
//
// Replies read what they hold whole: a cut reply applies the entries before
// the cut; no list is sized by a count of the wire.
//
// Kept as the server expects them: one purchase in flight (a second buy before
// the reply overwrites it; the 15 s waiting indicator swallows touches till
// then); a purchase adds 1 to the bought count whatever the count bought; the
// berry-shop replies set the catalogue records they list to limit 1 and count
// 0, which shows in every shop that lists those goods.
#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "QX_ReplyRegistration.h"
#include "QX_Request.h"
#include "kite/base/Object.h"
#include "kite/base/ObjectArray.h"
#include "kite/base/Singleton.h"

class QX_MsgBuffer;
class QX_MysterShopInfo;
class QX_ShopBoxTemplete;
class QX_ShopGoodsItem;
class QX_ShopInfo;
class SocketResponse;

class QX_ShopMgr : public kite::Object, public kite::Singleton<QX_ShopMgr> {
public:
    static bool isAlive() { return existing() != nullptr; }

    // ---- Requests (each makes the manager first)
    // The berry shop's goods (10710).
    static bool sendshop_encounter();
    static constexpr QX_RequestIds kEncounter{10710, 10711};
    // Today's purchase counts (10701).
    static bool sendshop_buy_num();
    static constexpr QX_RequestIds kBuyNum{10701, 10702};
    // The box shop (12007).
    static bool sendbox_shop_info();
    static constexpr QX_RequestIds kBoxShopInfo{12007, 12008};
    // Opens `count` boxes of a box item behind the invisible touch blocker
    // (30 s), 12001 {u16 box item id, u8 count}; the backpack reads the reply.
    static bool sendbox_item(unsigned short boxItemId, unsigned char count);
    static constexpr QX_RequestIds kBoxItem{12001, 12002};
    static constexpr float kBoxWaitSeconds = 30.0f;
    // A new set of berry goods for gems (10720 {u16 6666}).
    static bool sendshop_refresh();
    static constexpr QX_RequestIds kRefresh{10720, 10721};
    // A draw of the toy shop (12003 {u32 box, i8 kind}; the toy shop reads 12004).
    static bool sendbox_shop(int boxId, signed char kind);
    static constexpr QX_RequestIds kBoxShop{12003, 12004};
    // The spirit equipment counts (12011).
    static bool sendbox_get_spirit_equip_count();
    static constexpr QX_RequestIds kSpiritEquipCount{12011, 12012};
    // Buys `count` units (10704 {u16 shop, u16 goods, u8 count}) when the goods
    // may still be bought in that shop, behind the waiting indicator (15 s), and
    // keeps the purchase for its reply; else the toast "购买次数已达到上限.".
    // `value` (the total price) is reported to analytics with the purchase.
    void sendshop_buy(unsigned short shop, unsigned short goods, unsigned char count, unsigned char moneyType,
                      long long value);
    static constexpr QX_RequestIds kBuy{10704, 10705};
    static constexpr float kBuyWaitSeconds = 15.0f;
    // The push of a new berry-shop set.
    static constexpr unsigned short kBerryPush = 10730;

    // ---- Lookups
    QX_ShopInfo* getShopInfoByID(unsigned short shop) const;
    // Null, logged, when the catalogue has no such goods.
    QX_ShopGoodsItem* getShopGoodsItemByID(unsigned short goods) const;
    // Null, logged, when the shop or the goods in it is absent.
    QX_ShopGoodsItem* getShopGoodsItemInShop(unsigned short shop, unsigned short goods) const;
    void updateShopGoodsRealNum(unsigned short shop, unsigned short goods, int n);
    void autoAddShopGoodsRealNum(unsigned short shop, unsigned short goods);
    // The VIP level suffices and the limit is not reached (-1: none).
    bool shopGoodsCanBuy(const QX_ShopGoodsItem* goods) const;
    // The limit only (no VIP test), for the goods in that shop; false when absent.
    bool shopGoodsCanBuy(unsigned short shop, unsigned short goods) const;
    // The goods of the shop named by row `row` of "shop_ID.xml" (column
    // "shopid") that may still be bought; 0 when that shop does not exist.
    int getShopCanBuyCount(int row) const;

    kite::ObjectArray* getGoods() const { return goods_.get(); }
    kite::ObjectArray* getShops() const { return shops_.get(); }
    kite::ObjectArray* getBoxes() const { return boxes_.get(); }
    QX_ShopBoxTemplete* getFirstBox() const;
    virtual unsigned int getPetCriticTime() const { return petCriticTime_; }
    virtual void setPetCriticTime(unsigned int time) { petCriticTime_ = time; }
    const std::vector<unsigned short>& getShowCards() const { return showCards_; }

    // The purchase in flight (shop and goods 0 once its reply was handled).
    struct Purchase {
        unsigned short shop = 0;
        unsigned short goods = 0;
        unsigned char count = 0;
        unsigned char moneyType = 0;
        long long value = 0;
    };
    const Purchase& getPurchase() const { return purchase_; }

    // ---- Tables (read at creation; public for the tests)
    bool initShopGoods();
    bool initShopData();
    bool initShowCard();
    static constexpr const char* kGoodsFile = "config/shop/goods.xml";
    static constexpr const char* kShopFile = "config/shop/shop.xml";
    static constexpr const char* kShowCardFile = "config/ShowCard.xml";
    static constexpr const char* kShopRowsFile = "shop_ID.xml";
    // Appends a catalogue record, or a shop listing catalogue records, indexed
    // as the tables' own (the first of an id is the one found).
    void addGoods(QX_ShopGoodsItem* goods);
    void addShop(QX_ShopInfo* shop);

    void onMsgRecv(kite::Object* client, SocketResponse* response);
    const QX_ReplyRegistration& replies() const { return replies_; }

    // The analytics currency name of a money type.
    static const char* currencyName(unsigned char moneyType);
    // The toast of a refused purchase.
    static const char* buyResultText(unsigned char result);

private:
    friend class kite::Singleton<QX_ShopMgr>;
    QX_ShopMgr();
    ~QX_ShopMgr() override;

    void recvshop_buy_num(QX_MsgBuffer* b);
    void recvshop_buy(QX_MsgBuffer* b);
    // n entries (or one without a count) of the berry shop's goods.
    void readBerryEntries(QX_MsgBuffer* b, bool counted, bool checkEight);
    void recvshop_refresh(QX_MsgBuffer* b);
    void recvbox_shop_info(QX_MsgBuffer* b);
    void recvbox_spirit_equip_count(QX_MsgBuffer* b);

    QX_MysterShopInfo* berryShop() const;
    static unsigned long long goodsKey(int shop, unsigned short goods) {
        return (static_cast<unsigned long long>(static_cast<unsigned int>(shop)) << 16) | goods;
    }
    void indexShopGoods(QX_ShopInfo* shop);
    void unindexShopGoods(QX_ShopInfo* shop);

    Purchase purchase_;
    kite::RefPtr<kite::ObjectArray> boxes_;
    kite::RefPtr<kite::ObjectArray> goods_;
    kite::RefPtr<kite::ObjectArray> shops_;
    unsigned int petCriticTime_ = 0;
    std::vector<unsigned short> showCards_;

    // First matches into the lists above (which retain every record named here).
    std::unordered_map<unsigned short, QX_ShopGoodsItem*> goodsById_;
    std::unordered_map<int, QX_ShopInfo*> shopById_;
    std::unordered_map<unsigned long long, QX_ShopGoodsItem*> goodsInShop_;

    QX_ReplyRegistration replies_{this, &QX_ShopMgr::onMsgRecv, {10705, 10702, 12008, 10721, 10711, 10730, 12012}};
};
