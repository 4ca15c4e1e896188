// The shop manager: its tables (the attribute order, cut shops, missing
// files), the can-buy rules and the badge count, and its requests and replies
// as bytes through the loopback server.
#include <climits>
#include <cstdio>

#include "QX_MysterShopInfo.h"
#include "QX_ShopBoxTemplete.h"
#include "QX_ShopGoodsReward.h"
#include "ShopFixture.h"

namespace {

// Tests here fall into two kinds. Table tests read what the manager loaded from the fixture's
// files; reply tests call connect() first and push bytes through the server. The manager is a
// singleton, so a test that changes a file must destroy the instance for the next mgr() to load it
// again.
class ShopMgrTest : public ShopTest {
protected:
    // The path is relative to the fixture's root. A manager already built keeps what it read, so
    // removal shows only after destroyInstance() or an explicit reload. The result of std::remove
    // is dropped, so a mistyped path shows up only through the expectations that follow.
    void removeTable(const char* path) { std::remove((dirs_->root() + "/" + path).c_str()); }
    // Shop 6666's goods ids.
    std::vector<int> berryGoods() { return goodsOf(shop(6666)); }
    // Null when shop.xml was not loaded, since shop(6666) is then null too. The tests that
    // dereference the result all run with the full tables.
    static QX_MysterShopInfo* berry() { return dynamic_cast<QX_MysterShopInfo*>(shop(6666)); }
    // One berry entry on the wire: u16 shop id, u32 refresh seconds, u16 id count, then a u16 for
    // each id. {1, 2} makes 2 + 4 + 2 + 4 = 12 bytes. Reply 10730 carries one bare entry, 10711
    // puts a u16 entry count first, and 10721 a result byte and then that count.
    static void writeEntry(QX_MsgBuffer& b, unsigned int refresh, const std::vector<unsigned short>& ids) {
        b.writeU16(6666);
        b.writeU32(refresh);
        b.writeU16(static_cast<unsigned short>(ids.size()));
        for (unsigned short id : ids) b.writeU16(id);
    }
};

// ---- Tables

TEST_F(ShopMgrTest, GoodsAreReadInTheirAttributeOrder) {
    ASSERT_EQ(mgr()->getGoods()->count(), 9u);  // an element without attributes and another name are skipped
    QX_ShopGoodsItem* g = goods(1);
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(g->name, "精力药剂");
    EXPECT_EQ(g->description, "恢复精力");
    EXPECT_EQ(g->icon, "goods_1.png");
    EXPECT_EQ(g->getStar(), 3);
    // -1 is the value for no purchase limit, which is why goods 1 can still be bought in the later
    // tests however many units are asked for.
    EXPECT_EQ(g->getBuyNum(), -1);
    EXPECT_EQ(g->getCoinType(), 1);
    EXPECT_EQ(g->getPrice(), 50);
    EXPECT_EQ(g->getVipLimit(), 0);
    EXPECT_EQ(g->getRealBuyNum(), 0);
    ASSERT_EQ(g->getRewards()->count(), 1u);
    QX_ShopGoodsReward* r = g->firstReward();
    EXPECT_EQ(r->getRewardType(), 1);
    EXPECT_EQ(r->getRewardValue(), 21001u);
    EXPECT_EQ(r->getBuyNumOnce(), 1);
    EXPECT_EQ(r->getLevel(), 2);
    EXPECT_EQ(r->getRanking(), 3);
    // A reward's element name is not checked: goods 4's reward is a pet.
    EXPECT_EQ(goods(4)->firstReward()->getRewardType(), 0);
    // Goods without a reward are legal and stay buyable, so users of firstReward() have to expect
    // null.
    EXPECT_EQ(goods(5)->firstReward(), nullptr);

    // One attribute missing (Star): the others are read.
    QX_ShopGoodsItem* missing = goods(6);
    // A gap costs only the attribute that is absent: Star falls back to 0 and the four after it
    // still land in their own fields.
    EXPECT_EQ(missing->getStar(), 0);
    EXPECT_EQ(missing->getBuyNum(), 2);
    EXPECT_EQ(missing->getCoinType(), 2);
    EXPECT_EQ(missing->getPrice(), 15);
    EXPECT_EQ(missing->getVipLimit(), 1);

    // Price before MoneyType: Price is read, MoneyType and needVipLevel after it are not.
    QX_ShopGoodsItem* disorder = goods(8);
    EXPECT_EQ(disorder->getPrice(), 77);
    EXPECT_EQ(disorder->getCoinType(), 0);
    EXPECT_EQ(disorder->getVipLimit(), 0);

    // Out of range: GoodsID 65545, MoneyType 259, needVipLevel 255, RewardType 257 keep their low bits;
    // the ints saturate.
    QX_ShopGoodsItem* wide = goods(9);
    // Found under 9 because the id is kept in 16 bits: 65545 - 65536 = 9. In the same way 259 -
    // 256 = 3 for the coin type and 257 - 256 = 1 for the reward type.
    ASSERT_NE(wide, nullptr);
    EXPECT_EQ(wide->getCoinType(), 3);
    // The level is a signed byte, so 255 reads back as -1.
    EXPECT_EQ(wide->getVipLimit(), -1);
    EXPECT_EQ(wide->getBuyNum(), INT_MAX);
    EXPECT_EQ(wide->getPrice(), INT_MIN);
    EXPECT_EQ(wide->firstReward()->getRewardType(), 1);
    // The reward value is unsigned, so its largest value is 0xFFFFFFFF and not INT_MAX.
    EXPECT_EQ(wide->firstReward()->getRewardValue(), 0xFFFFFFFFu);
}

TEST_F(ShopMgrTest, AnUnknownGoodsIdCutsItsShopAndTheNextShopReadsWhole) {
    // Four shops from the table plus the berry shop, which the manager adds itself at index 4.
    ASSERT_EQ(mgr()->getShops()->count(), 5u);
    EXPECT_EQ(goodsOf(shop(1)), (std::vector<int>{1, 2, 4, 5}));
    EXPECT_EQ(shop(1)->name, "友好商店");
    // Shop 2's list ends at the unknown id, with only goods 2 taken before it. Reading picks up
    // again at the next shop element, so shop 3 below has all four of its goods.
    EXPECT_EQ(goodsOf(shop(2)), (std::vector<int>{2}));
    EXPECT_EQ(goodsOf(shop(3)), (std::vector<int>{1, 2, 3, 7}));
    // The berry shop comes last, empty.
    auto* last = dynamic_cast<QX_MysterShopInfo*>(mgr()->getShops()->objectAtIndex(4));
    ASSERT_NE(last, nullptr);
    EXPECT_EQ(last->getShopID(), 6666);
    EXPECT_EQ(last->name, "宝石商店");
    EXPECT_TRUE(berryGoods().empty());
    EXPECT_EQ(last->getRefreshsec(), 0u);
    // The shops share the catalogue's records.
    EXPECT_EQ(mgr()->getShopGoodsItemInShop(1, 2), mgr()->getShopGoodsItemInShop(3, 2));
    // Goods 5 is in the catalogue, yet the lookup goes through the shop's own list and gives null.
    // An unknown shop gives the same null, so a caller cannot tell the two apart.
    EXPECT_EQ(mgr()->getShopGoodsItemInShop(2, 5), nullptr);
    EXPECT_EQ(mgr()->getShopGoodsItemInShop(77, 1), nullptr);
}

TEST_F(ShopMgrTest, MissingTablesLeaveTheirPartEmpty) {
    removeTable("config/shop/goods.xml");
    // The tables are read when the instance is built, so the old one has to go before the missing
    // file can matter.
    QX_ShopMgr::destroyInstance();
    EXPECT_EQ(mgr()->getGoods()->count(), 0u);
    // The shops themselves survive. With an empty catalogue every goods id is unknown, so each
    // list is cut before its first entry.
    ASSERT_EQ(mgr()->getShops()->count(), 5u);
    for (int id : {1, 2, 3, 4, 6666}) EXPECT_TRUE(goodsOf(shop(static_cast<unsigned short>(id))).empty()) << id;

    // Puts the goods table back, so that the second half misses shop.xml alone.
    writeFixture("config/shop/goods.xml");
    removeTable("config/shop/shop.xml");
    QX_ShopMgr::destroyInstance();
    EXPECT_EQ(mgr()->getGoods()->count(), 9u);
    // Zero and not one: the berry shop is added only when the shop table was read.
    EXPECT_EQ(mgr()->getShops()->count(), 0u);
    EXPECT_EQ(shop(6666), nullptr);
    connect();
    // The berry reply arrives with no berry shop to take it; the handler has to drop it and leave
    // the connection working.
    ASSERT_TRUE(reply(10711, [](QX_MsgBuffer& b) {
        b.writeU16(1);
        writeEntry(b, 5, {1, 2});
    }));
    // An applied entry sets the limit of its goods to 1, so a limit still at -1 shows that the ids
    // were not applied.
    EXPECT_EQ(goods(1)->getBuyNum(), -1);  // nothing read
}

TEST_F(ShopMgrTest, ShowCardsAreReadOnceWhateverTheCalls) {
    EXPECT_EQ(mgr()->getShowCards(), (std::vector<unsigned short>{1001, 1002, 1003}));
    // The file is read again here, as the failing call below shows, but the list still holds three
    // ids afterwards and not six.
    EXPECT_TRUE(mgr()->initShowCard());
    EXPECT_EQ(mgr()->getShowCards(), (std::vector<unsigned short>{1001, 1002, 1003}));
    removeTable("config/ShowCard.xml");
    // A failed read must return false before touching the list, or the cards already loaded would
    // be lost.
    EXPECT_FALSE(mgr()->initShowCard());
    EXPECT_EQ(mgr()->getShowCards().size(), 3u);  // kept as they were
}

// ---- Can buy

TEST_F(ShopMgrTest, CanBuyByLimitAndVipLevel) {
    connect();
    // Goods 2 has a limit of 5, so this uses it up.
    goods(2)->setRealBuyNum(5);
    ASSERT_TRUE(vipLevel(2));
    struct Case {
        unsigned short shop, goods;
        // The two overloads apply different rules. The one taking a record tests the limit and the
        // VIP level; the one taking ids tests the limit and whether the shop lists the goods.
        bool byGoods, byShop;
    } cases[] = {
        {1, 1, true, true},    // unlimited, no VIP level needed
        {3, 3, false, true},   // VIP 3 at VIP 2: only the goods rule tests it
        {1, 2, false, false},  // 5 of 5
        {1, 5, true, true},    // 0 of 3, no reward
        {2, 5, true, false},   // not in shop 2
    };
    for (const Case& c : cases) {
        EXPECT_EQ(mgr()->shopGoodsCanBuy(goods(c.goods)), c.byGoods) << c.goods;
        EXPECT_EQ(mgr()->shopGoodsCanBuy(c.shop, c.goods), c.byShop) << c.shop << "/" << c.goods;
    }
    // Null counts as not buyable, so the result of a failed lookup can be passed straight in.
    EXPECT_FALSE(mgr()->shopGoodsCanBuy(nullptr));
    // The level test is inclusive: goods that need VIP 3 open at exactly 3.
    ASSERT_TRUE(vipLevel(3));
    EXPECT_TRUE(mgr()->shopGoodsCanBuy(goods(3)));
}

TEST_F(ShopMgrTest, BuyingChecksTheShopRuleOnlyAndKeepsThePurchase) {
    connect();
    ASSERT_TRUE(vipLevel(2));
    // Connecting has already sent requests, so the count is taken here to look only at frames sent
    // from now on.
    const size_t before = server.frameCount();
    mgr()->sendshop_buy(3, 3, 2, 1, 40);  // VIP 3 goods at VIP 2 still goes out
    std::vector<Bytes> sent = requestsFrom(before);
    ASSERT_EQ(sent.size(), 1u);
    // The length 0x000A counts the whole frame, itself included. After a zero byte come the id
    // 0x29D0 = 10704, shop 3, goods 3 and a single byte for the 2 units. The coin type and the
    // value 40 are not sent; the value stays in the kept purchase.
    EXPECT_EQ(sent[0], (Bytes{0x00, 0x0A, 0x00, 0x29, 0xD0, 0x00, 0x03, 0x00, 0x03, 0x02}));
    EXPECT_EQ(mgr()->getPurchase().goods, 3);
    EXPECT_EQ(mgr()->getPurchase().value, 40);
    // The waiting box goes up with the request and stays until the reply takes it down.
    EXPECT_NE(dynamic_cast<QX_MessageBox3*>(scene()->childByTag(QX_Message::kPopupTag)), nullptr);

    goods(2)->setRealBuyNum(5);
    // Cleared first so that the text read next can only come from the refused call.
    clearBoxes();
    mgr()->sendshop_buy(1, 2, 1, 2, 1000);
    EXPECT_EQ(toastText(), "购买次数已达到上限.");
    // Two frames are asked for and one is found, the first purchase, so the refused call sent
    // nothing.
    EXPECT_EQ(requestsFrom(before, 2).size(), 1u);
    EXPECT_EQ(mgr()->getPurchase().goods, 3);  // the kept purchase is the earlier one
}

TEST_F(ShopMgrTest, TheBadgeCountsTheGiftShopsBuyableGoods) {
    connect();
    // Row 4 names shop 3: goods 1, 2 and 7 at VIP 0 (goods 3 needs VIP 3).
    EXPECT_EQ(mgr()->getShopCanBuyCount(4), 3);
    ASSERT_TRUE(vipLevel(3));
    // The badge follows the rule that tests the VIP level: goods 3 joins 1, 2 and 7 at VIP 3.
    // Using up goods 2 then takes the count from 4 back to 3.
    EXPECT_EQ(mgr()->getShopCanBuyCount(4), 4);
    goods(2)->setRealBuyNum(5);
    EXPECT_EQ(mgr()->getShopCanBuyCount(4), 3);
    EXPECT_EQ(mgr()->getShopCanBuyCount(6), 0);   // shop 99 does not exist
    EXPECT_EQ(mgr()->getShopCanBuyCount(60), 0);  // no such row
}

// ---- Requests and replies

TEST_F(ShopMgrTest, FirstRequestsAsBytes) {
    connect();
    std::vector<Bytes> sent = requestsFrom(0);
    ASSERT_FALSE(sent.empty());
    // A request without a body is five bytes: the length, a zero byte and the id. 0x29CD is 10701,
    // the first request to leave after connecting.
    EXPECT_EQ(sent[0], (Bytes{0x00, 0x05, 0x00, 0x29, 0xCD}));
    const size_t before = server.frameCount();
    QX_ShopMgr::sendshop_encounter();
    QX_ShopMgr::sendbox_shop_info();
    QX_ShopMgr::sendshop_refresh();
    QX_ShopMgr::sendbox_shop(7, -1);
    QX_ShopMgr::sendbox_get_spirit_equip_count();
    sent = requestsFrom(before, 5);
    ASSERT_EQ(sent.size(), 5u);
    // 0x29D6 is 10710. As with buying (10704 and 10705), the reply's id is one higher: 10711 for
    // this one, 12008 for 12007, 10721 for 10720 and 12012 for 12011.
    EXPECT_EQ(sent[0], (Bytes{0x00, 0x05, 0x00, 0x29, 0xD6}));
    EXPECT_EQ(sent[1], (Bytes{0x00, 0x05, 0x00, 0x2E, 0xE7}));
    // The refresh names its shop: 0x1A0A is 6666, which brings the length to 7.
    EXPECT_EQ(sent[2], (Bytes{0x00, 0x07, 0x00, 0x29, 0xE0, 0x1A, 0x0A}));
    // The first argument goes out as a u32 and the second as one byte, so -1 becomes 0xFF: 5 + 4 +
    // 1 = 10 bytes.
    EXPECT_EQ(sent[3], (Bytes{0x00, 0x0A, 0x00, 0x2E, 0xE3, 0x00, 0x00, 0x00, 0x07, 0xFF}));
    EXPECT_EQ(sent[4], (Bytes{0x00, 0x05, 0x00, 0x2E, 0xEB}));
}

TEST_F(ShopMgrTest, BoxOpeningGoesOutBehindTheInvisibleBlocker) {
    connect();
    const size_t before = server.frameCount();
    ASSERT_TRUE(QX_ShopMgr::sendbox_item(22000, 3));
    std::vector<Bytes> sent = requestsFrom(before);
    ASSERT_EQ(sent.size(), 1u);
    // 0x2EE1 is 12001. The item id takes two bytes, 0x55F0 = 22000, and the count one.
    EXPECT_EQ(sent[0], (Bytes{0x00, 0x08, 0x00, 0x2E, 0xE1, 0x55, 0xF0, 0x03}));
    auto* box = dynamic_cast<QX_MessageBox3*>(scene()->childByTag(QX_Message::kPopupTag));
    ASSERT_NE(box, nullptr);
    for (kite::Node* child : box->children()) EXPECT_FALSE(child->isVisible());  // no indicator picture
}

TEST_F(ShopMgrTest, ASuccessfulPurchaseAddsOneWhateverTheCount) {
    connect();
    mgr()->sendshop_buy(1, 1, 30, 1, 1500);
    // The reply is only a result byte. What was bought comes from the purchase kept by
    // sendshop_buy, so that must stay in place until this arrives.
    ASSERT_TRUE(reply(10705, [](QX_MsgBuffer& b) { b.writeU8(1); }));
    // The count goes up by one for the purchase, not by the 30 units asked for.
    EXPECT_EQ(goods(1)->getRealBuyNum(), 1);
    EXPECT_EQ(toastText(), "购买成功");
    EXPECT_EQ(scene()->childByTag(QX_Message::kPopupTag), nullptr);  // the indicator is down
    // Zeros mean that no purchase is waiting for an answer.
    EXPECT_EQ(mgr()->getPurchase().shop, 0);
    EXPECT_EQ(mgr()->getPurchase().goods, 0);
    // Goods 1's reward is item 21001 of type 38, bought with gems.
    EXPECT_EQ(argsOf("buyItem"), (std::vector<std::string>{"21001,38,30,1500,宝石,商店(1)购买"}));

    struct Money {
        unsigned char type;
        const char* name;
    } moneys[] = {{1, "宝石"}, {2, "金币"}, {3, "浆果"}, {4, "未知"}, {0, "未知"}};
    // Only 1 to 3 have a currency name; all other values tried, 0 included, get the fallback. The
    // names are C strings, so their text is compared and not their addresses.
    for (const Money& m : moneys) EXPECT_STREQ(QX_ShopMgr::currencyName(m.type), m.name);
}

TEST_F(ShopMgrTest, ARefusedPurchaseShowsItsTextAndKeepsTheCounts) {
    connect();
    struct Case {
        unsigned char result;
        const char* text;
    } cases[] = {{0, "未知错误"},         {2, "宝石不足"},        {3, "金币不足"},
                 {4, "浆果不足"},         {5, "积分不足"},        {6, "其他货币不足"},
                 {7, "VIP等级不足"},      {8, "购买次数超过上限"}, {9, "你不拥有此商店, 不能购买"},
                 {200, "未知错误"}};
    // Each turn needs its own request because the reply clears the kept purchase. Goods 2 allows 5
    // purchases and there are ten turns, so a refusal that raised the count would also block the
    // later ones.
    for (const Case& c : cases) {
        mgr()->sendshop_buy(1, 2, 1, 2, 1000);
        ASSERT_TRUE(reply(10705, [&](QX_MsgBuffer& b) { b.writeU8(c.result); }));
        EXPECT_EQ(toastText(), c.text) << int(c.result);
        EXPECT_EQ(goods(2)->getRealBuyNum(), 0) << int(c.result);
        EXPECT_EQ(mgr()->getPurchase().goods, 0) << int(c.result);
    }
    // The buyItem record is made for successful purchases only.
    EXPECT_TRUE(argsOf("buyItem").empty());
}

TEST_F(ShopMgrTest, PurchaseCountsApplyPerShopAndACutReplyKeepsTheWholeTriples) {
    connect();
    ASSERT_TRUE(reply(10702, [](QX_MsgBuffer& b) {
        // Announces four triples of shop, goods and count, while eleven numbers follow: three
        // whole triples and two numbers of the fourth.
        b.writeU16(4);
        for (unsigned short v : {1, 2, 4, /**/ 2, 5, 3, /* goods 5 is not in shop 2 */ 3, 7, 9, /**/ 1, 4}) b.writeU16(v);
    }));
    EXPECT_EQ(goods(2)->getRealBuyNum(), 4);
    EXPECT_EQ(mgr()->getShopGoodsItemInShop(3, 2)->getRealBuyNum(), 4);  // one record in both shops
    // The triple 2, 5, 3 is dropped because the record is looked up through shop 2. Goods 5 itself
    // exists and is listed in shop 1.
    EXPECT_EQ(goods(5)->getRealBuyNum(), 0);
    EXPECT_EQ(goods(7)->getRealBuyNum(), 9);
    EXPECT_EQ(goods(4)->getRealBuyNum(), 0);  // the cut triple
}

TEST_F(ShopMgrTest, BerryGoodsComeFromEachEntryTheLastStanding) {
    connect();
    // A count other than 0, so that the reset made by the berry entry can be seen.
    goods(2)->setRealBuyNum(3);
    ASSERT_TRUE(reply(10711, [](QX_MsgBuffer& b) {
        b.writeU16(1);
        writeEntry(b, 1000, {1, 2, 3, 4, 5, 6, 7});  // seven: logged, kept
    }));
    EXPECT_EQ(berryGoods(), (std::vector<int>{1, 2, 3, 4, 5, 6, 7}));
    EXPECT_EQ(berry()->getRefreshsec(), 1000u);
    // The catalogue's records take limit 1 and count 0, in every shop that lists them.
    EXPECT_EQ(mgr()->getShopGoodsItemInShop(1, 2)->getBuyNum(), 1);
    EXPECT_EQ(mgr()->getShopGoodsItemInShop(1, 2)->getRealBuyNum(), 0);
    EXPECT_EQ(mgr()->getShopGoodsItemInShop(6666, 3), goods(3));

    ASSERT_TRUE(reply(10711, [](QX_MsgBuffer& b) {
        b.writeU16(2);
        writeEntry(b, 1, {1, 2, 3, 4, 5, 6, 7, 8});
        writeEntry(b, 2, {7, 404, 2});  // an unknown id is left out
    }));
    // Both entries name shop 6666 and each replaces the whole list, so nothing of the first
    // remains. The ids keep the order in which they were sent.
    EXPECT_EQ(berryGoods(), (std::vector<int>{7, 2}));
    EXPECT_EQ(berry()->getRefreshsec(), 2u);
    EXPECT_EQ(mgr()->getShopGoodsItemInShop(6666, 3), nullptr);

    ASSERT_TRUE(reply(10730, [](QX_MsgBuffer& b) { writeEntry(b, 3, {4, 5}); }));
    EXPECT_EQ(berryGoods(), (std::vector<int>{4, 5}));
    EXPECT_EQ(berry()->getRefreshsec(), 3u);

    // A cut entry keeps the ids read whole.
    ASSERT_TRUE(reply(10730, [](QX_MsgBuffer& b) {
        // Written by hand because writeEntry cannot produce a count that disagrees with its ids:
        // three are announced, but only id 1 and half of the next arrive.
        b.writeU16(6666);
        b.writeU32(4);
        b.writeU16(3);
        b.writeU16(1);
        b.writeU8(0);
    }));
    EXPECT_EQ(berryGoods(), (std::vector<int>{1}));
}

TEST_F(ShopMgrTest, RefreshRepliesReplaceOnlyOnSuccess) {
    connect();
    // Gives the shop a known list, so that a refused refresh has something to leave alone.
    ASSERT_TRUE(reply(10730, [](QX_MsgBuffer& b) { writeEntry(b, 3, {4, 5}); }));
    struct Case {
        unsigned char result;
        const char* toast;
        std::vector<int> goods;
    } cases[] = {{2, "宝石不足", {4, 5}}, {3, "未知错误", {4, 5}}, {1, "-", {1, 7}}};
    // The success comes last because it replaces the list that both refusals must leave as it was.
    // The "-" is what toastText() gives when no toast is up.
    for (const Case& c : cases) {
        clearBoxes();
        ASSERT_TRUE(reply(10721, [&](QX_MsgBuffer& b) {
            // A refusal carries the same full entry as a success, so the result byte alone decides
            // whether it is applied.
            b.writeU8(c.result);
            b.writeU16(1);
            writeEntry(b, 9, {1, 7});
        }));
        EXPECT_EQ(toastText(), c.toast) << int(c.result);
        EXPECT_EQ(berryGoods(), c.goods) << int(c.result);
    }
}

TEST_F(ShopMgrTest, BoxRecordsAndTheSpiritCounts) {
    connect();
    // Without boxes, 12012 reads nothing.
    ASSERT_TRUE(reply(12012, [](QX_MsgBuffer& b) {
        for (unsigned int v : {1, 2, 3, 4, 5, 6}) b.writeU32(v);
    }));
    EXPECT_EQ(mgr()->getFirstBox(), nullptr);
    ASSERT_TRUE(reply(12008, [](QX_MsgBuffer& b) {
        // Each box takes 19 bytes: u16 id, u32 price for one, u32 price for ten, u8 activity flag,
        // u32 discount and u32 end time. One more u32, the pet critic time, follows the whole
        // list.
        b.writeU16(2);
        b.writeU16(1);
        b.writeU32(280);
        b.writeU32(2520);
        b.writeU8(2);
        b.writeU32(90);
        b.writeU32(1800000000);
        b.writeU16(2);
        b.writeU32(0xFFFFFFFF);
        b.writeU32(1);
        b.writeU8(0);
        b.writeU32(0);
        b.writeU32(0);
        b.writeU32(1700000000);
    }));
    ASSERT_EQ(mgr()->getBoxes()->count(), 2u);
    QX_ShopBoxTemplete* first = mgr()->getFirstBox();
    EXPECT_EQ(first->getID(), 1);
    EXPECT_EQ(first->getCost1(), 280);
    EXPECT_EQ(first->getCost10(), 2520);
    EXPECT_TRUE(first->getisOpenActivity());  // any byte but 0
    EXPECT_EQ(first->getDiscount(), 90);
    EXPECT_EQ(first->getEndtime(), 1800000000);
    auto* second = static_cast<QX_ShopBoxTemplete*>(mgr()->getBoxes()->objectAtIndex(1));
    EXPECT_FALSE(second->getisOpenActivity());
    EXPECT_EQ(second->getCost1(), INT_MAX);  // a u32 above INT_MAX reads INT_MAX
    EXPECT_EQ(mgr()->getPetCriticTime(), 1700000000u);

    ASSERT_TRUE(reply(12012, [](QX_MsgBuffer& b) {
        // The numbers are not grouped as triples. The call times of all boxes come first (10 and
        // 0), then an item and count pair for each box (22000 and 3, then 0 and 0). Boxes are
        // matched by position, which is why 12008 has to come before.
        for (unsigned int v : {10, 0, 22000, 3, 0, 0}) b.writeU32(v);
    }));
    EXPECT_EQ(first->getNeedCallTimes(), 10);
    EXPECT_EQ(first->getItemID(), 22000);
    EXPECT_EQ(first->getItemCount(), 3);
    EXPECT_EQ(second->getItemID(), 0);

    // A cut list keeps the boxes read whole.
    ASSERT_TRUE(reply(12008, [](QX_MsgBuffer& b) {
        // Three boxes are announced: box 5 is complete and box 6 stops after its id. The new list
        // replaces the earlier two boxes, so the count drops to 1.
        b.writeU16(3);
        b.writeU16(5);
        for (int i = 0; i < 2; ++i) b.writeU32(7);
        b.writeU8(1);
        for (int i = 0; i < 2; ++i) b.writeU32(7);
        b.writeU16(6);
    }));
    ASSERT_EQ(mgr()->getBoxes()->count(), 1u);
    EXPECT_EQ(mgr()->getFirstBox()->getID(), 5);
}

}  // namespace
