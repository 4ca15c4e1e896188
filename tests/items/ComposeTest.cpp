// The backpack's pages, badges and replies, the piece cells, the compose
// prices, lucky information and result texts, the compose page's auto-fill,
// compose and replies, the hub's countdown and formula compose. Requests are
// read back as the loopback server got them.
#include <algorithm>
#include <cstdio>
#include <string>

#include "ComposeFormulas.h"
#include "ItemsFixture.h"
#include "PrivateAccess.h"
#include "QX_ComposeInterface.h"
#include "QX_ComposeMgr.h"
#include "QX_ComposeTemplate.h"
#include "QX_FunctionMgr.h"
#include "QX_LayerBackpack.h"
#include "QX_LayerChatMain.h"
#include "QX_LayerChooseMaterial.h"
#include "QX_LayerComposeMain.h"
#include "QX_LayerComposePlatform.h"
#include "QX_LayerFormulaList.h"
#include "QX_LayerItemUnionUnit.h"
#include "QX_LayerRewardMore2.h"
#include "QX_LayerRewardMoreCard.h"
#include "QX_LayerRewardOne.h"
#include "QX_LayerSelectMaterial.h"
#include "QX_NodeItemDebris.h"
#include "QX_NodeItemsSelect.h"
#include "QX_RandomComposePlatformEx.h"
#include "QX_RewardDataDetail.h"
#include "SocketHeartBit.h"
#include "kite/testing/UiTestDriver.h"
#include "kite/ui/ControlButton.h"
#include "kite/ui/MenuItem.h"
#include "kite/ui/TableViewCell.h"

namespace qxtest {
// The tag type for reaching one private member. The friend declared inside is found by
// argument-dependent lookup, so calling privateMember with a token of this type yields the member
// pointer.
struct TokenOfComposeClock {
    typedef int SocketHeartBit::*type;
    friend type privateMember(TokenOfComposeClock);
};
// Access checks do not apply to the arguments of an explicit instantiation, so the private field
// may be named here and nowhere else. Renaming the field breaks the build at this line.
template struct PrivateMember<TokenOfComposeClock, &SocketHeartBit::serverTime_>;
}  // namespace qxtest

namespace {
// The heart-beat's clock, as its reply 10014 would set it.
void setServerClock(QX_ClientSocket* socket, int seconds) {
    socket->getHeartBit()->*privateMember(qxtest::TokenOfComposeClock()) = seconds;
}
// The row a select list or chooser makes for its index, in a cell under the list (where a press finds the list).
QX_NodeItemsSelect* rowOf(QX_ResWindow* list, kite::TableViewDataSource* source, kite::TableView* table,
                          unsigned int idx) {
    // Goes through the data source directly, so a row can be made without being scrolled into
    // view. Null comes back for a missing cell, an empty cell or a first child of another type,
    // and callers assert on it.
    kite::TableViewCell* cell = source->tableCellAtIndex(table, idx);
    if (cell == nullptr) return nullptr;
    list->addChild(cell);
    return cell->children().empty() ? nullptr : dynamic_cast<QX_NodeItemsSelect*>(cell->children()[0]);
}
std::string hex(const Bytes& bytes) {
    std::string out;
    char b[4];
    for (unsigned char c : bytes) {
        // Two digits with a leading zero per byte, so positions in the string match positions in
        // the frame: byte n starts at character 2n.
        std::snprintf(b, sizeof(b), "%02X", c);
        out += b;
    }
    return out;
}
// A missing label becomes a text no test expects, so the comparison fails with a readable message
// instead of crashing.
std::string text(kite::TtfLabel* l) { return l != nullptr ? l->string() : "<none>"; }
template <class T>
int countOf(kite::Node* parent) {
    // Counts direct children only and includes subclasses of T. A window nested deeper is not
    // found.
    int n = 0;
    for (kite::Node* c : parent->children())
        if (dynamic_cast<T*>(c) != nullptr) ++n;
    return n;
}
}  // namespace

class ComposeTest : public ItemsTest {
protected:
    void SetUp() override {
        ItemsTest::SetUp();
        // Switched on before the tests create their windows, since the windows are built from
        // layouts.
        kite::LayoutReader::setDeclaredLayoutMode(true);
        mgr();
    }
    // Adds a template and gives up its own reference, so the manager's is the one that counts. It
    // therefore returns what the manager finds under the id and not the local pointer. need,
    // allowance and product matter to pieces only and stay 0 for the rest.
    QX_ItemTemplate* tmpl(unsigned short id, unsigned char type, unsigned char star, unsigned short need = 0,
                          unsigned short allowance = 0, unsigned short product = 0) {
        QX_ItemTemplate* t = new QX_ItemTemplate(id, type);
        t->setItemStar(star);
        t->setItemName(("物品" + std::to_string(id)).c_str());
        t->setComposeNum(need);
        t->setComposeCommonMaxNum(allowance);
        t->setComposeItemID(product);
        mgr()->addItemTemplate(t);
        t->release();
        return mgr()->getItemTemplateByID(id);
    }
    // Puts an item into the bag under its uid, with equipment choosing the list it goes to. The
    // arrays are sorted after each addition, because the item was put in without regard to order.
    void own(unsigned long long uid, unsigned short id, unsigned short number = 1, bool equipment = false,
             unsigned char level = 1, unsigned char rank = 0) {
        QX_ItemData* item = new QX_ItemData(uid, id, 0);
        item->setItemNumber(number);
        item->setItemLevel(level);
        item->setItemRank(rank);
        mgr()->addItemData(item, equipment);
        item->release();
        mgr()->sortQX_ItemDataArray();
    }
    template <class W>
    W* shown(W* window) {
        // The scene holds the window, so the returned bare pointer stays good while the window
        // remains its child. Null is passed on, so a failed create() shows up in the caller's
        // assert.
        if (window != nullptr) scene()->addChild(window);
        return window;
    }
    // Equipment of (uid, star, level, rank), each of its own template 700 + uid.
    struct Spare {
        unsigned long long uid;
        unsigned char star, level, rank;
    };
    void spares(const std::vector<Spare>& list) {
        for (const Spare& s : list) {
            // Uid 71, for example, gets template 771. Keeping one template per uid lets each piece
            // have its own star.
            tmpl(static_cast<unsigned short>(700 + s.uid), 1, s.star);
            own(s.uid, static_cast<unsigned short>(700 + s.uid), 1, true, s.level, s.rank);
        }
    }
    // The uids in slot order, with 0 for an empty slot, so one comparison covers both the choice
    // and the order.
    static std::vector<unsigned long long> slots(QX_LayerComposePlatform* page) {
        std::vector<unsigned long long> out;
        for (int i = 0; i < QX_LayerComposePlatform::kSlots; ++i) out.push_back(page->slot(i).getUID());
        return out;
    }
};

TEST_F(ComposeTest, PieceCellTexts) {
    tmpl(21145, 19, 4);  // the universal equipment piece for pieces of star 3
    tmpl(9001, 1, 4);  // the product
    struct Case {
        unsigned short count, need, allowance, universal;
        const char* countText;
        bool enough;
        // The expected text of the need label, or null when the label has to be hidden.
        const char* need_;
    } cases[] = {
        {7, 10, 5, 3, "7/10", true, "额外消耗3个物品21145可以合成"},
        {7, 10, 5, 2, "7/10", false, "最多只能使用5个物品21145"},
        {7, 10, 2, 9, "7/10", false, "最多只能使用2个物品21145"},
        {25, 10, 5, 0, "25/10", true, nullptr},
        {5, 0, 5, 9, "5/0", false, nullptr},
    };
    unsigned short id = 8100;
    for (const Case& k : cases) {
        SCOPED_TRACE(k.countText);
        // Each case gets a fresh template and item, with the id also used as uid, so the counts of
        // earlier cases don't add up.
        ++id;
        tmpl(id, 21, 3, k.need, k.allowance, 9001);
        own(id, id, k.count);
        // Takes away the universal pieces of the case before. In the first case there are none
        // yet.
        mgr()->removeItemByUID(50);
        if (k.universal != 0) own(50, 21145, k.universal);
        QX_LayerItemUnionUnit* cell = shown(QX_LayerItemUnionUnit::create());
        ASSERT_NE(cell, nullptr);
        cell->setData(item(id));
        EXPECT_EQ(text(cell->getCountLabel()), k.countText);
        // Needing 10 and owning 7 leaves 3 missing. Three universal pieces with an allowance of 5
        // cover that; two pieces are too few, and an allowance of 2 blocks even nine. Owning 25
        // needs no help, and a template that needs 0 never counts as enough.
        EXPECT_EQ(cell->getEnoughMark()->isVisible(), k.enough);
        EXPECT_EQ(cell->getNeedLabel()->isVisible(), k.need_ != nullptr);
        if (k.need_ != nullptr) {
            EXPECT_EQ(text(cell->getNeedLabel()), k.need_);
        }
    }
}

TEST_F(ComposeTest, PieceCellsSendTheirCompose) {
    connect();
    tmpl(8200, 21, 3, 10, 0, 9001);
    own(8200, 8200, 12);
    QX_NodeItemDebris* debris = shown(QX_NodeItemDebris::create(8200));
    ASSERT_NE(debris, nullptr);
    EXPECT_TRUE(debris->getComposeNode()->isVisible());
    EXPECT_EQ(text(debris->getCountLabel()), "12/10");
    const size_t before = server.frameCount();
    debris->onComposeClicked(nullptr);
    std::vector<Bytes> sent = requestsFrom(before);
    ASSERT_EQ(sent.size(), 1u);
    // Seven bytes: the length 0007 counting itself, a zero byte, the message number 2987 (10631)
    // and the template id 2008, which is 8200 in big-endian order. Its answer is the reply 10632.
    EXPECT_EQ(hex(sent[0]), "0007002987" "2008");
    // The compose node shows from the pieces needed on; a template needing none shows none and sends nothing.
    tmpl(8201, 21, 3, 0, 0, 9001);
    tmpl(8202, 21, 3, 10, 0, 9001);
    own(8201, 8201, 12);
    own(8202, 8202, 9);
    for (const std::pair<unsigned long long, bool>& c : {std::make_pair(8201ULL, false), std::make_pair(8202ULL, false)}) {
        QX_NodeItemDebris* none = shown(QX_NodeItemDebris::create(c.first));
        ASSERT_NE(none, nullptr);
        EXPECT_EQ(none->getComposeNode()->isVisible(), c.second) << c.first;
    }
    // One more piece brings the count from 9 to exactly 10, which is already enough. The node is
    // created anew to read the changed number.
    item(8202)->setItemNumber(10);
    EXPECT_TRUE(shown(QX_NodeItemDebris::create(8202))->getComposeNode()->isVisible());
    shown(QX_NodeItemDebris::create(8201))->onComposeClicked(nullptr);
    // Gives a request sent by mistake the time to reach the loopback server before the frames are
    // counted.
    runFrames(3);
    EXPECT_EQ(server.frameCount(), before + 1);
    // The cell keeps the uid: a freed record leaves a cell that does nothing.
    QX_LayerItemUnionUnit* cell = shown(QX_LayerItemUnionUnit::create());
    cell->setData(item(8200));
    // From here on the uid leads nowhere. Both calls below have to look the record up again and
    // cope with finding none; a kept pointer would be dangling.
    mgr()->removeItemByUID(8200);
    cell->onResetWnd();
    cell->onSoldClick(nullptr);
    EXPECT_EQ(server.frameCount(), before + 1);
}

TEST_F(ComposeTest, BackpackPagesAndBadges) {
    tmpl(8301, 11, 2, 10);
    tmpl(8302, 11, 2, 20);
    tmpl(8303, 11, 2, 30);
    tmpl(8304, 11, 2, 0);  // needs nothing: adds nothing
    tmpl(8305, 24, 1);
    own(1, 8301, 25);
    own(2, 8302, 10);
    own(3, 8303, 60);
    own(4, 8304, 60);
    own(5, 8305, 3);
    own(6, 8305, 4);
    // Each stack adds the products it can make, rounded down: 25 of 10 gives 2, 10 of 20 gives 0
    // and 60 of 30 gives 2, so 4. The stack that needs 0 must be left out before dividing.
    EXPECT_EQ(QX_LayerBackpack::debrisBadgeCount(), 4u);
    // Adds up the numbers in the stacks, 3 + 4, and not the two stacks.
    EXPECT_EQ(QX_LayerBackpack::itemBadgeCount(), 7u);
    QX_LayerBackpack* backpack = shown(QX_LayerBackpack::create());
    ASSERT_NE(backpack, nullptr);
    EXPECT_EQ(backpack->getPage(), QX_LayerBackpack::kEquipPage);
    // The button of the page being shown is disabled, which marks the current page.
    EXPECT_FALSE(backpack->pageButton(QX_LayerBackpack::kEquipPage)->isEnabled());
    EXPECT_EQ(text(backpack->getDebrisBadgeLabel()), "4");
    EXPECT_EQ(text(backpack->getItemBadgeLabel()), "7");
    // Asking for the page already shown must not draw it again, so the count is taken before the
    // click.
    const int redraws = backpack->redrawCount();
    backpack->onEquipPageClicked(nullptr);
    EXPECT_EQ(backpack->redrawCount(), redraws);
    backpack->onItemDebrisClicked(nullptr);
    EXPECT_EQ(backpack->getPage(), QX_LayerBackpack::kDebrisPage);
    EXPECT_EQ(text(backpack->getCountLabel()), std::to_string(mgr()->getDebrisArray()->count()));
    // A row past a shrunk list stays empty.
    kite::TableViewCell* cell = backpack->getTable()->dataSource()->tableCellAtIndex(backpack->getTable(), 99);
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->childCount(), 0u);
}

TEST_F(ComposeTest, BackpackKeepsThePlaceOnTheEquipmentPageOnlyAcrossAReply) {
    connect();
    spares({{71, 3, 1, 0}, {72, 3, 1, 0}, {73, 3, 1, 0}});
    QX_LayerBackpack* backpack = shown(QX_LayerBackpack::create());
    ASSERT_NE(backpack, nullptr);
    kite::TableView* table = backpack->getTable();
    ASSERT_NE(table, nullptr);
    const kite::Point top = table->contentOffset();
    // Any offset away from the top will do. It only has to differ from the top, so that a kept
    // place and a reset one can be told apart.
    const kite::Point scrolled(top.x, top.y - 37);
    auto redrawByReply = [this] { return reply(10614, [](QX_MsgBuffer& b) { b.writeU16(0); }); };
    table->setContentOffset(scrolled);
    ASSERT_TRUE(redrawByReply());
    EXPECT_EQ(table->contentOffset().y, scrolled.y) << "a reply's redraw keeps the place on the equipment page";
    backpack->onItemPageClicked(nullptr);
    EXPECT_EQ(table->contentOffset().y, top.y) << "a page change starts at the top";
    table->setContentOffset(scrolled);
    ASSERT_TRUE(redrawByReply());
    EXPECT_EQ(table->contentOffset().y, top.y) << "the items page is not kept";
    // Coming back by the page button starts at the top as well, so the place kept earlier on this
    // page is not remembered across a change of page.
    backpack->onEquipPageClicked(nullptr);
    EXPECT_EQ(table->contentOffset().y, top.y);
    table->setContentOffset(scrolled);
    ASSERT_TRUE(redrawByReply());
    EXPECT_EQ(table->contentOffset().y, scrolled.y);
}

TEST_F(ComposeTest, BackpackBoxAndPieceReplies) {
    connect();
    tmpl(8401, 21, 3, 10, 0, 10001);
    QX_LayerBackpack* backpack = shown(QX_LayerBackpack::create());
    ASSERT_NE(backpack, nullptr);
    // Writes a successful reply: result 1, the number of rewards, then a kind byte and a 32-bit
    // amount for each, and the fields for the used item at the end. The refusals further down
    // consist of the result byte alone.
    auto reward = [](QX_MsgBuffer& b, int n) {
        b.writeU8(1);
        b.writeU16(static_cast<unsigned short>(n));
        for (int i = 0; i < n; ++i) {
            b.writeU8(1);
            b.writeU32(100);
        }
        b.writeU16(22000);
        b.writeU8(1);
    };
    ASSERT_TRUE(reply(12002, [&](QX_MsgBuffer& b) { reward(b, 1); }));
    EXPECT_EQ(countOf<QX_LayerRewardOne>(scene()), 1);
    EXPECT_EQ(argsOf("consumeItem").size(), 1u);
    ASSERT_TRUE(reply(12002, [&](QX_MsgBuffer& b) { reward(b, 3); }));
    EXPECT_EQ(countOf<QX_LayerRewardMore2>(scene()), 1);
    ASSERT_TRUE(reply(12002, [&](QX_MsgBuffer& b) { reward(b, 0); }));
    // The sum stays at the two windows opened before, so a success without rewards opens neither
    // kind.
    EXPECT_EQ(countOf<QX_LayerRewardOne>(scene()) + countOf<QX_LayerRewardMore2>(scene()), 2);
    // An unreadable list: no window and no analytics.
    const size_t consumed = argsOf("consumeItem").size();
    ASSERT_TRUE(reply(12002, [](QX_MsgBuffer& b) {
        b.writeU8(1);
        b.writeU16(1);
        // Kind 9 is one the reader doesn't know. It has to stop there, because the size of an
        // unknown entry is unknown and everything behind it would be read from the wrong place.
        b.writeU8(9);
        b.writeU32(1);
        b.writeU16(22000);
        b.writeU8(1);
    }));
    EXPECT_EQ(argsOf("consumeItem").size(), consumed);
    for (const std::pair<int, const char*>& refusal : {std::pair<int, const char*>{2, "开启失败, 道具不足."}, {5, "开启失败."}}) {
        ASSERT_TRUE(reply(12002, [&](QX_MsgBuffer& b) { b.writeU8(static_cast<unsigned char>(refusal.first)); }));
        EXPECT_EQ(toastText(), refusal.second);
    }
    ASSERT_TRUE(reply(10632, [](QX_MsgBuffer& b) { b.writeU8(0); }));
    EXPECT_EQ(toastText(), "材料不足");
    const int ones = countOf<QX_LayerRewardOne>(scene());
    // The success carries the template id of the piece, not of the product, so the window has to
    // find the product through the piece's template.
    ASSERT_TRUE(reply(10632, [](QX_MsgBuffer& b) {
        b.writeU8(1);
        b.writeU16(8401);
    }));
    EXPECT_EQ(countOf<QX_LayerRewardOne>(scene()), ones + 1);
}

TEST_F(ComposeTest, PricesLuckyStarsAndResultTexts) {
    // The price table belongs to the instance, so the manager is destroyed before each change of
    // the file and the next getInstance() starts afresh.
    QX_ComposeMgr::destroyInstance();
    EXPECT_EQ(QX_ComposeMgr::getInstance()->getRandomCombine(3, 1), 0u);  // no table: every price 0
    dirs_->writeResource("config/item/combine.xml",
                         "<RandomCombine><Monster><Combine star=\"3\" cost=\"100\"/><Combine star=\"3\" cost=\"250\"/>"
                         "</Monster><Item><Combine star=\"3\" cost=\"-1\"/></Item></RandomCombine>");
    QX_ComposeMgr::destroyInstance();
    QX_ComposeMgr* compose = QX_ComposeMgr::getInstance();
    // Star 3 is listed twice for this kind, with 100 and then 250, and the later entry wins.
    EXPECT_EQ(compose->getRandomCombine(3, 1), 250u);
    // Prices are unsigned 64-bit values, so the cost of -1 wraps to the largest one. The item then
    // becomes unaffordable rather than free.
    EXPECT_EQ(compose->getRandomCombine(3, 2), 0xFFFFFFFFFFFFFFFFull);
    EXPECT_EQ(compose->getRandomCombine(4, 1), 0u);
    EXPECT_EQ(compose->getComposeTemplateByID(5), nullptr);
    // Two entries, star 3 for each of the two kinds. Had the lookup of star 4 above inserted a
    // zero price, there would be three.
    EXPECT_EQ(compose->priceCount(), 2u);  // a lookup adds nothing

    EXPECT_STREQ(QX_ComposeMgr::resultText(0), "合成成功");
    EXPECT_STREQ(QX_ComposeMgr::resultText(10), "合成失败, 炼金工厂守护神不能参与合成");
    // The texts cover the codes 0 to 10, and a code beyond them gives null, so callers have to
    // check before showing it.
    EXPECT_EQ(QX_ComposeMgr::resultText(11), nullptr);

    // Nine pet stars, then two equipment stars: seven kept of each, the second list read whole.
    kite::RefPtr<QX_ComposeInterface> lucky(new QX_ComposeInterface());
    // The RefPtr holds a reference of its own, so the one that came from new is given back here.
    lucky->release();
    QX_MsgBuffer b;
    b.writeU32(0xFFFFFFFF);
    // The length is in bytes: two characters of three UTF-8 bytes each make 6.
    b.Write("幸运", 6);
    b.writeU16(9);
    // Stars 8 and 9 don't fit into the seven places but must still be read. Left in the buffer,
    // they would be taken for the count of the second list.
    for (unsigned char s = 1; s <= 9; ++s) b.writeU8(s);
    b.writeU16(2);
    b.writeU8(3);
    b.writeU8(5);
    lucky->recvcombine_info(&b);
    EXPECT_EQ(lucky->getContent(), "幸运");
    EXPECT_EQ(lucky->getPetStars()[6], 7);
    EXPECT_EQ(lucky->getItemStars()[0], 3);
    EXPECT_EQ(lucky->getItemStars()[1], 5);
    EXPECT_TRUE(lucky->isLuckyItemStar(5));
    EXPECT_FALSE(lucky->isLuckyItemStar(4));
    EXPECT_FALSE(lucky->isLuckyPetStar(0));
    EXPECT_FALSE(lucky->isLuckyPetStar(8));
}

TEST_F(ComposeTest, AutoFillOverTheEquipmentPools) {
    // Only 3-star equipment to spare: stars 1 and 2 fail silently, the five weakest 3-star pieces go in.
    spares({{11, 3, 2, 0}, {12, 3, 1, 5}, {13, 3, 1, 1}, {14, 3, 1, 1}, {15, 3, 4, 0}, {16, 3, 1, 0}});
    QX_RandomComposePlatformEx* page = shown(QX_RandomComposePlatformEx::create(2));
    ASSERT_NE(page, nullptr);
    page->onAutoInputClicked(nullptr, 0);
    // The lowest level comes first, then the lowest rank, then the lower uid: 16 (level 1, rank
    // 0), 13 and 14 (rank 1), 12 (rank 5), then 11 (level 2). Piece 15 at level 4 is the one left
    // over.
    EXPECT_EQ(slots(page), (std::vector<unsigned long long>{16, 13, 14, 12, 11}));
    EXPECT_EQ(text(page->getTargetStar()), "4星");
    // The result is one star above its materials. Its rank fits the mean of the five ranks rounded
    // down: 0 + 1 + 1 + 5 + 0 is 7, and 7 / 5 gives 1.
    EXPECT_EQ(text(page->getTargetName()), "装备+1");
    // A full page whose star alone has five: the other stars fail, the page is refilled.
    page->onAutoInputClicked(nullptr, 0);
    EXPECT_EQ(slots(page), (std::vector<unsigned long long>{16, 13, 14, 12, 11}));
    EXPECT_EQ(toastText(), "其他星级材料不足");
}

TEST_F(ComposeTest, AutoFillWithTooFewOfTheSlotsStar) {
    spares({{21, 4, 1, 0}, {22, 4, 1, 0}, {23, 4, 1, 0}, {24, 4, 1, 0}, {31, 5, 1, 0}, {32, 5, 1, 0}, {33, 5, 1, 0},
            {34, 5, 1, 0}, {35, 5, 1, 0}});
    QX_RandomComposePlatformEx* page = shown(QX_RandomComposePlatformEx::create(2));
    ASSERT_NE(page, nullptr);
    // Two slots are filled with 4-star pieces, but there are only four of that star in all, one
    // short of a full page.
    page->slot(0).setUID(21);
    page->slot(1).setUID(22);
    page->onAutoInputClicked(nullptr, 0);
    // The fill moves on to star 5 and replaces the two pieces already placed, because the five
    // slots must share one star.
    EXPECT_EQ(slots(page), (std::vector<unsigned long long>{31, 32, 33, 34, 35}));
}

TEST_F(ComposeTest, PageRankComposeAndReplies) {
    connect();
    spares({{41, 2, 1, 3}, {42, 2, 1, 4}, {43, 2, 1, 5}, {44, 2, 1, 0}, {45, 2, 1, 0}});
    QX_RandomComposePlatformEx* page = shown(QX_RandomComposePlatformEx::create(2));
    ASSERT_NE(page, nullptr);
    const size_t before = server.frameCount();
    // With empty slots the page refuses by itself with a toast, and the server is not asked.
    page->onComposeClicked(nullptr, 0);
    EXPECT_EQ(toastText(), "合成材料不足, 请放入足够的合成材料");
    EXPECT_EQ(server.frameCount(), before);
    page->onAutoInputClicked(nullptr, 0);
    // The ranks 3, 4, 5, 0 and 0 add up to 12, and 12 / 5 rounded down is 2.
    EXPECT_EQ(page->resultRank(), 2);
    page->onComposeClicked(nullptr, 0);
    std::vector<Bytes> sent = requestsFrom(before);
    ASSERT_EQ(sent.size(), 1u);
    // 0x33 is 51 bytes in all, 40 of them the five uids of eight bytes each behind their count
    // 0005. Hex 2C and 2D are the uids 44 and 45, and 29 to 2B are 41 to 43.
    EXPECT_EQ(hex(sent[0]), "003300339102000002" "0005" "000000000000002C" "000000000000002D" "0000000000000029"
                            "000000000000002A" "000000000000002B");  // weakest first: ranks 0, 0, 3, 4, 5
    ASSERT_TRUE(reply(13204, [](QX_MsgBuffer& b) {
        b.writeU16(2);
        for (unsigned short id : {10001, 10102}) {
            b.writeU16(id);
            b.writeU16(0xBEEF);  // skipped
            // Level and rank must keep this order. The two checks on the first result fail if the
            // bytes are swapped or the skipped field is read with another width.
            b.writeU8(3);
            b.writeU8(11);
        }
    }));
    ASSERT_EQ(page->getResults()->count(), 2u);
    auto* first = static_cast<QX_RewardDataDetail*>(page->getResults()->objectAtIndex(0));
    EXPECT_EQ(first->getLevel(), 3u);
    EXPECT_EQ(first->getRank(), 11);
    // The page stays busy after the reply until its results have been shown. Meanwhile both
    // buttons do nothing, so the same materials can't be sent twice.
    EXPECT_TRUE(page->isBusy());
    const size_t quiet = server.frameCount();
    page->onComposeClicked(nullptr, 0);
    page->onAutoInputClicked(nullptr, 0);
    EXPECT_EQ(server.frameCount(), quiet);
    // Bounded to 60 steps, so a page that never becomes idle fails the next check instead of
    // hanging the test.
    for (int i = 0; i < 60 && page->isBusy(); ++i) step();
    EXPECT_FALSE(page->isBusy());
    QX_LayerRewardMoreCard* cards = nullptr;
    // The result window is a child of the page and not of the scene.
    for (kite::Node* c : page->children())
        if (auto* w = dynamic_cast<QX_LayerRewardMoreCard*>(c)) cards = w;
    ASSERT_NE(cards, nullptr);
    EXPECT_TRUE(cards->getCritMark()->isVisible());
    // The materials are used up, so the slots must not keep their uids for a second compose.
    EXPECT_EQ(slots(page), (std::vector<unsigned long long>{0, 0, 0, 0, 0}));
    // A slot button of a tag outside 1 to 5 opens nothing; the first slot's opens the chooser of an empty page.
    kite::RefPtr<kite::Node> six(kite::Node::create());
    // The tag tells the page which slot was pressed, counting from 1, so 6 is the first value past
    // the five slots.
    six->setTag(6);
    page->onSelectItemClicked(six.get());
    EXPECT_EQ(page->getSubLayer(), nullptr);
    six->setTag(1);
    page->onSelectItemClicked(six.get());
    EXPECT_NE(dynamic_cast<QX_LayerChooseMaterial*>(page->getSubLayer()), nullptr);
    EXPECT_EQ(server.frameCount(), quiet);
}

TEST_F(ComposeTest, CountdownTexts) {
    struct Case {
        unsigned int remaining;
        const char* text;
    } cases[] = {{3600, "60分钟"}, {3601, "1小时"}, {61, "1分钟"}, {60, "60秒"}, {0, "0秒"}, {315360001, "永久"}};
    // Each limit belongs to the smaller unit: exactly 3600 s is still 60 minutes and 60 s still 60
    // seconds, while one second more changes the unit. The last case is one second above ten years
    // of 365 days.
    for (const Case& k : cases) EXPECT_EQ(QX_LayerComposeMain::leftTimeText(k.remaining), k.text) << k.remaining;
}

TEST_F(ComposeTest, FormulaCompose) {
    connect();
    tmpl(8501, 1, 2);
    tmpl(8502, 1, 3);
    tmpl(8503, 1, 4);
    tmpl(8510, 37, 4);
    own(61, 8501, 1, true, 5);
    own(62, 8501, 1, true, 1);
    own(63, 8502, 1, true);
    // Names template 8501 twice, so the page needs two different items of it and may not put one
    // uid into both slots.
    QX_ComposeTemplate* formula = new QX_ComposeTemplate(8510, {8501, 8501, 8502});
    formula->setComposeType(2);
    formula->setTargetID(8503);
    formula->setCostCoin(800);
    qxtest::addComposeFormula(formula);
    formula->release();
    QX_LayerComposePlatform* page = shown(QX_LayerComposePlatform::create(8510, 0));
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->getPlatformType(), 1);
    // Of the two 8501 pieces, the one at level 1 (62) goes in before the one at level 5 (61). The
    // formula has three materials, so the last two slots stay empty.
    EXPECT_EQ(slots(page), (std::vector<unsigned long long>{62, 61, 63, 0, 0}));
    EXPECT_EQ(text(page->getTargetStar()), "4星");
    mgr()->removeItemByUID(63);
    // Removing the record does not clear the slot, which holds only a uid, so the test empties it
    // by hand before the redraw.
    page->slot(2).setUID(0);
    page->onResetWnd();
    // With a material missing the rank of the result can't be worked out, and the name shows a
    // question mark in its place.
    EXPECT_NE(text(page->getTargetName()).find("+?"), std::string::npos);
    own(63, 8502, 1, true);
    page->onResetWnd();
    const size_t before = server.frameCount();
    page->onComposeClicked(nullptr, 0);
    std::vector<Bytes> sent = requestsFrom(before);
    ASSERT_EQ(sent.size(), 1u);
    // Only the first nine bytes are compared: the length 0023 (35), the message number 3391 that
    // the random compose uses too, and the formula's id 213E, which is 8510. The uids behind them
    // are not checked here.
    EXPECT_EQ(hex(sent[0]).substr(0, 18), "00230033910121" "3E02");
    // The hub's formula page of type 3 is never built: the shown page stays.
    QX_LayerComposeMain* hub = new QX_LayerComposeMain();
    ASSERT_TRUE(hub->init());
    hub->autorelease();
    shown(hub);
    kite::Node* pet = hub->getContainer()->children().empty() ? nullptr : hub->getContainer()->children()[0];
    ASSERT_NE(pet, nullptr);
    hub->goComposePlatform(8510, 3);
    ASSERT_EQ(hub->getContainer()->children().size(), 1u);
    EXPECT_EQ(hub->getContainer()->children()[0], pet);
    // Four items fit in a row of this width. A fifth starts a second row, which adds 100 to the
    // height: 140 becomes 240.
    EXPECT_FLOAT_EQ(QX_LayerFormulaList::contentHeight(400, 5), 240.0f);  // five items: two rows
    EXPECT_FLOAT_EQ(QX_LayerFormulaList::contentHeight(400, 4), 140.0f);
}

TEST_F(ComposeTest, MaterialChoosersFillTheSlotsTheirPageOpenedThem) {
    spares({{51, 2, 1, 0}, {52, 2, 3, 0}, {53, 2, 1, 1}, {54, 7, 1, 0}});
    QX_RandomComposePlatformEx* page = shown(QX_RandomComposePlatformEx::create(2));
    ASSERT_NE(page, nullptr);
    kite::RefPtr<kite::Node> button(kite::Node::create());

    // An empty page: the chooser, on its pet tab, with the pet row's size.
    button->setTag(1);
    page->onSelectItemClicked(button.get());
    auto* chooser = dynamic_cast<QX_LayerChooseMaterial*>(page->getSubLayer());
    ASSERT_NE(chooser, nullptr);
    EXPECT_FALSE(QX_LayerChatMain::getChatMainWish(QX_LayerChooseMaterial::kChatKey)) << "the chat button hides";
    EXPECT_EQ(chooser->getKind(), 1);
    EXPECT_FALSE(chooser->getPetTab()->isEnabled());
    const kite::Size petRow = QX_NodeSelect::getUintSize(1);
    kite::UiTestDriver::pressMenuItem(chooser->getEquipTab());
    EXPECT_EQ(chooser->getKind(), 2);
    EXPECT_FALSE(chooser->getEquipTab()->isEnabled());
    EXPECT_TRUE(chooser->getPetTab()->isEnabled());
    std::vector<unsigned long long> pool = chooser->getCandidates();
    // Sorted because only the membership matters here, not the order in which the chooser lists
    // its rows.
    std::sort(pool.begin(), pool.end());
    EXPECT_EQ(pool, (std::vector<unsigned long long>{51, 52, 53})) << "6 stars at most";
    EXPECT_EQ(chooser->getCellSize().height, petRow.height) << "the row size stays the pet row's";
    QX_NodeItemsSelect* picked = rowOf(chooser, chooser, chooser->getTable(), 1);
    ASSERT_NE(picked, nullptr);
    ASSERT_EQ(picked->getSelectUID(), 52u);
    // The pick below closes the chooser and may free it, so afterwards it is reached through a
    // weak reference only.
    kite::WeakRef<QX_LayerChooseMaterial> weakChooser(chooser);
    picked->onTreChooseClicked(nullptr, 0);
    EXPECT_EQ(page->slot(0).getUID(), 52u);
    EXPECT_EQ(page->slot(0).getKind(), 2);
    EXPECT_EQ(page->getType(), 2);
    runFrames(2);
    EXPECT_TRUE(weakChooser.get() == nullptr || weakChooser.get()->parent() == nullptr) << "the chooser closes";
    // The pool may still hold the closed chooser. Draining lets it go before the state of the chat
    // button is read.
    kite::AutoreleasePool::drain();
    EXPECT_TRUE(QX_LayerChatMain::getChatMainWish(QX_LayerChooseMaterial::kChatKey)) << "and shows the chat button";

    // A second, empty slot: the list of the same star without a current row.
    button->setTag(2);
    // Slot 0 now holds a 2-star piece, which fixes the star of the page. That is why this press
    // opens the plain list and not the chooser with its tabs.
    page->onSelectItemClicked(button.get());
    auto* list = dynamic_cast<QX_LayerSelectMaterial*>(page->getSubLayer());
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->getCurrentUID(), 0u);
    EXPECT_FALSE(list->getSelectedArea()->isVisible());
    const std::vector<unsigned long long> offered = list->getCandidates();
    ASSERT_FALSE(offered.empty());
    for (unsigned long long uid : offered) EXPECT_NE(uid, 54u) << "another star is never offered";
    QX_NodeItemsSelect* second = rowOf(list, list, list->getTable(), 0);
    ASSERT_NE(second, nullptr);
    second->onTreChooseClicked(nullptr, 0);
    // The pick goes to slot(1), whose button opened the list, although slot(0) is the one already
    // filled.
    EXPECT_EQ(page->slot(1).getUID(), offered[0]);
    runFrames(2);
    EXPECT_EQ(page->getSubLayer(), nullptr) << "the list closes";

    // A filled slot: its material on top, its button off (the engine's disabled look covers the highlight).
    button->setTag(1);
    page->onSelectItemClicked(button.get());
    list = dynamic_cast<QX_LayerSelectMaterial*>(page->getSubLayer());
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->getCurrentUID(), 52u);
    EXPECT_TRUE(list->getSelectedArea()->isVisible());
    ASSERT_EQ(list->getSelectedArea()->children().size(), 1u);
    auto* current = dynamic_cast<QX_NodeItemsSelect*>(list->getSelectedArea()->children()[0]);
    ASSERT_NE(current, nullptr);
    EXPECT_EQ(current->getSelectUID(), 52u);
    EXPECT_FALSE(current->getButton()->isEnabled());

    // A list without a listener takes no pick.
    QX_LayerSelectMaterial* alone = shown(QX_LayerSelectMaterial::create({51, 53}, 0, 2));
    ASSERT_NE(alone, nullptr);
    QX_NodeItemsSelect* row = rowOf(alone, alone, alone->getTable(), 0);
    ASSERT_NE(row, nullptr);
    row->onTreChooseClicked(nullptr, 0);
    EXPECT_EQ(alone->parent(), scene());
}

TEST_F(ComposeTest, HubTabsByMenuOrButtonAndTheLuckyBannerCountsDown) {
    connect();
    setServerClock(socket, 1000);
    NSGameFunction::CCFunctionInterface* function = nullptr;
    ASSERT_TRUE(QX_FunctionMgr::getInstance()->queryFunctionByType(201, &function));
    auto* compose = dynamic_cast<QX_ComposeInterface*>(function);
    ASSERT_NE(compose, nullptr);
    QX_MsgBuffer info;
    // The end time is absolute: the clock stands at 1000, so 3601 seconds remain, just over the
    // limit where the text changes from minutes to hours.
    info.writeU32(1000 + 3601);
    // Four characters of three UTF-8 bytes each make 12 bytes.
    info.Write("幸运合成", 12);
    info.writeU16(0);
    info.writeU16(0);
    compose->recvcombine_info(&info);
    auto* hub = dynamic_cast<QX_LayerComposeMain*>(compose->createFunctionDialog());
    ASSERT_NE(hub, nullptr);
    shown(hub);
    EXPECT_TRUE(hub->getBanner()->isVisible());
    EXPECT_EQ(text(hub->getDescription()), "幸运合成");
    EXPECT_EQ(text(hub->getLeftTime()), "1小时");
    EXPECT_TRUE(hub->isTicking());

    // Looks into the container anew on each call, because every change of tab replaces the page.
    // It gives null unless exactly one page is there, so an old page left beside the new one fails
    // too.
    auto page = [hub]() -> QX_RandomComposePlatformEx* {
        const std::vector<kite::Node*> shownPages = hub->getContainer()->children();
        return shownPages.size() == 1 ? dynamic_cast<QX_RandomComposePlatformEx*>(shownPages[0]) : nullptr;
    };
    ASSERT_NE(page(), nullptr);
    EXPECT_EQ(page()->getType(), 1) << "the pet tab first";
    EXPECT_FALSE(hub->getPetTab()->isEnabled());
    EXPECT_TRUE(hub->getEquipTab()->isEnabled());
    // Marks the first pet page, so that a page kept and shown again could be told from a newly
    // made one.
    page()->slot(0).setUID(7);
    QX_RandomComposePlatformEx* petPage = page();
    hub->getContainer()->setPosition(kite::Point(-5000, -5000));  // the pages' own buttons lie over the hub's
    // The equipment tab by its menu item, the pet tab back by the control-button form of its selector.
    kite::UiTestDriver::pressMenuItem(hub->getEquipTab());
    ASSERT_NE(page(), nullptr);
    EXPECT_EQ(page()->getType(), 2);
    EXPECT_TRUE(hub->getPetTab()->isEnabled());
    EXPECT_FALSE(hub->getEquipTab()->isEnabled());
    // The equipment page is showing, so the pet name comes first and then the equipment name. This
    // way each press really changes the page, and so does the menu press after the loop.
    for (const char* name : {"onMonsterComposeClicked", "onCardComposeClicked"}) {
        const kite::LayoutDeclaration::Handler* control = nullptr;
        // A selector may be declared in two forms under one name, so the flag is compared as well
        // to get the control-button form.
        for (const kite::LayoutDeclaration::Handler& h : QX_LayerComposeMain::declaration().handlers())
            if (h.control && h.name == name) control = &h;
        ASSERT_NE(control, nullptr) << name;
        auto* button = dynamic_cast<kite::ControlButton*>(kite::UiTestDriver::widgetFor(hub, hub, *control, true));
        ASSERT_NE(button, nullptr) << name;
        kite::UiTestDriver::pressButton(button);
        ASSERT_NE(page(), nullptr) << name;
        EXPECT_EQ(page()->getType(), std::string(name) == "onMonsterComposeClicked" ? 1 : 2) << name;
    }
    kite::UiTestDriver::pressMenuItem(hub->getPetTab());
    ASSERT_NE(page(), nullptr);
    // petPage serves for its address only, since the page it points to has been replaced and may
    // be freed.
    EXPECT_NE(page(), petPage);
    EXPECT_EQ(page()->slot(0).getUID(), 0u) << "the pet page comes back empty";

    // The countdown: 0 s at the end time, hidden one second later.
    setServerClock(socket, 1000 + 3601);
    // The text changes on the hub's tick, not when the clock is set, so a second has to pass
    // first.
    advance(1.0f);
    EXPECT_EQ(text(hub->getLeftTime()), "0秒");
    EXPECT_TRUE(hub->getBanner()->isVisible());
    setServerClock(socket, 1000 + 3602);
    advance(1.0f);
    EXPECT_FALSE(hub->getBanner()->isVisible());
    EXPECT_FALSE(hub->isTicking());
}

TEST_F(ComposeTest, LuckyInformationIsAskedWithAnEmptyRequest) {
    connect();
    const size_t before = server.frameCount();
    // The request is sent twice, once directly and once through onLoadingScene(), and both ways
    // must give the same bytes.
    ASSERT_TRUE(QX_ComposeInterface::sendcombine_info());
    kite::RefPtr<QX_ComposeInterface> compose(new QX_ComposeInterface());
    compose->release();
    compose->onLoadingScene();
    // Five bytes are the bare header: the length 5 counting itself, a zero byte and the message
    // number 0x3397 (13207), with no body behind it.
    EXPECT_EQ(requestsFrom(before, 2), (std::vector<Bytes>{{0x00, 0x05, 0x00, 0x33, 0x97}, {0x00, 0x05, 0x00, 0x33, 0x97}}));
}
