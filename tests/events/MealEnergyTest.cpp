// The meal-time energy window and entry: the button states through the day
// and the keys they write, the claim's toast, the tapping round's count, the
// stale-day ask and its pause, the entry's glow and its end.
#include <ctime>
#include <string>

#include "QX_LayerEventRecoveryEnergy.h"
#include "QX_MoneyEevntMgr.h"
#include "QX_NodeRecoveryEnergyEntry.h"
#include "QX_RecoveryEnergyInterface.h"
#include "RewardsFixture.h"
#include "kite/services/SettingsStore.h"
#include "kite/ui/ControlButton.h"

namespace {

// Local midnight of 2026-03-10 (the tests run in one zone).
unsigned int midnight() {
    std::tm t{};
    t.tm_year = 2026 - 1900;
    t.tm_mon = 2;
    t.tm_mday = 10;
    // A negative value has mktime work out summer time from the zone; a fixed 0 would be an hour
    // off wherever summer time applied.
    t.tm_isdst = -1;
    return static_cast<unsigned int>(mktime(&t));
}
// Hours beyond 23 run into the next day: at(25) is one in the morning on the 11th, which the
// stale-day test uses.
unsigned int at(int hour) { return midnight() + static_cast<unsigned int>(hour) * 3600; }

// The three windows live in the manager singleton, and both the layer and the entry read them from
// there, so a test changes a window through mgr() and sees it in either.
class MealEnergyTest : public RewardsTest {
protected:
    void SetUp() override {
        RewardsTest::SetUp();
        // Morning 8-10, noon 12-14, evening 18-20, each claimable.
        const int hours[3] = {8, 12, 18};
        for (int i = 0; i < 3; ++i) {
            QX_MoneyEventEnergy* w = mgr()->getEventEnergyByIndex(i);
            w->setStartTime(static_cast<int>(at(hours[i])));
            w->setEnTime(static_cast<int>(at(hours[i] + 2)));
            w->setEnergy(30);
            w->setEnergyMin(5);
            // The gain per tap is in tenths: 25 means 2.5 energy, so 13 taps come to 32.5 before
            // the bounds of 5 and 30 apply.
            w->setOneClickGet(25);
            w->setClickSeconds(10);
            // 1 means the meal can still be claimed. The buttons treat 0 and 2 alike as used, and
            // a successful claim sets 2.
            w->setIsGet(1);
        }
    }
    // The scene is emptied and run for two frames before the manager goes, so no layer is left in
    // it to read windows that no longer exist. The fixture's own teardown comes last.
    void TearDown() override {
        scene()->removeAllChildren();
        runFrames(2);
        QX_MoneyEevntMgr::destroyInstance();
        RewardsTest::TearDown();
    }
    static QX_MoneyEevntMgr* mgr() { return QX_MoneyEevntMgr::getInstance(); }
    kite::RefPtr<QX_LayerEventRecoveryEnergy> open() {
        kite::RefPtr<QX_LayerEventRecoveryEnergy> w(QX_LayerEventRecoveryEnergy::create());
        if (w) scene()->addChild(w.get());
        return w;
    }
    // "+" enabled "享用", else the disabled title.
    static std::string look(kite::ControlButton* b) {
        return b->isEnabled() ? "+" + b->titleForState(kite::ControlState::Normal)
                              : b->titleForState(kite::ControlState::Disabled);
    }
    // A key that was never written reads as false.
    static bool key(const char* k) { return kite::SettingsStore::getInstance()->boolForKey(k, false); }
    // The id is in bytes 3 and 4, high byte first, so 11943 is 0x2E, 0xA7; shorter frames are
    // skipped. It counts every frame the server holds, not only those after a mark.
    size_t framesOf(unsigned short id) {
        size_t n = 0;
        for (const auto& f : server.frames())
            if (f.bytes.size() >= 5 && f.bytes[3] == (id >> 8) && f.bytes[4] == (id & 0xFF)) ++n;
        return n;
    }
};

}  // namespace

TEST_F(MealEnergyTest, ButtonsAndKeysThroughTheDay) {
    ASSERT_TRUE(serverTime(at(7)));
    auto w = open();
    ASSERT_NE(w.get(), nullptr);
    struct Case {
        int hour;
        const char* claimable[3];  // is get 1
        const char* used[3];       // is get 0 and 2
        int open;                  // the open window or -1
    } cases[] = {
        {7, {"未开始", "未开始", "未开始"}, {"未开始", "未开始", "未开始"}, -1},
        {9, {"+享用", "未开始", "未开始"}, {"已享用", "未开始", "未开始"}, 0},
        {11, {"已过期", "未开始", "未开始"}, {"已享用", "未开始", "未开始"}, -1},
        {13, {"已过期", "+享用", "未开始"}, {"已享用", "已享用", "未开始"}, 1},
        {15, {"已过期", "已过期", "未开始"}, {"已享用", "已享用", "未开始"}, -1},
        {19, {"已过期", "已过期", "+享用"}, {"已享用", "已享用", "已享用"}, 2},
        {21, {"已过期", "已过期", "已过期"}, {"已享用", "已享用", "已享用"}, -1},
    };
    const char* keys1[3] = {"isClickEnergy1_1", "isClickEnergy2_1", "isClickEnergy3_1"};
    const char* keys2[3] = {"isClickEnergy1_2", "isClickEnergy2_2", "isClickEnergy3_2"};
    // The time is passed to updateButtons, so one layer can be walked through the day without
    // moving the server clock.
    for (const Case& c : cases) {
        for (unsigned char isGet : {1, 0, 2}) {
            for (int i = 0; i < 3; ++i) mgr()->getEventEnergyByIndex(i)->setIsGet(isGet);
            // Set to true before each update so that clearing them can be seen: the update leaves
            // the open window's key alone and clears the others. At 13 only isClickEnergy2_2 stays
            // true, whatever the claim state is.
            for (const char* k : keys2) kite::SettingsStore::getInstance()->setBoolForKey(k, true);
            w->updateButtons(at(c.hour));
            for (int i = 0; i < 3; ++i) {
                EXPECT_EQ(look(w->button(i)), isGet == 1 ? c.claimable[i] : c.used[i])
                    << c.hour << "h is get " << int(isGet) << " button " << i;
                EXPECT_EQ(key(keys1[i]), c.open == i) << c.hour << " " << i;
                EXPECT_EQ(key(keys2[i]), c.open == i) << c.hour << " " << i;  // false unless open
            }
        }
    }
}

TEST_F(MealEnergyTest, AClaimShowsTheEstimateWithinTheWindowsBounds) {
    ASSERT_TRUE(serverTime(at(9)));
    auto w = open();
    const size_t from = server.frameCount();
    // The press starts a ten-second round and also sends a claim at once, carrying the tap count,
    // which is still 0.
    w->onMorningClicked(nullptr, 0);
    EXPECT_EQ(w->getTapSecondsLeft(), 10);
    std::vector<Bytes> sent = requestsFrom(from);
    ASSERT_EQ(sent.size(), 1u);
    // 0x278E is 10126, and the last byte is the tap count.
    EXPECT_EQ(sent[0], (Bytes{0x00, 0x06, 0x00, 0x27, 0x8E, 0x00}));
    ASSERT_TRUE(reply(10127, [](QX_MsgBuffer& b) { b.writeU8(1); }));
    EXPECT_EQ(toastText(), "成功领取，精力恢复5点。");  // no taps: the minimum
    EXPECT_EQ(mgr()->getEventEnergyByIndex(0)->getIsGet(), 2);
    EXPECT_EQ(look(w->button(0)), "已享用");

    // The handler is called directly, so it starts another round although the button already shows
    // the meal as used.
    w->onMorningClicked(nullptr, 0);
    for (int i = 0; i < 13; ++i) w->onCrzyClicked(nullptr, 0);
    clearBoxes();
    ASSERT_TRUE(reply(10127, [](QX_MsgBuffer& b) { b.writeU8(1); }));
    EXPECT_EQ(toastText(), "成功领取，精力恢复30点。");  // int(32.5) lowered to 30
    ASSERT_TRUE(reply(10127, [](QX_MsgBuffer& b) { b.writeU8(3); }));
    EXPECT_EQ(toastText(), "已经领取过精力了");
    ASSERT_TRUE(reply(10127, [](QX_MsgBuffer& b) { b.writeU8(2); }));
    EXPECT_EQ(toastText(), "不在领取精力的时间段");

    // The tapping round, its panel shown: 200 taps go as 127 when it ends.
    const size_t before = requestsFrom(from, 3).size() + from;
    w->onMorningClicked(nullptr, 0);
    for (int i = 0; i < 200; ++i) w->onCrzyClicked(nullptr, 0);
    // The panel is shown by hand, so that its hiding at the end of the round can be checked.
    w->getClickArea()->setVisible(true);
    // Eleven one-second ticks carry a ten-second round past its end.
    for (int s = 0; s <= 10; ++s) w->timeTick(1);
    EXPECT_FALSE(w->getClickArea()->isVisible());
    sent = requestsFrom(before, 2);
    ASSERT_EQ(sent.size(), 2u);
    // The count travels in one byte and is held at 0x7F, so 200 taps go out as 127.
    EXPECT_EQ(sent[1], (Bytes{0x00, 0x06, 0x00, 0x27, 0x8E, 0x7F}));
}

TEST_F(MealEnergyTest, StaleWindowsAskOnceAndPauseAfterAStaleReply) {
    ASSERT_TRUE(serverTime(at(24 + 1)));  // the next day
    // Marked before the layer opens, so that an ask made while opening counts towards the single
    // one expected after two resets.
    const size_t from = server.frameCount();
    auto w = open();
    for (int i = 0; i < 3; ++i) EXPECT_EQ(look(w->button(i)), "刷新中");
    w->onResetWnd();
    w->onResetWnd();
    EXPECT_EQ(requestsFrom(from).size(), 1u);
    EXPECT_EQ(framesOf(11943), 1u);
    // The reply still brings yesterday's windows: the next ask waits a minute.
    ASSERT_TRUE(reply(11944, [](QX_MsgBuffer& b) { b.writeU16(0); }));
    w->onResetWnd();
    // Gives a wrongly sent ask time to reach the server before the count is read.
    runFrames(5);
    EXPECT_EQ(framesOf(11943), 1u);
    // 61 seconds is just past the pause, so this reset may ask again.
    ASSERT_TRUE(serverTime(at(24 + 1) + 61));
    w->onResetWnd();
    ASSERT_TRUE(server.waitForFrames(from + 2));
    EXPECT_EQ(framesOf(11943), 2u);
}

TEST_F(MealEnergyTest, TheEntryGlowsWhileAWindowIsOpenAndStopsOnceAllAreClaimed) {
    auto energy = kite::RefPtr<QX_RecoveryEnergyInterface>::adopt(new QX_RecoveryEnergyInterface());
    kite::RefPtr<NSGameFunction::CCFunctionWnd> made(energy->createEntryDialog());
    auto* entry = dynamic_cast<QX_NodeRecoveryEnergyEntry*>(made.get());
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->getType(), 107);
    EXPECT_TRUE(entry->isScheduled(KITE_TICK(QX_NodeRecoveryEnergyEntry::tick)));
    // The tick adds up time in an accumulator that belongs to the class, so it is cleared first.
    // Without that, time left from elsewhere could make the first half second reach a full one.
    QX_NodeRecoveryEnergyEntry::resetAccumulator();
    ASSERT_TRUE(serverTime(at(13)));
    entry->tick(0.5f);
    EXPECT_FALSE(entry->getEff());  // not a second yet
    entry->tick(0.5f);
    EXPECT_TRUE(entry->getEff());
    // The two nodes swap: the second is visible while the entry glows, and the first is hidden.
    EXPECT_TRUE(entry->m_pNodeEvent2->isVisible());
    EXPECT_FALSE(entry->m_pNodeEvent->isVisible());
    // The noon window's second key silences the glow for that window even though it is open and
    // unclaimed.
    kite::SettingsStore::getInstance()->setBoolForKey("isClickEnergy2_2", true);
    EXPECT_FALSE(QX_NodeRecoveryEnergyEntry::glowAt(at(13)));
    kite::SettingsStore::getInstance()->setBoolForKey("isClickEnergy2_2", false);
    EXPECT_FALSE(QX_NodeRecoveryEnergyEntry::glowAt(at(11)));
    EXPECT_TRUE(QX_NodeRecoveryEnergyEntry::glowAt(at(19)));
    // The clock still stands at 13, inside the noon window, so it is the claims alone that end the
    // glow. The tick then unschedules itself.
    for (int i = 0; i < 3; ++i) mgr()->getEventEnergyByIndex(i)->setIsGet(2);
    entry->tick(1.0f);
    EXPECT_FALSE(entry->getEff());
    EXPECT_FALSE(entry->isScheduled(KITE_TICK(QX_NodeRecoveryEnergyEntry::tick)));
}
