// The arena windows: the main window's tabs, counts, reward moment and
// re-challenge; the opponent list and its rows; the top-eight list, its report
// rows and the replay; the checked template filler and the banner.
#include <cstdlib>
#include <ctime>

#include "DailyRewardValue.h"
#include "NSGameHelperTemplate.h"
#include "PvpFixture.h"
#include "QX_Championship.h"
#include "QX_ChampionshipEntryDialog.h"
#include "QX_ChampionshipFunctionDialog.h"
#include "QX_DataFriend.h"
#include "QX_FriendMgr.h"
#include "QX_FunctionConfigure.h"
#include "QX_ItemMgr.h"
#include "QX_ItemTemplate.h"
#include "QX_LayerPVPRanking.h"
#include "QX_LyaerReportTop8.h"
#include "QX_MailData.h"
#include "QX_MailList.h"
#include "QX_NodePVPInfo.h"
#include "QX_NodeReportBox.h"
#include "QX_SceneGame.h"
#include "RewardTemplete.h"
#include "RewardTempleteValue.h"
#include "RichText.h"
#include "kite/base/ObjectArray.h"
#include "kite/layout/TimelineManager.h"
#include "kite/ui/ControlButton.h"

using NSGameHelper::fillTemplateChecked;
using pvptest::Row;

namespace {

// Sets TZ for the case and puts it back.
struct Zone {
    explicit Zone(const char* tz) {
        // The value is copied into a string, because the pointer from getenv may no longer be
        // valid after setenv. The tzset call then makes the C library take up the new zone.
        const char* old = std::getenv("TZ");
        had_ = old != nullptr;
        if (had_) old_ = old;
        ::setenv("TZ", tz, 1);
        ::tzset();
    }
    // A TZ that was not set is removed again rather than set to an empty text, which the C library
    // would treat differently.
    ~Zone() {
        if (had_) ::setenv("TZ", old_.c_str(), 1);
        else ::unsetenv("TZ");
        ::tzset();
    }
    bool had_ = false;
    std::string old_;
};

// Writes one report in the field order of reply 10807. The number goes into two 16-bit fields, so
// the text expected in a row does not depend on which of them it uses.
void writeReport(QX_MsgBuffer& b, const std::string& first, const std::string& second, unsigned short number,
                 unsigned long long id, unsigned int time) {
    b.Write(first.data(), static_cast<unsigned int>(first.size()));
    b.Write(second.data(), static_cast<unsigned int>(second.size()));
    b.writeU16(number);
    b.writeU16(number);
    b.WriteUINT64(id);
    b.writeU32(time);
}

// A missing label reads as "-", so it fails a comparison instead of crashing and cannot be
// mistaken for a label with empty text.
std::string label(kite::TtfLabel* l) { return l ? l->string() : "-"; }

}  // namespace

TEST(TemplateFiller, FillsMatchingConversionsAndShowsOthersAsWritten) {
    kite::LogCapture log;
    // The values are three texts and a number, so a pattern is filled only when its conversions
    // are exactly %s, %s, %s, %d in that order; %% is plain text and does not count. Any mismatch
    // in number, kind or form leaves the whole pattern untouched, not just the conversion at
    // fault.
    struct Case {
        const char* pattern;
        std::string out;
    } cases[] = {
        {"%s与%s, %s第%d名 100%%", "甲与乙, 甲第3名 100%"},
        {"%s%s%s%s%s", "%s%s%s%s%s"},  // five conversions for four values
        {"%s%s%n%d", "%s%s%n%d"},
        {"%d%s%s%d", "%d%s%s%d"},      // kinds out of order
        {"%s%s%s%5d", "%s%s%s%5d"},    // a width
        {"%s %s", "%s %s"},            // fewer conversions than values
        {"末尾%", "末尾%"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(fillTemplateChecked(c.pattern, {"甲", "乙", "甲", 3}), c.out) << c.pattern;
    EXPECT_TRUE(log.hasFragment("shown as written"));
    EXPECT_EQ(fillTemplateChecked("%s", {"%s%n%d"}), "%s%n%d") << "a value is never a format";
    // Cut at 511 bytes, never inside a character.
    std::string many;
    for (int i = 0; i < 200; ++i) many += "甲";
    const std::string cut = fillTemplateChecked(many, {});
    // 200 characters of three bytes are 600. Of the 511 bytes allowed, 170 whole characters use
    // 510, and the one byte left over cannot hold another.
    EXPECT_EQ(cut.size(), 510u);
}

class ArenaWindowsTest : public PvpTest {
protected:
    void SetUp() override {
        PvpTest::SetUp();
        QX_ItemMgr::getInstance();
        // adopt takes over the reference that new gave, so no release is needed here.
        championship = kite::RefPtr<QX_Championship>::adopt(new QX_Championship());
    }
    void TearDown() override {
        // The window goes before the function object that made it, and both go before the base
        // fixture is taken down.
        window.reset();
        championship.reset();
        PvpTest::TearDown();
    }
    // Gives null when the function makes no window of this type, so the tests check the result
    // before using it. The fixture holds the window, and the returned pointer is borrowed.
    QX_ChampionshipFunctionDialog* open() {
        window = dynamic_cast<QX_ChampionshipFunctionDialog*>(championship->createFunctionDialog());
        if (window) scene()->addChild(window.get());
        waitForRequest(10801);  // the opponent list's request, in before the case's own
        return window.get();
    }
    template <class T>
    T* tab() const {
        // Asks for exactly one child. Content of an earlier tab left in the container therefore
        // gives null, just as content of the wrong type does.
        kite::Node* c = window->getContainer();
        return c && c->children().size() == 1 ? dynamic_cast<T*>(c->children().front()) : nullptr;
    }
    // The requests of the id after `from`, waiting a little for them to come (and for no more).
    size_t countOf(unsigned short id, size_t from) {
        auto count = [&] {
            size_t n = 0;
            for (unsigned short i : idsFrom(from)) n += i == id;
            return n;
        };
        // Ends as soon as the first request is in. After a second without one the count is simply
        // 0.
        qxtest::waitFor([&] { return count() > 0; }, std::chrono::milliseconds(1000));
        // A surplus request would come close behind the first; the pause lets it arrive before the
        // final count.
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        return count();
    }

    kite::RefPtr<QX_Championship> championship;
    kite::RefPtr<QX_ChampionshipFunctionDialog> window;
};

TEST_F(ArenaWindowsTest, TabsBuildTheirContentAndTheRedrawShowsCountsAndUnreadReports) {
    setServerTime(1700000000);
    role()->setPVPTimes(15);
    // Taken before the window opens, so that the list request made by opening it is counted below.
    size_t sent = server.frameCount();
    ASSERT_NE(open(), nullptr);
    EXPECT_EQ(window->getTab(), QX_ChampionshipFunctionDialog::kOpponents);
    QX_LayerPVPRanking* list = tab<QX_LayerPVPRanking>();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(countOf(10801, sent), 1u);
    EXPECT_EQ(label(window->getRestCountLabel()), "剩余次数:15/15");
    EXPECT_EQ(label(window->getRestRecoveryLabel()), "下次恢复：00:00") << "15 counts: no countdown";
    waitForRequest(10801);

    // The opponents tab again: nothing new.
    window->OnClickScramble(nullptr);
    // The same pointer shows that the list was kept and not built a second time.
    EXPECT_EQ(tab<QX_LayerPVPRanking>(), list);
    // Reports twice: two lists, two history requests of table 4.
    sent = server.frameCount();
    window->OnClickReport(nullptr);
    QX_MailList* first = tab<QX_MailList>();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->getCurrentTable(), kmMailsTableArena);
    // A table fetched once is asked again only while it has unread reports.
    QX_MailData::getInstance()->setMailUnRead(kmMailsTableArena, 2);
    window->OnClickReport(nullptr);
    EXPECT_NE(tab<QX_MailList>(), first);
    ASSERT_TRUE(server.waitForFrames(sent + 2));
    // The same frame twice: length 6, request 0x2CED = 11501, and the table number as body.
    EXPECT_EQ(requestsFrom(sent), (std::vector<Bytes>{{0x00, 0x06, 0x00, 0x2C, 0xED, 4}, {0x00, 0x06, 0x00, 0x2C, 0xED, 4}}));

    // Unread reports: 0 hides the count, 17 shows it, 150 shows 99.
    struct Case {
        int unread;
        bool shown;
        const char* text;
    } cases[] = {{0, false, nullptr}, {17, true, "17"}, {150, true, "99"}};
    for (const Case& c : cases) {
        QX_MailData::getInstance()->setMailUnRead(kmMailsTableArena, c.unread);
        window->onResetWnd();
        EXPECT_EQ(window->getMailNumNode()->isVisible(), c.shown) << c.unread;
        if (c.text) {
            EXPECT_EQ(label(window->getMailNumLabel()), c.text);
        }
    }

    // Fewer counts: the countdown to the next recovery; once passed, zero and the counts again.
    role()->setPVPTimes(3);
    // 125 seconds ahead of the server clock, which the label shows as two minutes and five
    // seconds.
    role()->setNextPvpcvTime(1700000000 + 125);
    window->onTick(0);
    EXPECT_EQ(label(window->getRestRecoveryLabel()), "下次恢复：02:05");
    // Ten seconds behind the clock: the label stays at zero instead of counting into the negative.
    role()->setNextPvpcvTime(1699999990);
    window->onTick(0);
    EXPECT_EQ(label(window->getRestRecoveryLabel()), "下次恢复：00:00");
    EXPECT_EQ(label(window->getRestCountLabel()), "剩余次数:3/15");

    // A 10807 after the player left the top-eight tab: the boxes go, the tab stays.
    QX_Message::sharedQX_Message()->showMessage("", 15.0f);
    ASSERT_TRUE(replyWith(10807, [](QX_MsgBuffer& b) { b.writeU16(0); }));
    EXPECT_NE(tab<QX_MailList>(), nullptr);
    EXPECT_EQ(scene()->childByTag(QX_Message::kPopupTag), nullptr);
}

TEST_F(ArenaWindowsTest, TheRewardMomentIsTheNextLocalMidnightOfTheUtcDateAndMovesInWholeDays) {
    // 2023-11-14 22:13:20 UTC.
    const unsigned int now = 1700000000;
    {
        Zone z("UTC");
        // In UTC the 14th ends 6400 seconds after now, at 1700006400.
        EXPECT_EQ(QX_ChampionshipFunctionDialog::nextRewardMoment(now), 1700006400u);
    }
    {
        Zone z("Asia/Shanghai");  // 2023-11-14 00:00 local is 2023-11-13 16:00 UTC
        // The date is read in UTC, the 14th, but the midnight after it is a local one. The 15th
        // begins in Shanghai eight hours before it does in UTC: 1700006400 - 28800 = 1699977600.
        // That is earlier than now, so the result can lie behind the clock.
        EXPECT_EQ(QX_ChampionshipFunctionDialog::nextRewardMoment(now), 1699977600u);
    }
    setServerTime(now);
    // Set before the window opens, since the window works out its reward moment in the local zone.
    Zone z("UTC");
    ASSERT_NE(open(), nullptr);
    EXPECT_EQ(window->getRewardMoment(), 1700006400u);
    // 1700006400 - 1700000000 = 6400 seconds, which is 1 hour, 46 minutes and 40 seconds.
    EXPECT_EQ(label(window->getRewardTimeLabel()), "01:46:40");
    // The clock jumps three days and an hour past the moment: one update, the moment past the clock.
    const int updates = window->getRewardUpdates();
    // Three days added to the moment would still be an hour behind the clock, so it moves four,
    // and 23 hours are left. The counter goes up by one, not by four.
    setServerTime(1700006400 + 3 * 86400 + 3600);
    window->onTick(0);
    EXPECT_EQ(window->getRewardUpdates(), updates + 1);
    EXPECT_EQ(window->getRewardMoment(), 1700006400u + 4 * 86400);
    EXPECT_EQ(label(window->getRewardTimeLabel()), "23:00:00");
    // The moment is ahead of the clock again, so a further tick must not count as another update.
    window->onTick(0);
    EXPECT_EQ(window->getRewardUpdates(), updates + 1);
}

TEST_F(ArenaWindowsTest, TheTitleRewardsAndTheRewardButton) {
    QX_ItemMgr* items = QX_ItemMgr::getInstance();
    // Template 21 is the one that gets a name here; 999, used below, is never added.
    QX_ItemTemplate* berry = new QX_ItemTemplate(21, 1);
    berry->setItemName("浆果");
    items->addItemTemplate(berry);
    berry->release();
    kite::ObjectArray* titles = items->getTitleRewardArray();
    // The array belongs to the manager and may hold entries already. Emptied, it gives the window
    // nothing to show for the title.
    titles->removeAllObjects();
    kite::LogCapture log;
    ASSERT_NE(open(), nullptr);
    EXPECT_EQ(label(window->getReputationLabel()), "") << "no title table: nothing";
    // Title 1 gets the number 10 and title 2 gets 20, so the number in the text tells which entry
    // was used.
    for (unsigned char id : {1, 2}) {
        RewardTemplete* t = new RewardTemplete();
        t->setID(id);
        // Each entry lists a known and an unknown template. The unknown one is left out of the
        // text and logged, and the known one is still shown.
        for (unsigned short value : {21, 999}) {
            RewardTempleteValue* v = RewardTempleteValue::create();
            v->setType(1);
            v->setValueID(value);
            v->setNumber(id * 10u);
            t->getRewardArray()->addObject(v);
        }
        // The array takes over the reference from new, so there is no release. The values above
        // come from create and are added with addObject instead.
        titles->adoptObject(t);
    }
    role()->setTitle(1);
    window->updateRewardState();
    EXPECT_EQ(label(window->getReputationLabel()), "浆果:10 ");
    EXPECT_TRUE(log.hasFragment("template 999 names nothing"));
    role()->setTitle(7);
    window->updateRewardState();
    EXPECT_EQ(label(window->getReputationLabel()), "浆果:20 ") << "no entry for the title: the last";
    EXPECT_FALSE(window->getRewardButton()->isEnabled());
    DailyRewardValue* open = DailyRewardValue::create();
    open->setType(1);
    items->getDailyRewardArray()->addObject(open);
    // The button follows the daily reward array only when the state is worked out again.
    window->updateRewardState();
    EXPECT_TRUE(window->getRewardButton()->isEnabled());
    // The draw's success toasts the rewards.
    ASSERT_TRUE(reply(11006, {1, 1, 1, 1}));
    // The end of the toast is the title's reward text, still with 20 because the title is 7.
    EXPECT_EQ(toastText(), "获得浆果*浆果:20 ");
}

TEST_F(ArenaWindowsTest, APendingReChallengeIsSentOnceWhenTheWindowIsBackInView) {
    // Counts have to be left, or the duel would end in an offer instead of a request.
    role()->setPVPTimes(2);
    ASSERT_NE(open(), nullptr);
    // The flag, the id and the rank wait in the arena data until the window has finished entering.
    arena->setGoFight(true);
    arena->setFightRoleID(77);
    arena->setFightRank(9);
    const size_t sent = server.frameCount();
    window->onEnterFinished();
    // The first call has cleared the flag, so this one finds nothing to send. The frame below
    // carries id 77 and rank 9 once.
    window->onEnterFinished();
    EXPECT_FALSE(arena->getGoFight());
    EXPECT_EQ(requestsFrom(sent), (std::vector<Bytes>{{0x00, 0x0B, 0x00, 0x2A, 0x34, 0, 0, 0, 77, 0, 9}}));
}

TEST_F(ArenaWindowsTest, TheTopEightListShowsTenRowsFirstOnTopWithTheirTextsAndDays) {
    // The conversions are three texts and a number, as the filler demands for a report: first
    // name, second name, first name again, number.
    reportTemplate("[color=ffd700]%s[/color]胜%s, %s第%d名");
    setServerTime(1700000000);
    ASSERT_NE(open(), nullptr);
    const size_t sent = server.frameCount();
    window->OnClickReportTop8(nullptr);
    EXPECT_EQ(window->getTab(), QX_ChampionshipFunctionDialog::kTopEight);
    // The tab is already open, so this click must not ask for the list again.
    window->OnClickReportTop8(nullptr);
    EXPECT_EQ(countOf(10806, sent), 1u);
    ASSERT_TRUE(replyWith(10807, [](QX_MsgBuffer& b) {
        b.writeU16(12);
        // Row 1 is dated exactly 86400 seconds back, row 2 is 5000 seconds ahead of the clock, and
        // the others are 86399 seconds back, one short of a day. Twelve rows are sent so that the
        // cut at ten shows.
        for (unsigned short i = 0; i < 12; ++i)
            writeReport(b, "甲" + std::to_string(i), "乙", i, 900 + i,
                        i == 2 ? 1700005000 : 1700000000 - (i == 1 ? 86400 : 86399));
    }));
    QX_LyaerReportTop8* top = tab<QX_LyaerReportTop8>();
    ASSERT_NE(top, nullptr);
    EXPECT_EQ(top->getRowCount(), 10);
    QX_NodeReportBox* row0 = top->getRow(0);
    QX_NodeReportBox* row9 = top->getRow(9);
    ASSERT_NE(row0, nullptr);
    ASSERT_NE(row9, nullptr);
    // The eleventh report was in the reply, but there is no row for it.
    EXPECT_EQ(top->getRow(10), nullptr);
    EXPECT_GT(row0->position().y, row9->position().y) << "the first row on top";
    EXPECT_STREQ(row0->getRichText()->getString(), "[color=ffd700]甲0[/color]胜乙, 甲0第0名");
    EXPECT_EQ(label(row0->getTimeLabel()), "今日") << "86 399 s ago";
    // Whole days are counted: 86400 / 86400 is 1, while 86399 / 86400 is 0 and counts as today. A
    // date in the future is treated as today as well.
    EXPECT_EQ(label(top->getRow(1)->getTimeLabel()), "1天前") << "86 400 s ago";
    EXPECT_EQ(label(top->getRow(2)->getTimeLabel()), "今日") << "dated after the clock";
    EXPECT_EQ(row0->getReportUid(), 900u);
    EXPECT_FALSE(row0->isVisableBeatBackMenu());
    EXPECT_TRUE(row0->isVisible());

    // A template whose conversions do not match is shown as written; braces become angle brackets.
    for (const char* t : {"%s%s%s%s%s", "{b}%n"}) {
        reportTemplate(t);
        QX_NodeReportBox* box = QX_NodeReportBox::create();
        p_pvp_replay_info info;
        info.firstName = "%s";
        box->setReportInfo(info);
        EXPECT_STREQ(box->getRichText()->getString(), std::string(t) == "{b}%n" ? "<b>%n" : t);
    }
}

TEST_F(ArenaWindowsTest, AReplayIsAskedForAndPlayedBehindASlideOrToastedWhenExpired) {
    reportTemplate("%s%s%s%d");
    // The slide to the battle would otherwise take its time; switched off, the new scene is there
    // after two frames. Put back at the end, as the director is shared.
    kite::Director::getInstance()->setInstantTransitions(true);
    ASSERT_NE(open(), nullptr);
    window->OnClickReportTop8(nullptr);
    ASSERT_TRUE(replyWith(10807, [](QX_MsgBuffer& b) {
        b.writeU16(1);
        // The id has eight different bytes, so the request below shows their order as well as
        // their number.
        writeReport(b, "甲", "乙", 2, 0x0102030405060708ULL, 0);
    }));
    QX_LyaerReportTop8* top = tab<QX_LyaerReportTop8>();
    ASSERT_NE(top, nullptr);
    size_t sent = server.frameCount();
    // The click keeps the id in the function object and the names in the window, because the reply
    // brings only a code and the fight record.
    top->getRow(0)->OnClickReplay(nullptr);
    EXPECT_EQ(championship->getFightReplayUID(), 0x0102030405060708ULL);
    EXPECT_EQ(window->getReplayInfo().secondName, "乙");
    // Length 13, request 0x2A39 = 10809, then the id in eight bytes, high byte first.
    EXPECT_EQ(requestsFrom(sent), (std::vector<Bytes>{{0x00, 0x0D, 0x00, 0x2A, 0x39, 1, 2, 3, 4, 5, 6, 7, 8}}));
    ASSERT_TRUE(reply(10810, {2}));
    EXPECT_EQ(toastText(), "战报已经过期");

    kite::Scene* base = scene();
    ASSERT_TRUE(replyWith(10810, [](QX_MsgBuffer& b) {
        b.writeU8(0);
        pvptest::writeFight(b, 1);
    }));
    // Lets the scene change take effect before the running scene is looked at.
    runFrames(2);
    ASSERT_NE(scene(), base);
    auto* battle = dynamic_cast<QX_SceneGame*>(scene()->childByTag(QX_SceneGame::kLayerTag));
    ASSERT_NE(battle, nullptr);
    // A replay is marked with fight type 7, whereas a live arena duel is played as type 2.
    EXPECT_EQ(battle->getRecord()->getFightType(), 7);
    kite::Director::getInstance()->popScene();
    runFrames(2);
    kite::Director::getInstance()->setInstantTransitions(false);
}

TEST_F(ArenaWindowsTest, TheBannerShowsItsMarkWhileCountsAreLeftAndTheEntranceGatesByLevel) {
    dirs_->writeResource("config/functions.xml",
                         "<functions><page id=\"1\"><function type=\"403\" level=\"12\" name=\"竞技场\"/></page></functions>");
    // Makes the level 12 written above take effect in place of a table read earlier.
    QX_FunctionConfigure::destroyInstance();
    // The first byte is the number of counts. With 0 the banner starts without its mark.
    ASSERT_TRUE(reply(10116, {0, 0, 0, 0, 0}));
    QX_ChampionshipEntryDialog* banner = QX_ChampionshipEntryDialog::create();
    ASSERT_NE(banner, nullptr);
    scene()->addChild(banner);
    ASSERT_TRUE(banner->isEnabled());
    EXPECT_EQ(banner->getTimelines()->runningSequenceName(), "normal");
    ASSERT_TRUE(reply(10116, {4, 0, 0, 0, 0}));
    // Going by the counts, this sequence is the one with the mark and "normal" the one without it.
    EXPECT_EQ(banner->getTimelines()->runningSequenceName(), "Default Timeline");
    ASSERT_TRUE(reply(10117, {1, 0, 0, 0, 0}));
    EXPECT_EQ(banner->getTimelines()->runningSequenceName(), "Default Timeline");

    // One level short of the 12 in the file; the toast takes its number from there.
    PvpRoleFields::setLevel(11);
    championship->onEntryClicked(nullptr);
    EXPECT_EQ(toastText(), "训练师, 该功能将在12级开放");
}

class ArenaListTest : public PvpTest {
protected:
    // The scene and list_ both hold the list. It is null when it could not be made, so callers
    // check it first.
    QX_LayerPVPRanking* make(const kite::Size& size = kite::Size(600, 360)) {
        list_ = QX_LayerPVPRanking::create(size);
        if (list_) scene()->addChild(list_.get());
        return list_.get();
    }
    void TearDown() override {
        list_.reset();
        PvpTest::TearDown();
    }
    kite::RefPtr<QX_LayerPVPRanking> list_;
};

TEST_F(ArenaListTest, TheFirstFightableRowIsScrolledToTheTopAndRowsShowTheirMarks) {
    role()->setUID(4242);
    // Gives a friend record whose one reference belongs to the temporary, so after the statement
    // only the manager's own reference is left.
    auto person = [](unsigned int id) { return kite::RefPtr<QX_DataFriend>::adopt(new QX_DataFriend(id)); };
    QX_FriendMgr::getInstance()->addFriend(person(11).get());
    // 11 is both friend and enemy, 12 only an enemy, so the two rows show which mark wins.
    QX_FriendMgr::getInstance()->addEnemy(person(11).get());
    QX_FriendMgr::getInstance()->addEnemy(person(12).get());
    // No fightable row: at the start.
    ASSERT_TRUE(list(16, {{3, 3}, {4, 4}}));
    QX_LayerPVPRanking* l = make();
    ASSERT_NE(l, nullptr);
    EXPECT_FLOAT_EQ(l->getTable()->contentOffset().y, l->getTable()->minContainerOffset().y);
    // Rows at 3, 4, 11, 12 and the player's own (16) last: the first fightable (11) at the top.
    ASSERT_TRUE(list(16, {{3, 3}, {4, 4}, {11, 11}, {12, 12}}));
    runFrames(2);
    kite::TableView* table = l->getTable();
    const float h = l->getRowSize().height;
    // 3 and 4 are passed over. The first fightable row has index 2, so the list stands two row
    // heights on from its start.
    EXPECT_FLOAT_EQ(table->contentOffset().y, table->minContainerOffset().y + 2 * h);
    QX_NodePVPInfo* eleven = QX_LayerPVPRanking::rowOf(table->cellAtIndex(2));
    ASSERT_NE(eleven, nullptr);
    EXPECT_TRUE(eleven->getFriendNode()->isVisible());
    EXPECT_FALSE(eleven->getEnemyNode()->isVisible()) << "a friend before an enemy";
    EXPECT_TRUE(eleven->getBattleNode()->isVisible());
    QX_NodePVPInfo* twelve = QX_LayerPVPRanking::rowOf(table->cellAtIndex(3));
    ASSERT_NE(twelve, nullptr);
    EXPECT_TRUE(twelve->getEnemyNode()->isVisible());
    QX_NodePVPInfo* own = QX_LayerPVPRanking::rowOf(table->cellAtIndex(4));
    ASSERT_NE(own, nullptr);
    EXPECT_FALSE(own->getCheckNode()->isVisible()) << "the player's own row";
    EXPECT_FALSE(own->getBattleNode()->isVisible());
    // The list's own request has to be in before the frames are counted, or it would pass for one
    // caused by the clicks.
    waitForRequest(10801);
    const size_t sent = server.frameCount();
    own->onCompareClick(nullptr);
    own->onCheckClicked(nullptr);
    runFrames(2);
    EXPECT_EQ(server.frameCount(), sent) << "the own row asks for nothing";
    // Back to the start, so that row 0 is in view and has a cell again.
    table->setContentOffset(table->minContainerOffset(), false);
    QX_NodePVPInfo* three = QX_LayerPVPRanking::rowOf(table->cellAtIndex(0));
    ASSERT_NE(three, nullptr);
    EXPECT_TRUE(three->getCheckNode()->isVisible());
    EXPECT_STREQ(three->getLayout(), "res/arena_node_top3.ccbi");
    EXPECT_EQ(three->getRow()->getRoleID(), 3u);
    three->onCheckClicked(nullptr);
    // The count from before the clicks on the own row is still used, so this one frame also shows
    // that they sent nothing. Request 0x28B3 is 10419, and id 3 fills the first four bytes of its
    // body.
    EXPECT_EQ(requestsFrom(sent), (std::vector<Bytes>{{0x00, 0x0B, 0x00, 0x28, 0xB3, 0, 0, 0, 3, 0, 0}}));
}

TEST_F(ArenaListTest, ARowTouchedBetweenTheListReplyAndTheRedrawUsesTheRecordItKept) {
    // One count is left, so the click on the row goes straight to the duel request.
    role()->setPVPTimes(1);
    ASSERT_TRUE(list(12, {{11, 11}, {10, 10}}));
    QX_LayerPVPRanking* l = make();
    ASSERT_NE(l, nullptr);
    waitForRequest(10801);
    QX_NodePVPInfo* row = QX_LayerPVPRanking::rowOf(l->getTable()->cellAtIndex(0));
    ASSERT_NE(row, nullptr);
    // The manager reads a new list (emptying the old); the list redraws only with its own copy of the reply.
    QX_MsgBuffer empty;
    empty.writeU16(12);
    empty.writeU16(0);
    // Calling the reader directly changes the manager's list without the reply reaching the
    // window, which leaves the old rows on screen over an empty list.
    arena->recvpvp_get_list(&empty);
    EXPECT_EQ(arena->getRankList()->count(), 0u);
    const size_t sent = server.frameCount();
    row->onFightClicked(nullptr);
    // Id 11 and rank 11 come from the record the row holds itself. A row that looked itself up
    // again by index would find nothing.
    EXPECT_EQ(requestsFrom(sent), (std::vector<Bytes>{{0x00, 0x0B, 0x00, 0x2A, 0x34, 0, 0, 0, 11, 0, 11}}));
    EXPECT_EQ(arena->getTarget()->getRoleID(), 11u);
    // The redraw is what brings the table in line with the emptied list.
    l->onResetWnd();
    EXPECT_EQ(l->getTable()->cellAtIndex(0), nullptr) << "no rows: no cells";
}

TEST_F(ArenaListTest, FortyRowsScrolledThroughRefillOrReplaceTheirCells) {
    std::vector<Row> rows;
    for (unsigned short r = 1; r <= 40; ++r) rows.push_back({1000u + r, r, "名" + std::to_string(r)});
    // An own rank of 7 makes ranks 2 to 6 fightable and adds no own row, so the list holds exactly
    // the 40 rows sent, in table order.
    ASSERT_TRUE(list(7, rows));
    QX_LayerPVPRanking* l = make();
    ASSERT_NE(l, nullptr);
    kite::TableView* table = l->getTable();
    const float h = l->getRowSize().height;
    for (int step = 0; step < 40; ++step) {
        kite::Point offset = table->contentOffset();
        // A larger offset moves on to later rows, one per step, so cells leave at one end while
        // rows enter at the other.
        offset.y += h;
        table->setContentOffset(offset, false);
        for (kite::TableViewCell* cell : table->cells()) {
            QX_NodePVPInfo* info = QX_LayerPVPRanking::rowOf(cell);
            ASSERT_NE(info, nullptr);
            QX_DataPVPRank* want = row(cell->idx());
            // Compares the record itself, so a reused cell still tied to its former row is caught
            // even when the two look alike.
            ASSERT_EQ(info->getRow(), want) << cell->idx();
            // The layout depends on the rank, so a cell built for the wrong layout cannot just be
            // refilled and has to be replaced.
            EXPECT_STREQ(info->getLayout(), QX_NodePVPInfo::layoutFor(want->getRoleRank()));
            EXPECT_EQ(info->isFightable(), want->getCanFight());
            // The mark must be set in both directions: a cell from a fightable row has to hide it
            // again when it takes one that is not.
            EXPECT_EQ(info->getBattleNode()->isVisible(), want->getCanFight());
        }
    }
    // Cells in use and cells waiting for reuse together stay at six or fewer after 40 rows, so
    // replaced cells do not pile up.
    EXPECT_LE(table->cells().size() + table->freeCellCount(), 6u);
}
