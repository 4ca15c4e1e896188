// The shop window (pages by level and registry, tabs, the gift badge), the
// goods cells (texts, icons, buttons, the purchase redraw), the quantity box,
// a listing page whose table reuses its cells, and the item shop's feature.
#include <climits>
#include <set>

#include "QX_FunctionMgr.h"
#include "QX_LayerBuyNumberInput.h"
#include "QX_LayerItemDetail.h"
#include "QX_LayerRefreshShop.h"
#include "QX_LayerShopMain.h"
#include "QX_NodeItem.h"
#include "QX_NodePet.h"
#include "QX_RefreshShopInterface.h"
#include "QX_ShopGoodsReward.h"
#include "QX_ShopMystery.h"
#include "QX_ShopPageBase.h"
#include "QX_ShopPay.h"
#include "QX_ShopPoints.h"
#include "QX_ShopSubItem.h"
#include "QX_TutorialMgr.h"
#include "QX_VIPShopSubItem.h"
#include "ShopFixture.h"
#include "kite/testing/UiTestDriver.h"
#include "kite/ui/MenuItem.h"
#include "kite/ui/TableViewCell.h"

namespace {

using kite::UiTestDriver;

// A page that lists every goods item of its shop, in a container of 600 x 600.
class ListingPage : public QX_ShopPageBase {
public:
    KITE_CREATE(ListingPage)
    bool init() override {
        // The base sets itself up first; the container is handed over afterwards, and the base
        // later builds its table inside it.
        if (!QX_ShopPageBase::init()) return false;
        holder = kite::Node::create();
        holder->setContentSize(kite::Size(600, 600));
        addChild(holder);
        setContainer(holder);
        return true;
    }
    unsigned int numberOfCellsInTableView(kite::TableView*) override {
        // Without a shop the table has no cells, which is what lets tableCellAtIndex use
        // getShopInfo() without a test.
        return getShopInfo() ? getShopInfo()->getGoods()->count() : 0;
    }
    kite::TableViewCell* tableCellAtIndex(kite::TableView* table, unsigned int idx) override {
        // Counts every cell the table asks for, new or reused. The listing test sets this against
        // the number of distinct cells it saw.
        ++asked;
        // goodsCell takes a used cell from the table when there is one and fills it with these
        // goods, so a cell's content must never be taken as fixed to one index.
        return goodsCell(table, static_cast<QX_ShopGoodsItem*>(getShopInfo()->getGoods()->objectAtIndex(idx)));
    }
    kite::Node* holder = nullptr;
    int asked = 0;
};

// Adds the feature registry and a live connection to the shop fixture, with helpers that put
// windows and cells in the scene and press their buttons by handler name.
class ShopWindowsTest : public ShopTest {
protected:
    void SetUp() override {
        ShopTest::SetUp();
        // The file has to exist before the next line, because the first getInstance() builds the
        // registry from it.
        writeFixture("config/functions.xml");
        QX_FunctionMgr::getInstance();
        connect();
    }

    // Null passes through, so that the test's own assertion reports a window that failed to open.
    QX_LayerShopMain* add(QX_LayerShopMain* shop) {
        if (shop != nullptr) scene()->addChild(shop);
        return shop;
    }
    // The parent matters. A cell placed under a shop's page can reach the shop window and open its
    // quantity box; one placed straight in the scene cannot.
    QX_ShopSubItem* addCell(unsigned short shopId, unsigned short goodsId, kite::Node* parent = nullptr) {
        QX_ShopSubItem* cell = QX_ShopSubItem::create(shopId, goods(goodsId), 0, false);
        if (cell != nullptr) (parent ? parent : scene())->addChild(cell);
        return cell;
    }
    // A missing label gives a text that matches no expectation, so the check fails without a
    // crash.
    static std::string text(kite::TtfLabel* label) { return label ? label->string() : "<none>"; }
    // Looks the handler up by name in the layout declaration, finds the widget bound to it and
    // presses that. False means there is no such handler or its widget is not a menu item.
    static bool pressHandler(kite::Node* root, kite::Object* owner, const kite::LayoutDeclaration& decl,
                             const char* name) {
        for (const kite::LayoutDeclaration::Handler& h : decl.handlers()) {
            if (h.name != name) continue;
            auto* item = dynamic_cast<kite::MenuItem*>(UiTestDriver::widgetFor(root, owner, h, true));
            if (item == nullptr) return false;
            UiTestDriver::pressMenuItem(item);
            return true;
        }
        return false;
    }
    static void press(QX_LayerBuyNumberInput* box, const char* name, int times = 1) {
        // A failed assertion here leaves only this helper. The calling test goes on, and its next
        // check of the count shows the missing press.
        for (int i = 0; i < times; ++i) ASSERT_TRUE(pressHandler(box, box, QX_LayerBuyNumberInput::declaration(), name));
    }
};

// ---- Hub

TEST_F(ShopWindowsTest, TheBerryPageOpensFromLevelFifteen) {
    QX_LayerShopMain* shop = add(QX_LayerShopMain::createItemShop());
    ASSERT_NE(shop, nullptr);
    // Kept to show that a refused tab leaves the very same page object in place, not a rebuilt
    // one.
    QX_ResWindow* points = shop->getPageWindow();
    EXPECT_NE(dynamic_cast<QX_ShopPoints*>(points), nullptr);
    // One level short of the 15 the berry page asks for.
    ASSERT_TRUE(roleLevel(14));
    UiTestDriver::pressMenuItem(shop->getTab(QX_LayerShopMain::kBerryPage));
    EXPECT_EQ(toastText(), "浆果商店将在15级开放");
    EXPECT_EQ(shop->getCurrentPage(), 1);
    EXPECT_EQ(shop->getPageWindow(), points);
    EXPECT_EQ(QX_LayerShopMain::createBerryShop() != nullptr, true);  // returned without a page

    ASSERT_TRUE(roleLevel(15));
    // The same tab now passes, so level 15 itself is enough.
    UiTestDriver::pressMenuItem(shop->getTab(QX_LayerShopMain::kBerryPage));
    EXPECT_EQ(shop->getCurrentPage(), 4);
    EXPECT_NE(dynamic_cast<QX_ShopMystery*>(shop->getPageWindow()), nullptr);
    EXPECT_EQ(text(shop->getPageName1()), "浆果商店");
    EXPECT_EQ(text(shop->getPageName2()), "浆果商店");

    // Page 5 passes and builds nothing; above 5 is refused.
    QX_ResWindow* berry = shop->getPageWindow();
    // The page number moves to 5 while the berry page stays on screen. The refused 6 leaves the
    // number at 5.
    EXPECT_TRUE(shop->enterShop(5));
    EXPECT_EQ(shop->getPageWindow(), berry);
    EXPECT_FALSE(shop->enterShop(6));
    EXPECT_EQ(shop->getCurrentPage(), 5);
    // The tab of the current page is the one disabled. Page 5 has no tab, so all five can be
    // pressed.
    for (int page = 0; page <= 4; ++page) EXPECT_TRUE(shop->getTab(page)->isEnabled()) << page;
}

TEST_F(ShopWindowsTest, EachCreateFormShowsItsPageWithItsTabDisabledAndNoZoom) {
    struct Case {
        QX_LayerShopMain* (*make)();
        int page;
        const char* name;
    } cases[] = {{&QX_LayerShopMain::createRefreshShop, 0, "宝石商店"},
                 {&QX_LayerShopMain::createItemShop, 1, "友好商店"},
                 {&QX_LayerShopMain::createVipShop, 2, "礼包商店"},
                 {&QX_LayerShopMain::createPayShop, 3, "充值商店"}};
    for (const Case& c : cases) {
        QX_LayerShopMain* shop = add(c.make());
        ASSERT_NE(shop, nullptr) << c.page;
        EXPECT_EQ(shop->getCurrentPage(), c.page);
        EXPECT_EQ(text(shop->getPageName1()), c.name);
        EXPECT_EQ(text(shop->getPageName2()), c.name);
        EXPECT_TRUE(shop->getShowRoleInfoPanel());
        for (int page = 0; page <= 4; ++page) {
            // Exactly one tab is disabled, the one whose page is showing.
            EXPECT_EQ(shop->getTab(page)->isEnabled(), page != c.page) << c.page << "/" << page;
            EXPECT_FALSE(shop->getTab(page)->isPressScaling()) << page;
        }
        // The current tab cannot be pressed again: nothing changes.
        QX_ResWindow* page = shop->getPageWindow();
        ASSERT_NE(page, nullptr) << c.page;
        UiTestDriver::pressMenuItem(shop->getTab(c.page));
        EXPECT_EQ(shop->getPageWindow(), page);
        // Each window leaves the scene before the next is added, so the presses of the next turn
        // meet only one set of tabs.
        shop->removeFromParent(true);
    }
    QX_LayerShopMain* refresh = add(QX_LayerShopMain::createRefreshShop());
    auto* page = dynamic_cast<QX_LayerRefreshShop*>(refresh->getPageWindow());
    ASSERT_NE(page, nullptr);
    NSGameFunction::CCFunctionInterface* f = nullptr;
    ASSERT_TRUE(QX_FunctionMgr::getInstance()->queryFunctionByType(207, &f));
    // The refresh page works on the registered feature of type 207 itself, not on an object of its
    // own.
    EXPECT_EQ(page->getDataSource(), f);
}

TEST_F(ShopWindowsTest, WithoutTheRefreshOrBerryFeatureOnlyTheNamesChange) {
    // Lifts the level rule out of the way, so that the removed feature is the only thing keeping
    // the berry page from opening.
    ASSERT_TRUE(roleLevel(20));
    QX_FunctionMgr::getInstance()->removeFunction(207);
    QX_FunctionMgr::getInstance()->removeFunction(209);
    QX_LayerShopMain* shop = add(QX_LayerShopMain::createPayShop());
    ASSERT_NE(shop, nullptr);
    QX_ResWindow* pay = shop->getPageWindow();
    EXPECT_NE(dynamic_cast<QX_ShopPay*>(pay), nullptr);
    for (int page : {0, 4}) {
        UiTestDriver::pressMenuItem(shop->getTab(page));
        // The page number and both names change although there is no page to build; the window
        // that was showing stays.
        EXPECT_EQ(shop->getCurrentPage(), page);
        EXPECT_EQ(text(shop->getPageName1()), QX_LayerShopMain::pageName(page));
        EXPECT_EQ(shop->getPageWindow(), pay) << page;
    }
    // A newly created window has no earlier page to keep, so it opens with none.
    EXPECT_EQ(QX_LayerShopMain::createRefreshShop()->getPageWindow(), nullptr);
}

TEST_F(ShopWindowsTest, TheGiftBadgeFollowsPurchasesAndTheVipLevel) {
    QX_LayerShopMain* shop = add(QX_LayerShopMain::createItemShop());
    ASSERT_NE(shop, nullptr);
    // Shop 3 (row 4): goods 1, 2 and 7 at VIP 0.
    EXPECT_TRUE(shop->getBadge()->isVisible());
    EXPECT_EQ(text(shop->getBadgeLabel()), "3");
    // 4 of the 5 allowed, so the purchase below is the last one.
    goods(2)->setRealBuyNum(4);
    mgr()->sendshop_buy(3, 2, 1, 2, 1000);
    ASSERT_TRUE(reply(10705, [](QX_MsgBuffer& b) { b.writeU8(1); }));
    EXPECT_EQ(goods(2)->getRealBuyNum(), 5);
    // Goods 2 drops out at 5 of 5, leaving 1 and 7. The open window counts again when the reply
    // arrives, without being reopened.
    EXPECT_EQ(text(shop->getBadgeLabel()), "2");
    ASSERT_TRUE(vipLevel(3));
    // VIP 3 adds goods 3 to goods 1 and 7.
    EXPECT_EQ(text(shop->getBadgeLabel()), "3");
    // A limit of 0 is used up at a count of 0. With goods 2 already at 5 of 5, nothing in shop 3
    // can be bought.
    for (unsigned short id : {1, 3, 7}) goods(id)->setBuyNum(0);
    // The setters above do not redraw anything by themselves; the new VIP level makes the badge
    // count again.
    ASSERT_TRUE(vipLevel(4));
    // At zero the badge is hidden, not shown as "0".
    EXPECT_FALSE(shop->getBadge()->isVisible());
}

// ---- Goods cells

TEST_F(ShopWindowsTest, CellsShowTheirGoods) {
    goods(2)->setRealBuyNum(5);
    struct Case {
        unsigned short goods;
        // What is left, limit minus count: 5 - 5 = 0 for goods 2. A limit of -1 shows the word for
        // unlimited.
        const char* canBuy;
        bool enabled;
        // The currency's name and the price of one unit.
        const char* money;
        // Reward type 0 is drawn as a pet, other types as an item.
        bool petIcon;
    } cases[] = {{1, "不限", true, "宝石:50", false},
                 {2, "0", false, "金币:1000", false},
                 {4, "1", true, "浆果:300", true}};
    for (const Case& c : cases) {
        QX_ShopSubItem* cell = addCell(1, c.goods);
        ASSERT_NE(cell, nullptr);
        EXPECT_EQ(text(cell->getCanBuyLabel()), c.canBuy) << c.goods;
        EXPECT_EQ(cell->getBuyItem()->isEnabled(), c.enabled) << c.goods;
        EXPECT_EQ(text(cell->getMoneyLabel()), c.money) << c.goods;
        EXPECT_EQ(text(cell->getNameLabel()), goods(c.goods)->name);
        EXPECT_EQ(text(cell->getDescriptionLabel()), goods(c.goods)->description);
        ASSERT_NE(cell->getIcon(), nullptr) << c.goods;
        // The layout's sign node only marks the place; the icon is hung below it.
        EXPECT_EQ(cell->getIcon()->parent(), cell->getPositionSign());
        EXPECT_EQ(dynamic_cast<QX_NodePet*>(cell->getIcon()) != nullptr, c.petIcon) << c.goods;
        // An item icon reports its clicks to the cell, which opens the item's detail.
        if (auto* item = dynamic_cast<QX_NodeItem*>(cell->getIcon())) {
            EXPECT_EQ(item->getDelegate(), cell);
        }
    }
    // Buy-ten shows for an item of type 24 only.
    EXPECT_TRUE(addCell(3, 7)->getBuyTenItem()->isVisible());
    EXPECT_FALSE(addCell(1, 1)->getBuyTenItem()->isVisible());
    // Goods without a reward: no icon, the layout's texts.
    QX_ShopSubItem* bare = addCell(1, 5);
    EXPECT_EQ(bare->getIcon(), nullptr);
    // Goods 5 has three purchases left, yet the label is not set to 3: without a reward the cell
    // leaves its texts as the layout has them.
    EXPECT_EQ(text(bare->getCanBuyLabel()), "");
    // The gift shop's cell reads its own layout.
    QX_VIPShopSubItem* vip = QX_VIPShopSubItem::create(3, goods(7), 1, false);
    ASSERT_NE(vip, nullptr);
    EXPECT_EQ(text(vip->getMoneyLabel()), "金币:100");
    // The pages' cell size comes from a cell without goods.
    EXPECT_EQ(QX_ShopPageBase::create()->getCellSize(), QX_ShopSubItem::create(0, nullptr, 0, false)->getSizeNode()->contentSize());
}

TEST_F(ShopWindowsTest, APressedBuySendsOneUnitAndEveryCellRedrawsOnTheReply) {
    // Leaves one purchase, so a single reply takes both cells to their sold-out look.
    goods(2)->setRealBuyNum(4);
    QX_ShopSubItem* cell = addCell(1, 2);
    // The same goods record shown from a second shop, to see that the redraw is not limited to the
    // cell that was pressed.
    QX_ShopSubItem* other = addCell(3, 2);
    other->setPosition(0, 500);  // its buttons away from the first cell's
    EXPECT_EQ(text(cell->getCanBuyLabel()), "1");
    // Set by hand, so that the press has a tutorial step to complete.
    QX_TutorialMgr::getInstance()->setHasTutorialDilog(true);
    const size_t before = server.frameCount();
    UiTestDriver::pressMenuItem(cell->getBuyItem());
    std::vector<Bytes> sent = requestsFrom(before);
    ASSERT_EQ(sent.size(), 1u);
    // Shop 1, goods 2 and one unit: the plain buy button asks for no quantity.
    EXPECT_EQ(sent[0], (Bytes{0x00, 0x0A, 0x00, 0x29, 0xD0, 0x00, 0x01, 0x00, 0x02, 0x01}));
    EXPECT_FALSE(QX_TutorialMgr::getInstance()->getHasTutorialDilog());  // the step completed
    ASSERT_TRUE(reply(10705, [](QX_MsgBuffer& b) { b.writeU8(1); }));
    // The purchase named shop 1, but the count lives in the record both shops share, so the cell
    // of shop 3 also goes from 1 to 0 and loses its button.
    for (QX_ShopSubItem* c : {cell, other}) {
        EXPECT_EQ(text(c->getCanBuyLabel()), "0");
        EXPECT_FALSE(c->getBuyItem()->isEnabled());
    }
}

TEST_F(ShopWindowsTest, TheItemIconOpensTheItemDetail) {
    QX_ShopSubItem* cell = addCell(1, 1);
    // Calls the handler directly in place of a touch. The cast holds because the reward of goods 1
    // is an item, so its icon is a QX_NodeItem.
    cell->onClicked(static_cast<QX_NodeItem*>(cell->getIcon()));
    QX_LayerItemDetail* detail = nullptr;
    for (kite::Node* n : scene()->children())
        if (auto* d = dynamic_cast<QX_LayerItemDetail*>(n)) detail = d;
    ASSERT_NE(detail, nullptr);
    EXPECT_EQ(detail->zOrder(), QX_ShopSubItem::kDetailZ);
}

// ---- Quantity box

TEST_F(ShopWindowsTest, TheBoxStepsByTenAndSureBuysThatMany) {
    QX_LayerShopMain* shop = add(QX_LayerShopMain::createItemShop());
    // Placed under the page, so that the cell finds the shop window that is to hold the box.
    QX_ShopSubItem* cell = addCell(3, 7, shop->getPageWindow());
    ASSERT_TRUE(cell->getBuyTenItem()->isVisible());
    UiTestDriver::pressMenuItem(cell->getBuyTenItem());
    auto* box = dynamic_cast<QX_LayerBuyNumberInput*>(shop->getSubLayer());
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->parent(), shop);
    EXPECT_EQ(box->getCount(), 10);
    press(box, "onClickedSubtract");
    // 10 is the lowest count, so subtracting here does nothing.
    EXPECT_EQ(box->getCount(), 10);
    press(box, "onClickedAdd", 10);
    // Ten steps up from 10 would give 110; the box stops at 100.
    EXPECT_EQ(box->getCount(), 100);
    EXPECT_EQ(text(box->getCountLabel()), "100");
    press(box, "onClickedSubtract", 6);
    // Six steps down from the top: 100 - 60 = 40.
    EXPECT_EQ(box->getCount(), 40);
    EXPECT_EQ(text(box->getCountLabel()), "40");

    const size_t before = server.frameCount();
    // Closing the box takes it out of its parent. This reference keeps the object alive, so that
    // its parent can still be read afterwards.
    kite::RefPtr<QX_LayerBuyNumberInput> hold(box);
    press(box, "onClickedSure");
    EXPECT_EQ(box->parent(), nullptr);  // closed
    std::vector<Bytes> sent = requestsFrom(before);
    ASSERT_EQ(sent.size(), 1u);
    // The last byte, 0x28, is the 40 units. One request carries them all.
    EXPECT_EQ(sent[0], (Bytes{0x00, 0x0A, 0x00, 0x29, 0xD0, 0x00, 0x03, 0x00, 0x07, 0x28}));
    // 40 units at 100 each. This total is not in the request; it is kept for the report made after
    // the reply.
    EXPECT_EQ(mgr()->getPurchase().value, 4000);
    ASSERT_TRUE(reply(10705, [](QX_MsgBuffer& b) { b.writeU8(1); }));
    EXPECT_EQ(argsOf("buyItem"), (std::vector<std::string>{"22000,24,40,4000,金币,商店(3)购买"}));

    // Outside a shop window buy-ten shows nothing.
    QX_ShopSubItem* alone = addCell(3, 7);
    UiTestDriver::pressMenuItem(alone->getBuyTenItem());
    EXPECT_EQ(alone->getSubLayer(), nullptr);
}

TEST_F(ShopWindowsTest, SureAfterTheCellWasFreedOnlyCloses) {
    QX_LayerShopMain* shop = add(QX_LayerShopMain::createItemShop());
    QX_ShopSubItem* cell = addCell(3, 7, shop->getPageWindow());
    UiTestDriver::pressMenuItem(cell->getBuyTenItem());
    auto* box = dynamic_cast<QX_LayerBuyNumberInput*>(shop->getSubLayer());
    ASSERT_NE(box, nullptr);
    // A reload of the page frees the cell.
    shop->getPageWindow()->removeAllChildren();
    // The pool may still hold the removed cell. Draining it lets the cell be destroyed, and the
    // box must then have lost its delegate.
    kite::AutoreleasePool::drain();
    EXPECT_EQ(box->getDelegate(), nullptr);
    const size_t before = server.frameCount();
    press(box, "onClickedSure");
    // With nobody to tell, the sure button still closes the box, and no purchase request goes out.
    EXPECT_EQ(shop->getSubLayer(), nullptr);
    EXPECT_EQ(requestsFrom(before, 0).size(), 0u);
}

TEST_F(ShopWindowsTest, AHundredUnitsOfADearGoodsReportAClampedTotal) {
    // 100 x 30,000,000 is 3,000,000,000, more than the 2,147,483,647 an int can hold.
    goods(7)->setPrice(30000000);
    QX_ShopSubItem* cell = addCell(3, 7);
    // Enters the number directly, as the box does for its delegate, so no shop window is needed.
    cell->onNumberInputed(100);
    // The kept purchase has the full total in a wider type; only the report below is cut to
    // INT_MAX.
    EXPECT_EQ(mgr()->getPurchase().value, 3000000000LL);
    ASSERT_TRUE(reply(10705, [](QX_MsgBuffer& b) { b.writeU8(1); }));
    EXPECT_EQ(argsOf("buyItem"), (std::vector<std::string>{"22000,24,100,2147483647,金币,商店(3)购买"}));
}

// ---- Listing page

TEST_F(ShopWindowsTest, AListingPageReusesItsCellsAndRefillsThem) {
    // Built in memory because no fixture shop is long enough to make the table reuse cells: 200
    // goods, ids 1000 to 1199.
    QX_ShopInfo* big = QX_ShopInfo::create();
    big->setShopID(50);
    for (unsigned short id = 1000; id < 1200; ++id) {
        QX_ShopGoodsItem* g = QX_ShopGoodsItem::create();
        g->setGoodsID(id);
        // Odd ids are unlimited and even ones allow 3, so neighbouring rows differ and a text left
        // over from earlier use is noticed.
        g->setBuyNum(id % 2 ? -1 : 3);
        g->setCoinType(2);
        g->setPrice(id);
        g->name = "goods " + std::to_string(id);
        QX_ShopGoodsReward* r = QX_ShopGoodsReward::create();
        // Every id divisible by three, such as 1002, gets a pet. A reused cell therefore has to
        // change the kind of its icon, not just its picture.
        r->setRewardType(id % 3 ? 1 : 0);
        r->setRewardValue(id % 3 ? 21001 : 1001);
        g->getRewards()->addObject(r);
        mgr()->addGoods(g);
        big->getGoods()->addObject(g);
    }
    mgr()->addShop(big);

    ListingPage* page = ListingPage::create();
    ASSERT_NE(page, nullptr);
    // The shop has to be set before onResetWnd(), which builds the table whose cells come from
    // that shop.
    page->setShopID(50);
    scene()->addChild(page);
    EXPECT_EQ(page->getTable(), nullptr);
    page->onResetWnd();
    kite::TableView* table = page->getTable();
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->parent(), page->holder);
    // Resetting again must keep the first table, or a page shown twice would hold two.
    page->onResetWnd();
    EXPECT_EQ(page->getTable(), table);  // built once
    table->reloadData();

    std::set<kite::TableViewCell*> made;
    // Three cells at a time over 70 steps is 210 cell heights, enough to pass all 200 goods.
    const float step = page->getCellSize().height * 3;
    const kite::Point start = table->contentOffset();
    for (int i = 0; i <= 70; ++i) {
        table->setContentOffset(kite::Point(start.x, start.y + step * static_cast<float>(i)));
        for (kite::TableViewCell* cell : table->cells()) {
            // Collects the distinct cell objects; a cell met again under another index adds
            // nothing.
            made.insert(cell);
            auto* item = dynamic_cast<QX_ShopSubItem*>(cell->childByTag(QX_ShopPageBase::kGoodsCellTag));
            ASSERT_NE(item, nullptr);
            QX_ShopGoodsItem* g = static_cast<QX_ShopGoodsItem*>(big->getGoods()->objectAtIndex(cell->idx()));
            // The index is the one the cell has now, so this fails when a reused cell still holds
            // the goods of its earlier row.
            ASSERT_EQ(item->getGoods(), g);
            EXPECT_EQ(text(item->getNameLabel()), g->name);
            EXPECT_EQ(text(item->getCanBuyLabel()), g->getBuyNum() == -1 ? "不限" : "3");
            EXPECT_EQ(dynamic_cast<QX_NodePet*>(item->getIcon()) != nullptr, g->firstReward()->getRewardType() == 0);
            EXPECT_EQ(item->getPositionSign()->children().size(), 1u);  // the earlier icon left
        }
    }
    // More than 150 requests were met by fewer than 12 cells, which is only possible when cells
    // that scroll out are used again.
    EXPECT_GT(page->asked, 150);
    EXPECT_LT(made.size(), 12u);
}

// ---- The item shop

TEST_F(ShopWindowsTest, TheItemShopOpensTheFriendlyShop) {
    NSGameFunction::CCFunctionInterface* f = nullptr;
    // Type 202 is the item shop's entry in the registry; its dialog is the shop window already
    // turned to page 1.
    ASSERT_TRUE(QX_FunctionMgr::getInstance()->queryFunctionByType(202, &f));
    auto* shop = dynamic_cast<QX_LayerShopMain*>(f->createFunctionDialog());
    ASSERT_NE(shop, nullptr);
    EXPECT_EQ(shop->getCurrentPage(), 1);
    EXPECT_EQ(text(shop->getPageName1()), "友好商店");
    EXPECT_NE(dynamic_cast<QX_ShopPoints*>(shop->getPageWindow()), nullptr);
}

}  // namespace
