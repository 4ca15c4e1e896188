// The recharge page (rows from the pay templates, the first-pay gift, the
// marks, the buy handed to the SDK with nothing counted before the server's
// push), the friendly and gift pages, the VIP daily gift and the gift
// shop's entrance, with the replies from the loopback server.
#include <functional>
#include <string>
#include <vector>

#include "QX_AppHooks.h"
#include "QX_FirstPayTemplete.h"
#include "QX_FunctionMgr.h"
#include "QX_GVMgr.h"
#include "QX_InCharge.h"
#include "QX_IngotsShopEntry.h"
#include "QX_IngotsShopInterface.h"
#include "QX_LayerRewardMore.h"
#include "QX_LayerShopMain.h"
#include "QX_MailReward.h"
#include "QX_NodeVipDailyReward.h"
#include "QX_PayShopInterface.h"
#include "QX_PayTemplete.h"
#include "QX_ShopIngots.h"
#include "QX_ShopPay.h"
#include "QX_ShopPoints.h"
#include "QX_ShopSubItem.h"
#include "ShopFixture.h"
#include "kite/testing/UiTestDriver.h"
#include "kite/ui/MenuItem.h"
#include "kite/ui/TableViewCell.h"

namespace {

// Drives the shop pages against a loopback server and reads back what they show. A test fills the
// role data through payList or pushes server messages with reply(), which runs frames until they
// are delivered, and then compares the page's nodes, mostly as short strings made by rowText and
// textOf. The role data, the function manager's interfaces and the shop manager's goods are shared
// between a page and the test, so the data has to be in place before a page is made or told to
// rebuild.
struct Pay {
    int id;
    int gold;
    int price;
    int extra;
};

// The node of a layout member under a root (depth first), or null.
kite::Node* member(kite::Node* root, const std::string& name) {
    // Accepting null lets lookups be nested without a check at each level. A root that carries the
    // name itself is returned before its children are searched.
    if (root == nullptr) return nullptr;
    if (root->layoutMember() == name) return root;
    for (kite::Node* child : root->children())
        if (kite::Node* found = member(child, name)) return found;
    return nullptr;
}

std::string textOf(kite::Node* root, const char* name) {
    auto* label = dynamic_cast<kite::TtfLabel*>(member(root, name));
    return label ? label->string() : "<none>";
}

bool shown(kite::Node* root, const char* name) {
    // A missing node counts as not shown, the same as a hidden one.
    kite::Node* n = member(root, name);
    return n != nullptr && n->isVisible();
}

// A row as the player sees it: "<tag> <gold> <price> <mark>".
std::string rowText(kite::Node* row) {
    // The buy button's tag carries the pay id, which is how the expected strings tell the rows
    // apart; -1 stands for a row without the button.
    kite::Node* buy = member(row, "buyButton");
    return std::to_string(buy ? buy->tag() : -1) + " " + textOf(row, "gold") + " " + textOf(row, "price") + " " +
           (shown(row, "firstPay") ? "mark" : "-");
}

class PayShopTest : public ShopTest {
protected:
    void SetUp() override {
        // The base comes first because it makes the directories writeFixture writes to. The
        // functions table is then written before the manager is first asked for, and the link is
        // opened last.
        ShopTest::SetUp();
        writeFixture("config/functions.xml");
        QX_FunctionMgr::getInstance();
        connect();
        NSDataExchange::g_bInCharge = false;
    }
    void TearDown() override {
        // The flag is global and a buy leaves it set, so it is cleared here as well as in SetUp.
        NSDataExchange::g_bInCharge = false;
        ShopTest::TearDown();
    }

    // Writes the role data directly, without a server message, so a page that is already open does
    // not hear of it. Both lists are emptied first, which lets a test call this again without
    // piling up templates.
    static void payList(const std::vector<Pay>& pays, int rewards, int goldPaid, unsigned int mask) {
        QX_RoleData* role = QX_RoleData::getInstance();
        role->setGoldPay(goldPaid);
        role->setPayInfoId(mask);
        role->getPayTempleteArray()->removeAllObjects();
        role->getFirstPayArray()->removeAllObjects();
        for (const Pay& p : pays) {
            // adopt takes over the reference that new created, so nothing leaks when t goes out of
            // scope; after that the template lives on through the array alone.
            kite::RefPtr<QX_PayTemplete> t = kite::RefPtr<QX_PayTemplete>::adopt(new QX_PayTemplete());
            t->setID(p.id);
            t->setGold(p.gold);
            t->setPrice(p.price);
            t->setExtreward(p.extra);
            role->getPayTempleteArray()->addObject(t.get());
        }
        for (int k = 0; k < rewards; ++k) {
            kite::RefPtr<QX_FirstPayTemplete> r = kite::RefPtr<QX_FirstPayTemplete>::adopt(new QX_FirstPayTemplete());
            r->setID(21001);
            // The rewards share one id and differ by amount, 1 up to the number asked for.
            r->setNum(k + 1);
            r->setType(1);
            role->getFirstPayArray()->addObject(r.get());
        }
    }
    // The five templates of the row cases (ids by list order).
    static void standardList(int goldPaid, unsigned int mask) {
        // Each entry is id, gold, price and extra gold. Two of them have no extra, and 2033 stands
        // before 2002, so sorting by id would give a different order from list order.
        payList({{2001, 60, 10, 0}, {2005, 300, 30, 30}, {3000, 600, 60, 60}, {2033, 980, 98, 100}, {2002, 120, 6, 0}},
                 5, goldPaid, mask);
    }
    bool multiplier(unsigned char mul) {
        // The order of the && matters: the interface is read only after the reply has been
        // delivered, so true means that the value was stored.
        return reply(11965, [&](QX_MsgBuffer& b) { b.writeU8(mul); }) &&
               QX_PayShopInterface::current()->getDayPayMul() == mul;
    }
    QX_ShopPay* payPage() {
        QX_ShopPay* page = QX_ShopPay::create();
        // A failed create is passed on as null for the caller's ASSERT_NE, and never reaches
        // addChild.
        if (page != nullptr) scene()->addChild(page);
        return page;
    }
    static std::vector<std::string> rows(QX_ShopPay* page) {
        std::vector<std::string> out;
        for (const auto& row : page->getRows()) out.push_back(rowText(row.get()));
        return out;
    }
    // 11014 {u8 drawn; items; pets}.
    bool dailyGift(unsigned char drawn, const std::vector<std::pair<unsigned short, unsigned int>>& items) {
        return reply(11014, [&](QX_MsgBuffer& b) {
            // The two counts are 16 bits wide, and an item is a 16-bit id with a 32-bit amount.
            // Two items thus make 1 + 2 + 2 * 6 + 2 = 17 bytes, where the last two are the empty
            // pet list.
            b.writeU8(drawn);
            b.writeU16(static_cast<unsigned short>(items.size()));
            for (const auto& i : items) {
                b.writeU16(i.first);
                b.writeU32(i.second);
            }
            b.writeU16(0);
        });
    }
    static void pressMenu(kite::Node* item) {
        auto* menuItem = dynamic_cast<kite::MenuItem*>(item);
        // ASSERT_NE leaves only this helper, so the driver never gets null, but the calling test
        // records the failure and goes on.
        ASSERT_NE(menuItem, nullptr);
        kite::UiTestDriver::pressMenuItem(menuItem);
    }
};

// ---- Rows

TEST_F(PayShopTest, RowsFollowTheMaskTheExtrasAndTheMultiplier) {
    // Positions count from 1: 16 is 1 << 4, so its set bit is at position 5. Position 32 is the
    // sign bit and must come out as 1, not -1.
    EXPECT_EQ(QX_ShopPay::get_int32_pos_bit(16, 5), 1);
    EXPECT_EQ(QX_ShopPay::get_int32_pos_bit(-1, 32), 1);
    // Every bit of -1 is set, so a 0 here can only come from the position being refused as outside
    // 1 to 32.
    for (int n : {0, 33, -1}) EXPECT_EQ(QX_ShopPay::get_int32_pos_bit(-1, n), 0) << n;

    standardList(0, 1u << 4);  // 2005 paid (bit 4); 3000 and 2033 have no bit
    ASSERT_TRUE(multiplier(2));
    QX_ShopPay* page = payPage();
    ASSERT_NE(page, nullptr);
    // Unpaid extras on top in list order; with a multiplier every unpaid row is marked.
    EXPECT_EQ(rows(page), (std::vector<std::string>{"3000 660宝石 60.00 mark", "2033 1080宝石 98.00 mark",
                                                     "2001 60宝石 10.00 mark", "2005 300宝石 30.00 -",
                                                     "2002 120宝石 6.00 mark"}));
    // y grows upwards, so a falling y proves that getRows() runs from the top of the page down.
    for (size_t i = 1; i < page->getRows().size(); ++i)
        EXPECT_GT(page->getRows()[i - 1]->position().y, page->getRows()[i]->position().y) << i;
    // The gift row on top, four of the five rewards in its places.
    ASSERT_NE(page->getGiftRow(), nullptr);
    EXPECT_GT(page->getGiftRow()->position().y, page->getRows()[0]->position().y);
    // The detail button's tag is the reward's index, the value onDetailClicked has to check
    // against the list.
    for (int k = 0; k < 4; ++k) {
        kite::Node* place = member(page->getGiftRow(), "bonus_node" + std::to_string(k));
        ASSERT_NE(place, nullptr) << k;
        EXPECT_EQ(place->children().size(), 1u) << k;
        EXPECT_EQ(member(page->getGiftRow(), "detail_btn_" + std::to_string(k))->tag(), k);
    }

    // Multiplier 0: every mark hidden, the gold still with the extra; paid: no gift row.
    ASSERT_TRUE(multiplier(0));
    QX_RoleData::getInstance()->setGoldPay(600);
    // setGoldPay only changes the record, so the page has to be told to rebuild. The mask is
    // untouched, which is why 2005 still counts as paid.
    page->onResetWnd();
    EXPECT_EQ(page->getGiftRow(), nullptr);
    EXPECT_EQ(rows(page), (std::vector<std::string>{"3000 660宝石 60.00 -", "2033 1080宝石 98.00 -",
                                                     "2001 60宝石 10.00 -", "2005 300宝石 30.00 -",
                                                     "2002 120宝石 6.00 -"}));
}

// ---- Buy

TEST_F(PayShopTest, ABuyCountsNothingUntilTheServerPushes) {
    standardList(0, 0);
    ASSERT_TRUE(multiplier(1));
    QX_ShopPay* page = payPage();
    ASSERT_NE(page, nullptr);
    // Kept as text, so the comparison after the cancel covers order, gold, price and mark of all
    // rows at once.
    const std::vector<std::string> before = rows(page);
    // With an empty mask 2005 is unpaid: 300 + 30 = 330, and it leads because it is the first
    // entry with an extra.
    EXPECT_EQ(before[0], "2005 330宝石 30.00 mark");

    pressMenu(member(page->getRows()[0].get(), "buyButton"));
    EXPECT_EQ(QX_RoleData::getInstance()->getCurPayID(), 2005u);
    EXPECT_TRUE(NSDataExchange::g_bInCharge);
    const std::vector<std::string> pays = qxtest::javaCallArgs(*java_, QX_GVMgr::sdkClassPath(), "pay");
    ASSERT_EQ(pays.size(), 1u);
    // Server id and uid are read from the hooks instead of being written out, so the check follows
    // whatever they report in the test run.
    EXPECT_EQ(pays[0], "30," + std::to_string(QX_AppHooks::serverFacts().id) + "," +
                           std::to_string(QX_AppHooks::roleFacts().uid) + ",1");
    // The SDK's failure and cancel, and frames, change no row.
    QX_GVMgr::getInstance()->onBuyCancle();
    step();
    EXPECT_EQ(rows(page), before);
    // The cancel does not clear the flag, so it is still set when this test ends.
    EXPECT_TRUE(NSDataExchange::g_bInCharge);

    // The server's push with bit 4 (id 2005): the row rebuilt without its mark.
    ASSERT_TRUE(reply(10131, [](QX_MsgBuffer& b) { b.writeU32(1u << 4); }));
    // 2005 has left the top group, so 3000 moves up to first. 2033 and 2001 follow, which puts
    // 2005 at index 3.
    EXPECT_EQ(rows(page)[0], "3000 660宝石 60.00 mark");
    EXPECT_EQ(rows(page)[3], "2005 300宝石 30.00 -");
}

TEST_F(PayShopTest, TheFailureToastOnlyWhileThePageLivesAndDetailsWithinTheList) {
    payList({{2001, 60, 6, 0}}, 4, 0, 0);
    // This extra reference keeps the page valid through the first half; it has to be given up
    // before the page can be destroyed below.
    kite::RefPtr<QX_ShopPay> page(payPage());
    ASSERT_TRUE(page);
    // Detail tag 5 of four rewards: nothing opens.
    const size_t children = scene()->children().size();
    kite::RefPtr<kite::MenuItem> stray = kite::RefPtr<kite::MenuItem>(kite::MenuItem::create());
    // Four rewards allow the tags 0 to 3.
    stray->setTag(5);
    page->onDetailClicked(stray.get());
    EXPECT_EQ(scene()->children().size(), children);

    QX_GVMgr::getInstance()->onBuyFail();
    EXPECT_EQ(toastText(), "网络错误，下次验证。");
    // The first toast is removed so that the null check at the end can only be about the second
    // failure.
    clearBoxes();
    page->removeFromParent(true);
    page.reset();
    // Leaving the scene and resetting the pointer may still leave a reference in the autorelease
    // pool; draining it ends the page before the next failure arrives.
    kite::AutoreleasePool::drain();
    QX_GVMgr::getInstance()->onBuyFail();
    EXPECT_EQ(toast(), nullptr);
}

// ---- Pages

TEST_F(PayShopTest, TheLastUnitLeavesTheGiftPageAndStaysOnTheFriendlyPage) {
    QX_ShopIngots* gift = QX_ShopIngots::create();
    QX_ShopPoints* points = QX_ShopPoints::create();
    ASSERT_NE(gift, nullptr);
    ASSERT_NE(points, nullptr);
    scene()->addChild(gift);
    scene()->addChild(points);
    // Shop 3: goods 1, 3 and 7 have no limit (never listed), goods 2 is.
    ASSERT_EQ(gift->getBuyable().size(), 1u);
    EXPECT_EQ(gift->getBuyable()[0]->getGoodsID(), 2);
    EXPECT_EQ(mgr()->getShopCanBuyCount(4), 3);

    // With 4 bought, the one unit of the next request brings goods 2 to its limit of 5.
    goods(2)->setRealBuyNum(4);
    mgr()->sendshop_buy(3, 2, 1, 2, 1000);
    ASSERT_TRUE(reply(10705, [](QX_MsgBuffer& b) { b.writeU8(1); }));
    EXPECT_TRUE(gift->getBuyable().empty());
    // The table is asked too, since the list and the cells drawn from it must agree.
    EXPECT_EQ(gift->numberOfCellsInTableView(gift->getTable()), 0u);
    // Shop 1 lists goods 1, 2, 4, 5: goods 2's cell shows 0 and cannot buy.
    QX_ShopSubItem* cell = nullptr;
    // Each table cell holds its goods item under kGoodsCellTag. The goods are compared by pointer,
    // which works because page and manager share the same object.
    for (kite::Node* c : points->getTable()->container()->children())
        if (auto* item = dynamic_cast<QX_ShopSubItem*>(c->childByTag(QX_ShopPageBase::kGoodsCellTag)))
            if (item->getGoods() == goods(2)) cell = item;
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(std::string(cell->getCanBuyLabel()->string()), "0");
    EXPECT_FALSE(cell->getBuyItem()->isEnabled());
}

TEST_F(PayShopTest, TheVipLineOfBothPages) {
    // 24 is the last level that still names its privileges and 25 is the top one. Both pages are
    // made anew after each level push.
    for (unsigned char vip : {24, 25}) {
        ASSERT_TRUE(vipLevel(vip));
        QX_ShopIngots* gift = QX_ShopIngots::create();
        QX_ShopPay* pay = QX_ShopPay::create();
        ASSERT_NE(gift, nullptr);
        ASSERT_NE(pay, nullptr);
        const std::string expected =
            vip == 24 ? "当前可享受" + QX_RoleData::getVipShowName(24) + "特权." : std::string("vip等级已达到最高.");
        EXPECT_EQ(std::string(gift->getVipInfo()->string()), expected);
        EXPECT_EQ(std::string(pay->getVipInfo()->string()), expected);
    }
    // The loop builds its expected text with getVipShowName itself, so the name is pinned here on
    // its own.
    EXPECT_EQ(QX_RoleData::getVipShowName(24), "GM8");
}

// ---- VIP daily gift

TEST_F(PayShopTest, TheDailyGiftFollowsItsRepliesAfterTheInterface) {
    QX_IngotsShopInterface* function = QX_IngotsShopInterface::current();
    ASSERT_NE(function, nullptr);
    QX_ShopIngots* page = dynamic_cast<QX_ShopIngots*>(function->createFunctionDialog());
    ASSERT_NE(page, nullptr);
    scene()->addChild(page);
    QX_NodeVipDailyReward* node = page->getDailyReward();
    ASSERT_NE(node, nullptr);
    EXPECT_EQ(std::string(node->getTitle()->string()), "vip0每日礼包");
    EXPECT_EQ(node->getRewardHolder()->children().size(), 0u);  // an empty bundle: nothing shown

    ASSERT_TRUE(dailyGift(0, {{21001, 3}, {10001, 1}}));
    EXPECT_EQ(function->getMailReward()->getItemList()->count(), 2u);
    // Two items still make a single child, because the holder gets one node for the whole bundle.
    ASSERT_EQ(node->getRewardHolder()->children().size(), 1u);
    EXPECT_TRUE(node->getReceiveButton()->isEnabled());
    ASSERT_TRUE(dailyGift(1, {{21001, 3}, {10001, 1}}));
    EXPECT_FALSE(node->getReceiveButton()->isEnabled());

    // A refused claim from drawn 1: drawn 0, the button kept.
    ASSERT_TRUE(reply(11016, [](QX_MsgBuffer& b) { b.writeU8(3); }));
    // The refusal resets the drawn state, but the button stays disabled until a new 11014 arrives
    // with drawn 0.
    EXPECT_EQ(function->getDrawn(), 0);
    EXPECT_FALSE(node->getReceiveButton()->isEnabled());
    EXPECT_EQ(dynamic_cast<QX_LayerRewardMore*>(page->getSubLayer()), nullptr);

    // The claim: the indicator and 11015; 0 draws it and shows the rewards.
    ASSERT_TRUE(dailyGift(0, {{21001, 3}, {10001, 1}}));
    ASSERT_TRUE(node->getReceiveButton()->isEnabled());
    // Taken just before the tap, so that requestsFrom returns only the frames sent after it.
    const size_t sent = server.frameCount();
    node->getReceiveButton()->activate();  // the item's callback, as a tap on it runs it
    ASSERT_EQ(requestsFrom(sent).size(), 1u);
    // Compared as a whole frame: the claim carries no fields.
    EXPECT_EQ(requestsFrom(sent)[0], LoopbackGameServer::message(11015, nullptr));
    ASSERT_TRUE(reply(11016, [](QX_MsgBuffer& b) { b.writeU8(0); }));
    EXPECT_EQ(function->getDrawn(), 1);
    EXPECT_FALSE(node->getReceiveButton()->isEnabled());
    auto* shown = dynamic_cast<QX_LayerRewardMore*>(page->getSubLayer());
    ASSERT_NE(shown, nullptr);
    EXPECT_FALSE(shown->getShowRoleInfoPanel());
    EXPECT_EQ(shown->getRewards()->count(), 2u);

    // A cut bundle keeps the entries read whole.
    ASSERT_TRUE(reply(11014, [](QX_MsgBuffer& b) {
        b.writeU8(0);
        // Announces 60000 items but delivers one, so the reader has to stop at the end of the data
        // and not trust the count.
        b.writeU16(60000);
        b.writeU16(21001);
        b.writeU32(3);
    }));
    // One entry and not three: a new bundle replaces the old list.
    EXPECT_EQ(function->getMailReward()->getItemList()->count(), 1u);
}

TEST_F(PayShopTest, WithoutTheGiftShopThePageShowsNoBundle) {
    // SetUp has already made the manager, so it is destroyed before the page is created.
    QX_FunctionMgr::destroyInstance();
    QX_ShopIngots* page = QX_ShopIngots::create();
    ASSERT_NE(page, nullptr);
    scene()->addChild(page);
    ASSERT_NE(page->getDailyReward(), nullptr);
    ASSERT_TRUE(dailyGift(0, {{21001, 3}}));
    EXPECT_EQ(page->getDailyReward()->getRewardHolder()->children().size(), 0u);
    // Even a successful claim opens no reward layer here, while with the interface present the
    // same reply does.
    ASSERT_TRUE(reply(11016, [](QX_MsgBuffer& b) { b.writeU8(0); }));
    EXPECT_EQ(page->getSubLayer(), nullptr);
}

// ---- Entrance

TEST_F(PayShopTest, TheGiftEntranceCountsTheGoodsStillToBuy) {
    // Leaves nothing to count at the start: goods 1 and 7 get a buy number of 0, and goods 2
    // stands at 5 bought, the point where the last-unit test finds 0 left.
    for (unsigned short id : {1, 7}) goods(id)->setBuyNum(0);
    goods(2)->setRealBuyNum(5);
    auto* entry = dynamic_cast<QX_IngotsShopEntry*>(QX_IngotsShopInterface::current()->createEntryDialog());
    ASSERT_NE(entry, nullptr);
    scene()->addChild(entry);
    EXPECT_FALSE(shown(entry, "m_pNodeFlag2"));
    EXPECT_FALSE(shown(entry, "m_pNodeEvent"));
    // Pushed while the entrance is already on screen, so the marks have to change on a live node
    // and not just when it is created.
    ASSERT_TRUE(vipLevel(3));  // goods 3 (VIP 3, no limit) becomes buyable
    step();
    EXPECT_TRUE(shown(entry, "m_pNodeFlag2"));
    EXPECT_EQ(textOf(entry, "m_pTxtFlag2"), "1");
    EXPECT_TRUE(shown(entry, "m_pNodeEvent"));
}

}  // namespace
