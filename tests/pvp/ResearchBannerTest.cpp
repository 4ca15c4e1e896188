// The research institute's banner and interface: the activity mark by the
// event switch, the once-a-second day check and its stops, and the level gate.
#include "PvpFixture.h"
#include "QX_EventData.h"
#include "QX_EventMgr.h"
#include "QX_FunctionConfigure.h"
#include "QX_NodeResearchInstituteEntry.h"
#include "QX_ResearchInstituteInterface.h"

class ResearchBannerTest : public PvpTest {
protected:
    void SetUp() override {
        PvpTest::SetUp();
        // The level 20 and the name given here are what the gate test's toast quotes. The table is
        // written before the old instance is destroyed, so that the next use of
        // QX_FunctionConfigure loads this one.
        dirs_->writeResource("config/functions.xml",
                             "<functions><page id=\"1\"><function type=\"401\" level=\"20\" name=\"研究所\"/></page></functions>");
        QX_FunctionConfigure::destroyInstance();
        // The result is dropped: the call has the manager in place before replies come. In the
        // first test 12451 arrives before a banner exists.
        QX_EventMgr::getInstence();
    }
    QX_NodeResearchInstituteEntry* banner() {
        QX_NodeResearchInstituteEntry* b = QX_NodeResearchInstituteEntry::create();
        // The banner has to hang in the running scene for advance() to reach its tick. A failed
        // create passes null on to the caller's assertion.
        if (b) scene()->addChild(b);
        return b;
    }
    std::string mark(QX_NodeResearchInstituteEntry* b) const { return b->getTimelines()->runningSequenceName(); }
};

TEST_F(ResearchBannerTest, OpeningTodayShowsTheMarkByTheSwitchAndAnotherDayStopsTheCheck) {
    // This is 13 minutes 20 seconds past an hour, so 60 seconds earlier is still the same day,
    // while 86400 seconds later is another one.
    const unsigned int today = 1700000000;
    setServerTime(today);
    ASSERT_TRUE(replyWith(12451, [&](QX_MsgBuffer& b) { b.writeU32(today - 60); }));
    QX_NodeResearchInstituteEntry* b = banner();
    ASSERT_NE(b, nullptr);
    ASSERT_TRUE(b->isEnabled());
    EXPECT_EQ(mark(b), "normal");
    ASSERT_TRUE(replyWith(12501, [](QX_MsgBuffer& m) { m.writeU8(2), m.writeU8(1); }));
    EXPECT_EQ(mark(b), "Default Timeline");
    advance(1.1f);
    EXPECT_TRUE(b->isChecking()) << "the opening is today";
    QX_EventMgr::getInstence()->setIsNanMOnLine(false);
    advance(1.1f);
    EXPECT_EQ(mark(b), "normal") << "the tick redraws the mark";

    QX_EventMgr::getInstence()->rocketTeam()->setBeginTime(static_cast<int>(today + 86400));
    advance(1.1f);
    EXPECT_FALSE(b->isChecking()) << "another day: the check stops";
}

TEST_F(ResearchBannerTest, TheStopPushStopsTheCheck) {
    setServerTime(1700000000);
    // Set before the banner is built, because the check is expected to run straight after
    // creation, with no tick in between.
    QX_EventMgr::getInstence()->rocketTeam()->setBeginTime(1700000000);
    QX_NodeResearchInstituteEntry* b = banner();
    ASSERT_NE(b, nullptr);
    EXPECT_TRUE(b->isChecking());
    ASSERT_TRUE(replyWith(12425, [](QX_MsgBuffer& m) { m.writeU8(2); }));
    EXPECT_FALSE(b->isChecking());
}

TEST_F(ResearchBannerTest, TheEntranceGatesByLevel) {
    auto function = kite::RefPtr<QX_ResearchInstituteInterface>::adopt(new QX_ResearchInstituteInterface());
    PvpRoleFields::setLevel(19);
    function->onEntryClicked(nullptr);
    EXPECT_EQ(toastText(), "训练师，此功能20级开放");
    // Drops the refusal, so that the click at level 20 is not judged by the old text.
    clearBoxes();
    PvpRoleFields::setLevel(20);
    function->onEntryClicked(nullptr);
    EXPECT_EQ(toastText(), "-");
    auto entry = kite::RefPtr<NSGameFunction::CCFunctionWnd>(function->createEntryDialog());
    EXPECT_NE(dynamic_cast<QX_NodeResearchInstituteEntry*>(entry.get()), nullptr);
}
