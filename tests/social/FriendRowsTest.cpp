// The friend rows in declared layouts against the loopback game server: the
// gift button's states, collecting at full energy, the offline head, the
// stars, inviting oneself, the status texts and a request answered.
#include <string>

#include "QX_DataFriend.h"
#include "QX_FriendMgr.h"
#include "QX_LayerFriendFightResult.h"
#include "QX_NodeFriendEnergy.h"
#include "QX_NodeFriendInformation.h"
#include "QX_NodeFriendInvite.h"
#include "SocialFixture.h"
#include "kite/layout/LayoutReader.h"
#include "kite/ui/MenuItem.h"

namespace {

// Exists only to reach a protected member: naming m_Energy through this derived type passes the
// access check, and the resulting member pointer is applied to the singleton itself. No
// EnergyFields object is ever made.
struct EnergyFields : QX_RoleData {
    static void set(unsigned short energy, unsigned short max) {
        QX_RoleData::getInstance()->*(&EnergyFields::m_Energy) = energy;
        QX_RoleData::getInstance()->setEnergyMax(max);
    }
};

// adopt takes over the reference that new returns, so nothing else has to release it. Several
// callers pass a temporary's get() to create; the RefPtr dies with that statement, and the row can
// use the record later only through a reference of its own.
kite::RefPtr<QX_DataFriend> record(unsigned int role) {
    auto f = kite::RefPtr<QX_DataFriend>::adopt(new QX_DataFriend(role, true));
    f->name = "乙";
    return f;
}

}  // namespace

class FriendRowsTest : public SocialTest {
protected:
    // The layout mode is a static switch that outlives a test, so TearDown turns it off again
    // before the base fixture is taken down.
    void SetUp() override {
        SocialTest::SetUp();
        kite::LayoutReader::setDeclaredLayoutMode(true);
    }
    void TearDown() override {
        kite::LayoutReader::setDeclaredLayoutMode(false);
        SocialTest::TearDown();
    }
    // A frame that was never sent cannot be waited for, so this gives the server a fixed 50 ms and
    // then counts. The result covers everything since the mark, not just the last click.
    size_t sentSince(size_t from) {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        return server.frameCount() - from;
    }
};

TEST_F(FriendRowsTest, TheGiftButtonFollowsTheSendStateAndState3StillSends) {
    connect();
    // State 3 is listed twice with opposite starting buttons: both stay as they were, so the
    // redraw leaves the button alone in that state, while the click still sends one frame.
    struct Case {
        unsigned char state;
        bool layoutEnabled;  // the button's state before the redraw
        bool enabled;
        size_t sent;
    } cases[] = {{0, true, false, 0}, {1, false, true, 1}, {2, true, false, 1}, {3, false, false, 1}, {3, true, true, 1}};
    for (const Case& c : cases) {
        clearBoxes();
        auto f = record(5);
        f->setCanSendEnergy(c.state);
        QX_NodeFriendEnergy* row = QX_NodeFriendEnergy::create(f.get());
        ASSERT_NE(row, nullptr);
        // For states 0 to 2 the button starts opposite to the expected result, so a redraw that
        // did nothing would fail.
        row->getSendButton()->setEnabled(c.layoutEnabled);
        row->onResetWnd();
        EXPECT_EQ(row->getSendButton()->isEnabled(), c.enabled) << int(c.state);
        const size_t before = server.frameCount();
        // The handler is called directly, past the button. State 2 therefore sends one frame
        // although its button is disabled; only state 0 is refused here.
        row->onSendEnergyClicked(nullptr);
        EXPECT_EQ(sentSince(before), c.sent) << int(c.state);
        if (c.state == 0) {
            EXPECT_EQ(toastText(), "当前不可赠送精力");
        }
    }
}

TEST_F(FriendRowsTest, CollectingAtFullEnergyIsRefusedEvenWithCollectionsLeft) {
    connect();
    QX_FriendMgr::getInstance()->setGetEnergyLastTimes(3);
    EnergyFields::set(100, 100);
    QX_NodeFriendEnergy* row = QX_NodeFriendEnergy::create(record(5).get());
    const size_t before = server.frameCount();
    row->onGiveEnergyClicked(nullptr);
    EXPECT_EQ(toastText(), "精力已满, 无法领取");
    EXPECT_EQ(sentSince(before), 0u);
    // With 10 of 100 the full check no longer applies, so the next refusal can only come from the
    // count of 0.
    EnergyFields::set(10, 100);
    QX_FriendMgr::getInstance()->setGetEnergyLastTimes(0);
    row->onGiveEnergyClicked(nullptr);
    EXPECT_EQ(toastText(), "没有精力领取剩余次数了,请明天再来");
    QX_FriendMgr::getInstance()->setGetEnergyLastTimes(1);
    row->onGiveEnergyClicked(nullptr);
    // The mark was taken before all three clicks, so a total of 1 also shows that the second
    // refusal sent nothing.
    EXPECT_EQ(sentSince(before), 1u);
}

TEST_F(FriendRowsTest, OfflineHeadsAreGreyAndSevenStarsKeepTheLayout) {
    auto online = record(5);
    auto offline = record(6);
    offline->setLogoutTime(100);
    QX_NodeFriendInformation* a = QX_NodeFriendInformation::create(online.get());
    QX_NodeFriendInformation* b = QX_NodeFriendInformation::create(offline.get());
    ASSERT_TRUE(a && b);
    EXPECT_EQ(a->getRoleIcon()->color().r, 255);
    EXPECT_EQ(b->getRoleIcon()->color().r, 68);
    a->setStar(3);
    for (int i = 0; i < 7; ++i) EXPECT_EQ(a->getStar(i)->isVisible(), i < 3) << i;
    // Relies on the 3 set just before: 7 is not applied, so stars 0 to 2 stay visible and 3 to 6
    // stay hidden.
    a->setStar(7);
    for (int i = 0; i < 7; ++i) EXPECT_EQ(a->getStar(i)->isVisible(), i < 3) << "7 leaves the stars: " << i;
    a->setStar(0);
    for (int i = 0; i < 7; ++i) EXPECT_FALSE(a->getStar(i)->isVisible()) << i;
}

TEST_F(FriendRowsTest, InviteAndRequestRows) {
    connect();
    // Status texts of LogoutTime 0 by mode.
    QX_NodeFriendInvite* candidate = QX_NodeFriendInvite::create(record(5).get());
    EXPECT_EQ(std::string(candidate->getStatus()->string()), "当前在线");
    auto request = record(6);
    QX_FriendMgr::getInstance()->addRequest(request.get());
    QX_NodeFriendInvite* asking = QX_NodeFriendInvite::create(request.get());
    // The same LogoutTime of 0 reads differently once the mode is 2.
    asking->setMode(2);
    EXPECT_EQ(std::string(asking->getStatus()->string()), "刚刚");

    // Inviting oneself sends nothing.
    QX_NodeFriendInvite* self = QX_NodeFriendInvite::create(record(kOwnId).get());
    // This mark serves the rest of the test, so the later counts add up: 0, then 1 after the
    // invite, then 2 after agreeing.
    size_t before = server.frameCount();
    self->onAddClicked(nullptr);
    EXPECT_EQ(toastText(), "不能添加自己为好友。");
    EXPECT_EQ(sentSince(before), 0u);

    // An invite marks the candidate at once.
    candidate->getData()->setCanAdd(1);
    candidate->onAddClicked(nullptr);
    EXPECT_EQ(sentSince(before), 1u);
    EXPECT_EQ(candidate->getData()->getCanAdd(), 0);
    EXPECT_FALSE(candidate->getAddButton()->isEnabled());

    // Agreeing removes the request before the answer.
    asking->onAgreeClicked(nullptr);
    EXPECT_TRUE(QX_FriendMgr::getInstance()->getRequestList().empty());
    EXPECT_EQ(sentSince(before), 2u);
}

TEST_F(FriendRowsTest, TheResultComparesWithTheFriendLastChallengedEvenWhenGone) {
    connect();
    QX_FriendMgr::getInstance()->setFightRoleID(77);  // in no list
    QX_LayerFriendFightResult* result = QX_LayerFriendFightResult::create(true, 30, 5);
    ASSERT_NE(result, nullptr);
    const size_t before = server.frameCount();
    result->onCompareClicked(nullptr, 0);
    std::vector<Bytes> sent = requestsFrom(before);
    ASSERT_EQ(sent.size(), 1u);
    // The expected frame carries role 77 straight from the manager, which shows that the request
    // needs no friend record.
    EXPECT_EQ(sent[0], LoopbackGameServer::message(10419, [](QX_MsgBuffer& b) {
        b.writeU32(77);
        b.writeU16(0);
    }));
}
