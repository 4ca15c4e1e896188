// The daily sign-in: the month calendar's days, places and states, the reward
// rows of the cycle, the sign-in window's states and draw reply, the entry's
// flags and the tutorial step on close, with replies from the loopback server.
#include <ctime>
#include <map>

#include "DailyRewardValue.h"
#include "JavaCallArgs.h"
#include "QX_DEMgr.h"
#include "QX_DailyEntry.h"
#include "QX_DailyInterface.h"
#include "QX_GiftsInterface.h"
#include "QX_ItemMgr.h"
#include "QX_LayerCalender.h"
#include "QX_LayerRegistration.h"
#include "QX_LayerRewardMore.h"
#include "QX_NodeCalenderUnit.h"
#include "QX_NodeSignItemView.h"
#include "QX_TutorialMgr.h"
#include "RewardTemplete.h"
#include "RewardsFixture.h"
#include "kite/ui/ControlButton.h"
#include "kite/ui/TableViewCell.h"

namespace {

// Checks the month grid, the reward rows, the sign-in window and the daily entry against data
// seeded by qxtest::signInData and replies sent through the loopback server. The date arithmetic
// is tested without a fixture; the other tests share SignInTest, whose helpers read the grid's
// cells back, open a window on the running scene or build reply 11006. Data has to be seeded
// before the window is created, and a later change to it shows in the window's state only after
// onResetWnd. The entry, by contrast, follows a reply without being asked.
tm dayOf(int year, int month, int day) {
    tm t{};
    // tm counts years from 1900 and months from 0, so 2025-04-15 is stored as 125, 3, 15.
    t.tm_year = year - 1900;
    t.tm_mon = month - 1;
    t.tm_mday = day;
    // Noon keeps the date fixed: with tm_isdst at -1 mktime decides on daylight saving itself, and
    // an hour's correction cannot cross midnight.
    t.tm_hour = 12;
    t.tm_isdst = -1;
    mktime(&t);  // the weekday
    return t;
}

class SignInTest : public RewardsTest {
protected:
    // Column and row (from the bottom) of each day's cell.
    static std::map<int, std::pair<int, int>> places(QX_LayerCalender* grid) {
        // A cell's place is its position divided by the cell size and cut to whole numbers, so x =
        // 3 * width gives column 3. The map is keyed by day: two cells of one day would share an
        // entry, so the size checks count distinct days.
        const kite::Size cell = QX_NodeCalenderUnit::getWndSize();
        std::map<int, std::pair<int, int>> out;
        for (kite::Node* child : grid->children())
            if (auto* unit = dynamic_cast<QX_NodeCalenderUnit*>(child))
                out[unit->getDay()] = {static_cast<int>(unit->position().x / cell.width),
                                       static_cast<int>(unit->position().y / cell.height)};
        return out;
    }
    static QX_NodeCalenderUnit* cellOf(QX_LayerCalender* grid, int day) {
        for (kite::Node* child : grid->children())
            if (auto* unit = dynamic_cast<QX_NodeCalenderUnit*>(child))
                if (unit->getDay() == day) return unit;
        return nullptr;
    }
    // Null when create() fails, and then nothing joins the scene; callers assert on it first. The
    // returned RefPtr keeps the window usable for the rest of the test.
    kite::RefPtr<QX_LayerRegistration> window() {
        kite::RefPtr<QX_LayerRegistration> w(QX_LayerRegistration::create());
        if (w) scene()->addChild(w.get());
        return w;
    }
    // Only code 1 carries the further fields. With any other code the message ends after that
    // byte, and the taken argument is not sent.
    bool signReply(unsigned char code, unsigned char taken) {
        return reply(11006, [&](QX_MsgBuffer& b) {
            b.writeU8(code);
            if (code != 1) return;
            b.writeU8(2);
            b.writeU8(4);
            b.writeU8(taken);
            b.writeU16(1);
            b.writeU8(15);
        });
    }
};

}  // namespace

TEST(Calendar, DaysInMonthAndTheLastDaysWeekday) {
    // 2100 divides by 100 but not by 400 and has no leap day, while 2000 has one. Months 0 and 13
    // give 0 days instead of reading outside the year.
    struct Case {
        int year, month, days;
    } cases[] = {{2100, 2, 28}, {2000, 2, 29}, {2024, 2, 29}, {2023, 2, 28}, {2025, 4, 30},
                 {2025, 12, 31}, {2025, 0, 0},  {2025, 13, 0}};
    for (const Case& c : cases) EXPECT_EQ(QX_LayerCalender::getDaysInMonth(c.year, c.month), c.days) << c.year << "-" << c.month;
    // Neither date is the last of its month, so the function has to find that day itself: April 15
    // is a Tuesday but April 30 a Wednesday (3, with Sunday as 0).
    tm april = dayOf(2025, 4, 15);
    EXPECT_EQ(QX_LayerCalender::getWeekDayOfLastDay(&april), 3);
    tm december = dayOf(2024, 12, 1);
    EXPECT_EQ(QX_LayerCalender::getWeekDayOfLastDay(&december), 2);
}

TEST_F(SignInTest, TheGridHangsTheLastDayInItsWeekdayOnTheBottomRow) {
    qxtest::signInData(1, 0, {}, 7);
    kite::RefPtr<QX_LayerCalender> grid(QX_LayerCalender::create());
    const kite::Size cell = QX_NodeCalenderUnit::getWndSize();
    ASSERT_GT(cell.width, 0);
    grid->drawMonth(dayOf(2025, 4, 15));  // 30 days, the last a Wednesday
    std::map<int, std::pair<int, int>> at = places(grid.get());
    ASSERT_EQ(at.size(), 30u);
    // Places count back from the last day. Day 30 is in column 3; day 27 is three cells earlier,
    // in column 0, and day 26 wraps to column 6 one row up. Day 1 is 29 cells back: 3 - 29 = -26,
    // which is column 2, four rows up.
    EXPECT_EQ(at[30], std::make_pair(3, 0));
    EXPECT_EQ(at[27], std::make_pair(0, 0));
    EXPECT_EQ(at[26], std::make_pair(6, 1));
    EXPECT_EQ(at[1], std::make_pair(2, 4));
    EXPECT_EQ(grid->contentSize(), kite::Size(7 * cell.width, 5 * cell.height));
    EXPECT_EQ(grid->anchor(), kite::Point(0.5f, 0.0f));

    grid->drawMonth(dayOf(2024, 12, 3));  // 31 days, the last a Tuesday
    at = places(grid.get());
    ASSERT_EQ(at.size(), 31u) << "a redraw replaces the cells";
    EXPECT_EQ(at[31], std::make_pair(2, 0));
    // 30 cells back from column 2 is -28, exactly four rows up in column 0. The days thus fill
    // rows 0 to 4, while the height below counts six.
    EXPECT_EQ(at[1], std::make_pair(0, 4));
    EXPECT_EQ(grid->contentSize().height, 6 * cell.height) << "day 1 on a Sunday: an empty row on top";

    // A month of as many days fills the same cells again, in the new month's places and states.
    QX_NodeCalenderUnit* kept = cellOf(grid.get(), 31);
    grid->drawMonth(dayOf(2025, 1, 10));  // 31 days, the last a Friday
    at = places(grid.get());
    ASSERT_EQ(at.size(), 31u);
    EXPECT_EQ(cellOf(grid.get(), 31), kept);
    EXPECT_EQ(at[31], std::make_pair(5, 0));
    EXPECT_EQ(at[1], std::make_pair(3, 4));
    EXPECT_EQ(cellOf(grid.get(), 9)->getState(), 3);
    EXPECT_TRUE(cellOf(grid.get(), 10)->getToday());
    // Day 3 was today in the December drawing. Since the cells are reused, the flag has to be
    // cleared as well as set.
    EXPECT_FALSE(cellOf(grid.get(), 3)->getToday());
    EXPECT_EQ(grid->contentSize().height, 5 * cell.height);
}

TEST_F(SignInTest, DayStatesFollowTheLoginRecordsAndTheServerClock) {
    // 1744689600 is 04:00 UTC, so noon holds only in a zone eight hours ahead. The clock and the
    // records are set before the grid exists, because it draws its month here without a drawMonth
    // call.
    ASSERT_TRUE(serverTime(1744689600));  // 2025-04-15 12:00 in the device's zone
    qxtest::signInData(1, 0, {3, 20}, 7);
    kite::RefPtr<QX_LayerCalender> grid(QX_LayerCalender::create());
    scene()->addChild(grid.get());
    // A login record decides first: day 20 is still to come and yet has state 2. Without a record
    // a past day has state 3, and today or a later day state 1.
    struct Case {
        int day, state;
        bool today;
    } cases[] = {{3, 2, false}, {20, 2, false}, {5, 3, false}, {14, 3, false}, {15, 1, true}, {16, 1, false}};
    for (const Case& c : cases) {
        QX_NodeCalenderUnit* unit = cellOf(grid.get(), c.day);
        ASSERT_NE(unit, nullptr) << c.day;
        EXPECT_EQ(unit->getState(), c.state) << c.day;
        EXPECT_EQ(unit->getToday(), c.today) << c.day;
        EXPECT_EQ(unit->getRegisterMark()->isVisible(), c.state == 2) << c.day;
        EXPECT_EQ(unit->getMissMark()->isVisible(), c.state == 3) << c.day;
        EXPECT_EQ(unit->getTodayMark()->isVisible(), c.today) << c.day;
        EXPECT_EQ(unit->getDataNode()->children().size(), 1u) << "the day's digits";
    }
    // The list reply redraws the grid (the item manager has read it first).
    ASSERT_TRUE(reply(11002, [](QX_MsgBuffer& b) {
        b.writeU16(0);
        b.writeU16(1);
        b.writeU8(5);
    }));
    EXPECT_EQ(cellOf(grid.get(), 5)->getState(), 2);
    // The reply's records replace the seeded ones and are not merged with them: day 3 loses its
    // mark and counts as missed.
    EXPECT_EQ(cellOf(grid.get(), 3)->getState(), 3);
}

TEST_F(SignInTest, RewardRowsRunThroughTheCycleFromTheDueDay) {
    qxtest::signInData(5, 0, {}, 7);
    kite::RefPtr<QX_LayerRegistration> w = window();
    ASSERT_TRUE(w);
    EXPECT_EQ(w->getDueDay(), 5);
    std::vector<int> days;
    for (unsigned int i = 0; i < 10; ++i) days.push_back(w->dayOfRow(i)->getID());
    // Row i shows the day at index (due - 1 + i) % 7. With 5 due, row 0 has index 4, day 5, and
    // row 3 has index 7 % 7 = 0, day 1.
    EXPECT_EQ(days, (std::vector<int>{5, 6, 7, 1, 2, 3, 4, 5, 6, 7}));
    EXPECT_EQ(w->numberOfCellsInTableView(w->getTable()), 30u);
    EXPECT_EQ(QX_NodeSignItemView::dayText(0), "今天");
    EXPECT_EQ(QX_NodeSignItemView::dayText(1), "明天");
    // From the third row on the number is the row's offset plus one, counted from today; it is not
    // the day of the cycle.
    EXPECT_EQ(QX_NodeSignItemView::dayText(2), "第3天");
    EXPECT_EQ(QX_NodeSignItemView::dayText(29), "第30天");

    // Row 1 (day 6: an item) and row 2 (day 7) as the table shows them; day 6 = item x 6.
    kite::TableViewCell* cell = w->getTable()->cellAtIndex(1);
    ASSERT_NE(cell, nullptr);
    auto* row = dynamic_cast<QX_NodeSignItemView*>(cell->childByTag(QX_LayerRegistration::kRowTag));
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(std::string(row->getDayLabel()->string()), "明天");
    ASSERT_EQ(row->getIconHolder()->children().size(), 2u) << "day 6: an item and a pet";
    EXPECT_EQ(row->getIconHolder()->children()[0]->position(), kite::Point(63, 95));
    EXPECT_EQ(row->getIconHolder()->children()[1]->position(), kite::Point(189, 87));
}

TEST_F(SignInTest, AMissingDayLeavesItsRowEmpty) {
    qxtest::signInData(0, 0, {}, 7);
    kite::RefPtr<QX_LayerRegistration> w = window();
    ASSERT_TRUE(w);
    // Only row 0 falls outside the cycle: row 1 has index 0 - 1 + 1 = 0, which is day 1.
    EXPECT_EQ(w->dayOfRow(0), nullptr) << "a due day of 0: index -1";
    EXPECT_EQ(w->dayOfRow(1)->getID(), 1);
    kite::TableViewCell* cell = w->getTable()->cellAtIndex(0);
    ASSERT_NE(cell, nullptr);
    EXPECT_TRUE(cell->children().empty());

    qxtest::signInData(3, 0, {}, 0);
    // The window is already open with rows drawn from seven days, so the reset has to empty those
    // too.
    w->onResetWnd();
    for (unsigned int i = 0; i < 30; ++i) EXPECT_EQ(w->dayOfRow(i), nullptr) << "no reward days: no row divides by 0";
    for (kite::TableViewCell* c : w->getTable()->cells()) EXPECT_TRUE(c->children().empty());
}

TEST_F(SignInTest, StatesDrawAndItsReply) {
    qxtest::signInData(4, 0, {1, 2}, 7);
    kite::RefPtr<QX_LayerRegistration> w = window();
    ASSERT_TRUE(w);
    EXPECT_EQ(w->getState(), 0);
    EXPECT_TRUE(w->getButton()->isEnabled());

    // Counted before the request, so that requestsFrom waits for a frame beyond those already
    // received.
    const size_t from = server.frameCount();
    w->onRequestReward(nullptr, 0);
    std::vector<Bytes> sent = requestsFrom(from);
    ASSERT_FALSE(sent.empty());
    EXPECT_EQ(sent.back(), (Bytes{0x00, 0x06, 0x00, 0x2A, 0xFD, 0x02}));

    // Installed before the reply, since the gain is reported while the reply is handled. The
    // recorded calls add up over the test, so the later count of 1 means no second report.
    kite::FakeJavaBridge* java = kite::FakeJavaBridge::installNew();
    ASSERT_TRUE(signReply(1, 1));
    auto* shown = dynamic_cast<QX_LayerRewardMore*>(w->getSubLayer());
    ASSERT_NE(shown, nullptr) << "state 0: the due day's rewards";
    const std::vector<std::string> gained = qxtest::javaCallArgs(*java, QX_DEMgr::kClassPath, "getItem");
    ASSERT_EQ(gained.size(), 1u) << "day 4: its one item reported";
    EXPECT_EQ(gained[0].substr(0, 6), "20001,");
    EXPECT_NE(gained[0].find("签到奖励"), std::string::npos) << gained[0];
    EXPECT_FALSE(shown->getShowRoleInfoPanel());
    EXPECT_FALSE(w->getButton()->isEnabled());
    // The data already holds the reply's taken byte, but getState keeps the value of the last
    // reset; frames alone do not change it.
    runFrames(2);
    EXPECT_EQ(w->getState(), 0) << "the window redraws only when asked";

    // Seen as taken: only the sound; a failed draw disables the button.
    shown->removeFromParent(true);
    // Clears the window's own pointer, so that a null sublayer after the next reply proves that
    // none was opened.
    w->setSubLayer(nullptr);
    w->onResetWnd();
    EXPECT_EQ(w->getState(), 1);
    ASSERT_TRUE(signReply(1, 1));
    EXPECT_EQ(w->getSubLayer(), nullptr);
    EXPECT_EQ(qxtest::javaCallArgs(*java, QX_DEMgr::kClassPath, "getItem").size(), 1u) << "nothing more reported";
    // Seeding again enables the button; otherwise the failed draw would find it disabled already
    // and prove nothing.
    qxtest::signInData(4, 0, {1, 2}, 7);
    w->onResetWnd();
    ASSERT_TRUE(w->getButton()->isEnabled());
    ASSERT_TRUE(signReply(3, 0));
    EXPECT_FALSE(w->getButton()->isEnabled());
    EXPECT_EQ(w->getSubLayer(), nullptr);

    // Without a sign-in entry: the first reward day is due and the state is 2.
    QX_ItemMgr::getInstance()->getDailyRewardArray()->removeAllObjects();
    w->onResetWnd();
    EXPECT_EQ(w->getState(), 2);
    EXPECT_EQ(w->getDueDay(), 1);
    EXPECT_FALSE(w->getButton()->isEnabled());
}

TEST_F(SignInTest, ClosingDuringAShownStepCompletesIt) {
    qxtest::signInData(4, 0, {}, 7);
    kite::RefPtr<QX_LayerRegistration> w = window();
    ASSERT_TRUE(w);
    // Set after the window is made and just before the close, so that the close is what clears it.
    QX_TutorialMgr::getInstance()->setHasTutorialDilog(true);
    w->onCloseClick(nullptr);
    EXPECT_FALSE(QX_TutorialMgr::getInstance()->getHasTutorialDilog());
}

TEST_F(SignInTest, EntryFlagsFollowTheSignInEntry) {
    qxtest::signInData(4, 0, {}, 7);
    // Creating the registry registers the interfaces; current() relies on that.
    QX_FunctionMgr::getInstance();
    QX_DailyInterface* daily = QX_DailyInterface::current();
    ASSERT_NE(daily, nullptr);
    kite::RefPtr<NSGameFunction::CCFunctionWnd> made(daily->createEntryDialog());
    auto* entry = dynamic_cast<QX_DailyEntry*>(made.get());
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->getType(), 101);
    scene()->addChild(entry);
    EXPECT_TRUE(entry->m_pNodeFlag1->isVisible());
    EXPECT_FALSE(entry->m_pNodeFlag2->isVisible());
    EXPECT_FALSE(entry->m_pNodeEvent->isVisible());
    EXPECT_EQ(std::string(entry->m_pTxtFlag2->string()), "1");

    ASSERT_TRUE(signReply(1, 1));
    runFrames(2);
    EXPECT_FALSE(entry->m_pNodeFlag1->isVisible()) << "taken: both flags hidden";
    EXPECT_FALSE(entry->m_pNodeFlag2->isVisible());

    kite::RefPtr<QX_DailyEntry> other(new QX_DailyEntry());
    // new leaves one reference and the RefPtr adds its own. Releasing the first makes the RefPtr
    // the only owner.
    other->release();
    EXPECT_FALSE(other->setDataSource(QX_GiftsInterface::current())) << "only the sign-in interface";
    EXPECT_NE(dynamic_cast<QX_LayerRegistration*>(kite::RefPtr<QX_ResWindow>(daily->createFunctionDialog()).get()), nullptr);
}
