// The daily gifts: the interface's merged kinds and sources, the window's
// pages, sort, badges and claim reply, the level push, and the rows' titles,
// icons and claim press, with replies from the loopback server.
#include "QX_DailyRewrd.h"
#include "QX_DailyRewrdInfo.h"
#include "QX_GiftLevelDataSource.h"
#include "QX_GiftsInterface.h"
#include "QX_LayerMainGift.h"
#include "QX_LayerRewardMore.h"
#include "QX_NodeGiftUnit.h"
#include "QX_NodeItem.h"
#include "QX_NodePet.h"
#include "RewardsFixture.h"
#include "kite/ui/ControlButton.h"
#include "kite/ui/MenuItem.h"
#include "kite/ui/TableViewCell.h"

namespace {

using qxtest::giftOf;
using qxtest::GiftKind;

// A test that needs the window sends the gift list first (message 11008) and opens the window on
// it. It then changes the gifts with a claim reply (11012) or a level push (10107) and reads the
// window back. The opening page and the badges depend on the gifts, so that order matters.
class DailyGiftsTest : public RewardsTest {
protected:
    // The manager call comes first and its result is dropped: it is made for its effect, before
    // current() is asked for the interface.
    static QX_GiftsInterface* gifts() {
        QX_FunctionMgr::getInstance();
        return QX_GiftsInterface::current();
    }
    // Sends the kinds as message 11008 in the order given, which the order checks on kinds and
    // gifts rely on.
    bool list(const std::vector<GiftKind>& kinds) {
        return reply(11008, [&](QX_MsgBuffer& b) { qxtest::writeGiftList(b, kinds); });
    }
    // Gives null when the dialog is missing or of another class, so callers check it before use.
    // The window joins the scene only when the cast succeeds.
    kite::RefPtr<QX_LayerMainGift> window() {
        kite::RefPtr<QX_ResWindow> made(gifts()->createFunctionDialog());
        kite::RefPtr<QX_LayerMainGift> w(dynamic_cast<QX_LayerMainGift*>(made.get()));
        if (w) scene()->addChild(w.get());
        return w;
    }
    // Reduces a list to its needs in list order, so one comparison checks both content and
    // sorting. Two gifts with the same need look alike here.
    static std::vector<unsigned int> needs(kite::ObjectArray* gifts) {
        std::vector<unsigned int> out;
        for (kite::Object* o : gifts->items()) out.push_back(static_cast<QX_DailyRewrd*>(o)->getNeedValue());
        return out;
    }
    // The rows the window's table shows, by index.
    static std::vector<QX_NodeGiftUnit*> rows(QX_LayerMainGift* w) {
        // A window without a table gives no rows, and a cell with no unit under kUnitTag is
        // skipped, so the result can be shorter than cells(). The pointers are raw: a test that
        // keeps one across a change of the list holds it in a RefPtr.
        std::vector<QX_NodeGiftUnit*> out;
        if (w->getTable() == nullptr) return out;
        for (kite::TableViewCell* cell : w->getTable()->cells())
            if (auto* unit = dynamic_cast<QX_NodeGiftUnit*>(cell->childByTag(QX_GiftLevelDataSource::kUnitTag)))
                out.push_back(unit);
        return out;
    }
    // A claim reply names its gift by kind and need, not by index, so it still finds the gift
    // after the list has been sorted.
    bool claimReply(unsigned char type, unsigned int need, unsigned char result) {
        return reply(11012, [&](QX_MsgBuffer& b) {
            b.writeU8(type);
            b.writeU32(need);
            b.writeU8(result);
        });
    }
    // Tabs and badges count 0 online, 1 login, 2 level, while pages count 1 online, 2 level, 3
    // login. So badge 2 belongs to page 2, but badge 1 belongs to page 3. A hidden badge reads as
    // "hidden" whatever text its label still holds.
    static std::string badge(QX_LayerMainGift* w, int i) {
        if (!w->getBadge(i)->isVisible()) return "hidden";
        return w->getBadgeLabel(i)->string();
    }
};

}  // namespace

TEST_F(DailyGiftsTest, ASecondListMergesIntoTheSameKindsListsAndSources) {
    ASSERT_TRUE(serverTime(5000));
    // The kinds come as 3 then 1, with no level kind, so the test can tell kept order from sorted
    // order and a kept kind from an appended one.
    ASSERT_TRUE(list({{3, 1, {giftOf(1), giftOf(2)}}, {1, 0, {giftOf(600)}}}));
    EXPECT_EQ(gifts()->getKinds()->count(), 2u);
    // The pointer is kept to compare identity after the second list: a source points at this very
    // object, so replacing the list instead of refilling it would leave the source on the old one.
    kite::ObjectArray* loginList = gifts()->getInfoByType(kGiftTypeThird)->getInfo();
    QX_GiftLevelDataSource* time = gifts()->getDataSourceByType(kGiftTypeFirst);
    QX_GiftLevelDataSource* level = gifts()->getDataSourceByType(kGiftTypeSecond);
    ASSERT_NE(time, nullptr);
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(level->getGifts(), nullptr) << "the first list had no level kind: no rows";
    EXPECT_EQ(gifts()->getDataSourceByType(kGiftTypeThird)->getGifts(), loginList);
    EXPECT_EQ(QX_GiftsInterface::getLoginTime(), 5000u);

    // The clock moves on before the second list, so a login time taken again would read 6000 and
    // be caught below.
    ASSERT_TRUE(serverTime(6000));
    // This list leaves out kind 1 and brings kind 2 ahead of kind 3. The kinds end as 3, 1, 2:
    // kind 1 survives its absence, and kind 3 keeps its place at index 0.
    ASSERT_TRUE(list({{2, 4, {giftOf(5)}}, {3, 2, {giftOf(7), giftOf(8), giftOf(9)}}}));
    EXPECT_EQ(gifts()->getKinds()->count(), 3u) << "a new kind appends, the kept ones stay in their order";
    EXPECT_EQ(static_cast<QX_DailyRewrdInfo*>(gifts()->getKinds()->objectAtIndex(0))->getType(), 3);
    EXPECT_EQ(gifts()->getInfoByType(kGiftTypeThird)->getInfo(), loginList) << "the same list object";
    EXPECT_EQ(needs(loginList), (std::vector<unsigned int>{7, 8, 9}));
    EXPECT_EQ(gifts()->getInfoByType(kGiftTypeThird)->getNowValue(), 2u);
    EXPECT_EQ(gifts()->getDataSourceByType(kGiftTypeFirst), time) << "the sources are made once";
    // The level kind has a gift by now, but its source was made while the kind was missing and
    // still holds no list.
    EXPECT_EQ(gifts()->getDataSourceByType(kGiftTypeSecond)->getGifts(), nullptr);
    EXPECT_EQ(QX_GiftsInterface::getLoginTime(), 5000u) << "the login time is not moved";
    // A type outside the three kinds gives null rather than some default source.
    EXPECT_EQ(gifts()->getDataSourceByType(static_cast<EGiftType>(0)), nullptr);
}

TEST_F(DailyGiftsTest, ACutListKeepsTheKindsReadWhole) {
    // The count promises three kinds, but the message holds one whole kind and the lone type byte
    // of a second. The half-read kind is not added, so the count below is 1.
    ASSERT_TRUE(reply(11008, [](QX_MsgBuffer& b) {
        b.writeU16(3);
        qxtest::writeGiftKind(b, {2, 1, {giftOf(1)}});
        b.writeU8(3);  // a kind cut inside its value
    }));
    EXPECT_EQ(gifts()->getKinds()->count(), 1u);
    EXPECT_NE(gifts()->getDataSourceByType(kGiftTypeSecond), nullptr) << "the sources are made after a cut list too";
}

TEST_F(DailyGiftsTest, PagesSortBadgesAndTheOnlineTab) {
    // The level kind has the value 10 and mixes a taken gift, a gift out of reach and two equal
    // needs. The login gifts stand out of order at day 2, so a sort on that page would show.
    ASSERT_TRUE(list({{1, 0, {giftOf(600, true)}},
                      {2, 10, {giftOf(10), giftOf(5, true), giftOf(20), giftOf(1), giftOf(10)}},
                      {3, 2, {giftOf(3), giftOf(1), giftOf(2)}}}));
    kite::RefPtr<QX_LayerMainGift> w = window();
    ASSERT_TRUE(w);
    EXPECT_EQ(w->getPage(), 2) << "every online gift taken: the level page";
    EXPECT_FALSE(w->getTab(0)->isVisible()) << "and the online tab hidden";
    // The tab of the page on show is the disabled one, and the other stays enabled so that it can
    // be pressed.
    EXPECT_FALSE(w->getTab(2)->isEnabled());
    EXPECT_TRUE(w->getTab(1)->isEnabled());
    // Opening the level page sorts the interface's own list in place, not a copy, so the table,
    // the badges and later lookups all see the new order.
    EXPECT_EQ(needs(gifts()->getInfoByType(kGiftTypeSecond)->getInfo()), (std::vector<unsigned int>{1, 10, 10, 20, 5}))
        << "not taken first, then the smaller need; a stable sort";
    EXPECT_EQ(badge(w.get(), 0), "hidden");
    EXPECT_EQ(badge(w.get(), 1), "1") << "login days 2 of 3, 1, 2";
    // At level 10 the gifts of 1, 10 and 10 can be claimed; 20 is out of reach and 5 is taken,
    // which leaves 3.
    EXPECT_EQ(badge(w.get(), 2), "3");
    // The taken gift still gets a row, so the table has five rows although the badge says 3.
    EXPECT_EQ(w->getTable()->cellCount(), 5u);
    EXPECT_EQ(rows(w.get()).front()->getGift()->getNeedValue(), 1u) << "the first row shows the sorted first";

    // The handler's number follows the tab, not the page: onGiftClicked1 opens page 3 and
    // onGiftClicked2 opens page 2.
    w->onGiftClicked1(nullptr);
    EXPECT_EQ(w->getPage(), 3);
    EXPECT_EQ(needs(gifts()->getInfoByType(kGiftTypeThird)->getInfo()), (std::vector<unsigned int>{3, 1, 2}))
        << "the login page keeps the server's order";
    EXPECT_FALSE(w->getTab(1)->isEnabled());
    EXPECT_TRUE(w->getTab(2)->isEnabled());
}

TEST_F(DailyGiftsTest, TakingTheLastOnlineGiftMovesToTheLevelPage) {
    // One online gift is already taken and one is left, so the window still opens on page 1. The
    // claim below takes the last one.
    ASSERT_TRUE(list({{1, 700, {giftOf(600), giftOf(300, true)}}, {2, 1, {giftOf(1)}}}));
    kite::RefPtr<QX_LayerMainGift> w = window();
    ASSERT_TRUE(w);
    EXPECT_EQ(w->getPage(), 1);
    EXPECT_TRUE(w->getTab(0)->isVisible());
    ASSERT_TRUE(claimReply(1, 600, 0));
    EXPECT_TRUE(gifts()->getInfoByType(kGiftTypeFirst)->getRewardByNeedValue(600)->getIsGet());
    EXPECT_EQ(w->getPage(), 2);
    EXPECT_FALSE(w->getTab(0)->isVisible());
}

TEST_F(DailyGiftsTest, ClaimRepliesByResult) {
    std::vector<GiftKind> kinds = {{1, 700, {giftOf(600, false, {{20001, 2}}, {{1001, 1}})}},
                                   {2, 30, {}},
                                   {3, 1, {giftOf(1)}}};
    // Eight level gifts make a list long enough to set a scroll offset on, and needs 1 to 8 start
    // out sorted, so a taken gift's move to the end is easy to see.
    for (unsigned int n = 1; n <= 8; ++n) kinds[1].gifts.push_back(giftOf(n, false, {{20001, n}}));
    ASSERT_TRUE(list(kinds));
    kite::RefPtr<QX_LayerMainGift> w = window();
    ASSERT_TRUE(w);
    w->onGiftClicked2(nullptr);
    ASSERT_EQ(w->getPage(), 2);
    kite::TableView* table = w->getTable();
    ASSERT_NE(table, nullptr);
    // The offset is taken relative to where the table starts, so a redraw that jumps back to the
    // start would differ by 150.
    const kite::Point scrolled(0, table->contentOffset().y + 150);
    table->setContentOffset(scrolled, false);

    // Taking gift 3 turns the order into 1, 2, 4, 5, 6, 7, 8, 3, so the redraw moves rows as well
    // as changing one.
    ASSERT_TRUE(claimReply(2, 3, 0));
    QX_DailyRewrd* three = gifts()->getInfoByType(kGiftTypeSecond)->getRewardByNeedValue(3);
    EXPECT_TRUE(three->getIsGet());
    EXPECT_EQ(needs(gifts()->getInfoByType(kGiftTypeSecond)->getInfo()).back(), 3u) << "the taken gift moved last";
    EXPECT_EQ(table->contentOffset().y, scrolled.y) << "the redraw keeps the scroll offset";
    auto* shown = dynamic_cast<QX_LayerRewardMore*>(w->getSubLayer());
    ASSERT_NE(shown, nullptr) << "the gift's rewards";
    EXPECT_FALSE(shown->getShowRoleInfoPanel());
    EXPECT_EQ(shown->parent(), w.get());

    // For result 2 the kind picks the text: level, online time or login days, and the unknown kind
    // 9 gives none. Result 4, and a result of 0 for a gift that is not in the lists, also give
    // none.
    struct Case {
        unsigned char type;
        unsigned int need;
        unsigned char result;
        const char* toast;
    } cases[] = {{2, 4, 1, "已领取"},       {1, 600, 2, "在线时长不足"}, {2, 4, 2, "等级不足"},
                 {3, 1, 2, "连续登陆天数不足"}, {9, 4, 2, "-"},         {2, 4, 3, "无此礼包配置"},
                 {2, 4, 4, "-"},          {2, 99, 0, "-"},          {9, 4, 0, "-"}};
    for (const Case& c : cases) {
        // Cleared each time, so a toast left by the case before can't pass for this one's.
        clearBoxes();
        ASSERT_TRUE(claimReply(c.type, c.need, c.result));
        EXPECT_EQ(toastText(), c.toast) << int(c.type) << " " << c.need << " " << int(c.result);
    }
    // Gift 4 was named by several replies above, none of which was a success for it.
    EXPECT_FALSE(gifts()->getInfoByType(kGiftTypeSecond)->getRewardByNeedValue(4)->getIsGet())
        << "only a result of 0 takes a gift";
    EXPECT_EQ(w->getSubLayer(), shown) << "an unknown gift shows nothing more";
}

TEST_F(DailyGiftsTest, TheLevelPushUpdatesLevelGiftsAndRedrawsOnlyTheLevelPage) {
    ASSERT_TRUE(list({{2, 3, {giftOf(5), giftOf(8)}}, {3, 1, {giftOf(1)}}}));
    kite::RefPtr<QX_LayerMainGift> w = window();
    ASSERT_TRUE(w);
    // Leaves the level page before the push, so the push changes the gifts while another page is
    // on show.
    w->onGiftClicked1(nullptr);
    ASSERT_EQ(w->getPage(), 3);
    EXPECT_EQ(badge(w.get(), 2), "hidden");
    ASSERT_TRUE(reply(10107, [](QX_MsgBuffer& b) { b.writeU16(6); }));
    QX_DailyRewrdInfo* level = gifts()->getInfoByType(kGiftTypeSecond);
    // The push writes the new level into the gifts, and claimability is worked out from those. At
    // 6 the gift of 5 is reached and the gift of 8 is not, so the count is 1 although the kind's
    // own value still reads 3.
    EXPECT_EQ(level->getRewardByNeedValue(5)->getNowValue(), 6u);
    EXPECT_EQ(level->getNowValue(), 3u) << "the kind's own value stays";
    EXPECT_EQ(level->getEnableCount(), 1);
    EXPECT_EQ(badge(w.get(), 2), "hidden") << "the login page is not redrawn";
    // Going to the level page redraws the badges, which brings in the count that the push had
    // already changed.
    w->onGiftClicked2(nullptr);
    EXPECT_EQ(badge(w.get(), 2), "1");
    ASSERT_TRUE(reply(10107, [](QX_MsgBuffer& b) { b.writeU16(9); }));
    EXPECT_EQ(badge(w.get(), 2), "2") << "the level page redraws";
}

TEST_F(DailyGiftsTest, RowsTitlesIconsAndButtons) {
    // No window is opened here, so nothing sorts the lists and the indexes in the table below
    // follow the order written here.
    ASSERT_TRUE(list({{3, 7, {giftOf(5), giftOf(7), giftOf(9), giftOf(7, true)}},
                      {1, 0, {giftOf(60, false, {{20001, 2}, {10001, 1}}, {{1001, 1}})}},
                      {2, 4, {giftOf(4, true), giftOf(4), giftOf(5)}}}));
    struct Case {
        EGiftType type;
        unsigned int index;
        const char* title;
        bool enabled;
        const char* need;
    } cases[] = {
        {kGiftTypeThird, 0, "已领取", false, "5天"},      // the day has gone by
        {kGiftTypeThird, 1, "领取奖励", true, "7天"},      {kGiftTypeThird, 2, "不可领取", false, "9天"},
        {kGiftTypeThird, 3, "已领取", false, "7天"},      {kGiftTypeSecond, 0, "已领取", false, "4级"},
        {kGiftTypeSecond, 1, "领取奖励", true, "4级"},     {kGiftTypeSecond, 2, "不可领取", false, "5级"},
        {kGiftTypeFirst, 0, "不可领取", false, "1分钟"},
    };
    // Each row is built straight from its gift, without a table. The title and the enabled state
    // go together: only a gift that can be claimed now has a button that can be pressed.
    for (const Case& c : cases) {
        auto* gift = static_cast<QX_DailyRewrd*>(gifts()->getInfoByType(c.type)->getInfo()->objectAtIndex(c.index));
        kite::RefPtr<QX_NodeGiftUnit> row(QX_NodeGiftUnit::create(gift));
        ASSERT_TRUE(row);
        EXPECT_EQ(row->getButton()->titleForState(kite::ControlState::Normal), c.title) << c.type << " " << c.index;
        EXPECT_EQ(row->getButton()->isEnabled(), c.enabled) << c.type << " " << c.index;
        EXPECT_EQ(std::string(row->getNeedLabel()->string()), c.need) << c.type << " " << c.index;
    }
    // The need of 60 is in seconds and is shown as one minute.
    auto* online = static_cast<QX_DailyRewrd*>(gifts()->getInfoByType(kGiftTypeFirst)->getInfo()->objectAtIndex(0));
    kite::RefPtr<QX_NodeGiftUnit> row(QX_NodeGiftUnit::create(online));
    const auto& icons = row->getIconHolder()->children();
    // Two items and one pet give three icons, the items first. They stand 126 apart, at x 63, 189
    // and 315, and the pet sits at y 0 where the items sit at y 8.
    ASSERT_EQ(icons.size(), 3u);
    EXPECT_NE(dynamic_cast<QX_NodeItem*>(icons[0]), nullptr);
    EXPECT_EQ(icons[0]->position(), kite::Point(63, 8));
    EXPECT_EQ(icons[1]->position(), kite::Point(189, 8));
    ASSERT_NE(dynamic_cast<QX_NodePet*>(icons[2]), nullptr);
    EXPECT_EQ(icons[2]->position(), kite::Point(315, 0));
}

TEST_F(DailyGiftsTest, ScrolledRowsAreFilledAgainWithTheirIndexsGift) {
    // Level 100 reaches every need. Even needs carry a pet besides the item, so neighbouring rows
    // differ in icon count, and an icon left over from a reused row would show.
    GiftKind level{2, 100, {}};
    for (unsigned int n = 1; n <= 12; ++n)
        level.gifts.push_back(n % 2 ? giftOf(n, false, {{20001, n}}) : giftOf(n, false, {{20001, n}}, {{1001, 1}}));
    ASSERT_TRUE(list({level}));
    kite::RefPtr<QX_LayerMainGift> w = window();
    ASSERT_TRUE(w);
    kite::TableView* table = w->getTable();
    ASSERT_NE(table, nullptr);
    std::vector<QX_NodeGiftUnit*> first = rows(w.get());
    ASSERT_FALSE(first.empty());
    // Goes to one end of the table and then to the other, so rows leave the view and come back
    // before they are checked.
    table->setContentOffset(kite::Point(0, table->minContainerOffset().y), false);
    table->setContentOffset(kite::Point(0, 0), false);
    for (kite::TableViewCell* cell : table->cells()) {
        auto* unit = dynamic_cast<QX_NodeGiftUnit*>(cell->childByTag(QX_GiftLevelDataSource::kUnitTag));
        ASSERT_NE(unit, nullptr);
        // With needs 1 to 12 and none taken, sorted order equals index order, so row 0 must show
        // need 1 and one icon, and row 1 need 2 and two icons.
        const unsigned int need = static_cast<unsigned int>(cell->idx()) + 1;
        EXPECT_EQ(unit->getGift()->getNeedValue(), need) << "row " << cell->idx();
        EXPECT_EQ(unit->getIconHolder()->children().size(), need % 2 ? 1u : 2u) << "row " << cell->idx();
        EXPECT_EQ(std::string(unit->getNeedLabel()->string()), std::to_string(need) + "级");
    }
}

TEST_F(DailyGiftsTest, ARowPressedAfterASecondListClaimsItsOwnGift) {
    ASSERT_TRUE(list({{2, 9, {giftOf(5)}}}));
    kite::RefPtr<QX_LayerMainGift> w = window();
    ASSERT_TRUE(w);
    std::vector<QX_NodeGiftUnit*> shown = rows(w.get());
    ASSERT_EQ(shown.size(), 1u);
    // Holds the row itself, so that it outlives any change the second list makes to the table.
    kite::RefPtr<QX_NodeGiftUnit> row(shown[0]);
    // The second list empties the kind's list; the row is pressed before its window redraws.
    QX_MsgBuffer second = qxtest::payload([](QX_MsgBuffer& b) { qxtest::writeGiftList(b, {{2, 9, {giftOf(8)}}}); });
    // The handler is called directly with the payload, not through the server, so the press comes
    // right after the list has changed.
    gifts()->sc_daily_reward_list(&second);
    EXPECT_EQ(row->getGift()->getNeedValue(), 5u) << "the row keeps its own gift alive";
    const size_t from = server.frameCount();
    row->onCommitClicked(nullptr, 0);
    std::vector<Bytes> sent = requestsFrom(from);
    ASSERT_FALSE(sent.empty());
    // The frame is its length 10, a zero byte, the id 0x2B03 (11011), the kind 2 and the need 5.
    // The need of 5, not 8, shows that the press used the row's gift and not whatever the list now
    // holds at that index.
    EXPECT_EQ(sent.back(), (Bytes{0x00, 0x0A, 0x00, 0x2B, 0x03, 0x02, 0x00, 0x00, 0x00, 0x05}))
        << "11011 {u8 type, u32 need}";
}
