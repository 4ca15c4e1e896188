// The king raid's interface: the opening time, the boss lists (four slots,
// later entries read and dropped), the hit points, the end, the fight reply's
// codes and the event switch, through the loopback server.
#include <string>
#include <vector>

#include "PvpFixture.h"
#include "QX_FunctionKingInterface.h"
#include "QX_FunctionMgr.h"
#include "kite/services/NotificationCenter.h"

namespace {

// One boss for both kinds of list entry. The hit points go out in writeState alone; writeInfo
// ignores them.
struct Boss {
    unsigned char id;
    unsigned long long hp;
    std::string name = "王";
};

// Writes one entry of the 14002 list. The id is sent twice, first as a byte and then with 16 bits.
void writeInfo(QX_MsgBuffer& b, const Boss& boss) {
    b.writeU8(boss.id);
    b.WriteUINT64(1000);
    b.writeU16(boss.id);
    b.Write(boss.name.data(), static_cast<unsigned int>(boss.name.size()));
    b.writeU8(1);
    b.writeU8(2);
    b.writeU32(7);
}

// Writes one entry of the 14004 list, with two 64-bit values before the name and no 16-bit field.
// Nothing separates the fields, so a changed width or order here would shift whatever is read
// after it.
void writeState(QX_MsgBuffer& b, const Boss& boss) {
    b.writeU8(boss.id);
    b.WriteUINT64(boss.hp);
    b.WriteUINT64(1000);
    b.Write(boss.name.data(), static_cast<unsigned int>(boss.name.size()));
    b.writeU8(1);
    b.writeU8(2);
    b.writeU32(7);
}

// Counts how often the open-state notification is posted and ignores the object that comes with
// it.
struct Posts : kite::Object {
    int count = 0;
    void hit(kite::Object*) { ++count; }
};

}  // namespace

// Keeps the test's own interface in the registry, so a test can send a reply through the server
// and read the result from king, while posts counts the notifications.
class KingInterfaceTest : public PvpTest {
protected:
    void SetUp() override {
        PvpTest::SetUp();
        // Takes the registry's place, so one interface answers the replies.
        // (the registry takes over the new reference; the fixture's handle retains its own).
        QX_FunctionKingInterface* made = new QX_FunctionKingInterface();
        king = made;
        QX_FunctionMgr::getInstance()->insertFunction(QX_FunctionKingInterface::kFunctionType, made);
        posts = kite::RefPtr<Posts>::adopt(new Posts());
        kite::NotificationCenter::getInstance()->addObserver(posts.get(), KITE_OBJECT_CALL(Posts::hit),
                                                             QX_FunctionKingInterface::kOpenChanged);
    }
    void TearDown() override {
        // Unregistered while posts is still alive, so a later notification cannot reach this
        // counter.
        kite::NotificationCenter::getInstance()->removeAllObservers(posts.get());
        king.reset();
        PvpTest::TearDown();
    }
    kite::RefPtr<QX_FunctionKingInterface> king;
    kite::RefPtr<Posts> posts;
};

TEST_F(KingInterfaceTest, OpeningTimeOpensWhenReachedAndZeroClosesWithAPostEachTime) {
    // Fixes the clock the opening times are compared with: 1700000100 lies 100 seconds ahead, and
    // 1699999999 is one second past.
    setServerTime(1700000000);
    king->setOpenStatus(true);
    // Counting starts here, so a post made by setOpenStatus is left out.
    posts->count = 0;
    ASSERT_TRUE(replyWith(14021, [](QX_MsgBuffer& b) { b.writeU32(1700000100); }));
    EXPECT_TRUE(king->getIsOpen()) << "a future opening leaves the state";
    EXPECT_EQ(king->getKingInfo()->getOpenTime(), 1700000100u);
    EXPECT_EQ(posts->count, 0);
    // A time of 0 closes the raid instead of counting as a moment long past, which would open it.
    ASSERT_TRUE(replyWith(14021, [](QX_MsgBuffer& b) { b.writeU32(0); }));
    EXPECT_FALSE(king->getIsOpen());
    ASSERT_TRUE(replyWith(14021, [](QX_MsgBuffer& b) { b.writeU32(0); }));
    EXPECT_EQ(posts->count, 2) << "posted even unchanged";
    ASSERT_TRUE(replyWith(14021, [](QX_MsgBuffer& b) { b.writeU32(1699999999); }));
    EXPECT_TRUE(king->getIsOpen());

    // The event switch: kind 1 sets the state; kind 2 changes nothing.
    ASSERT_TRUE(replyWith(12501, [](QX_MsgBuffer& b) { b.writeU8(1), b.writeU8(0); }));
    EXPECT_FALSE(king->getIsOpen());
    posts->count = 0;
    ASSERT_TRUE(replyWith(12501, [](QX_MsgBuffer& b) { b.writeU8(2), b.writeU8(1); }));
    EXPECT_FALSE(king->getIsOpen());
    EXPECT_EQ(posts->count, 0);
}

TEST_F(KingInterfaceTest, FiveBossesFillFourSlotsAndTheTimesAfterTheListAreRight) {
    EXPECT_FALSE(king->getHasBoss());
    ASSERT_TRUE(replyWith(14002, [](QX_MsgBuffer& b) {
        b.writeU8(1);
        b.writeU16(5);
        // Five entries for four slots, the last one repeating id 4. The opening time follows the
        // list, so it comes out right just when the bytes of the fifth entry are read as well.
        for (unsigned char id : {1, 2, 3, 4, 4}) writeInfo(b, {id, 0, "王" + std::to_string(id)});
        b.writeU32(1700000500);
    }));
    KingInfo* info = king->getKingInfo();
    EXPECT_TRUE(king->getIsOpen());
    EXPECT_TRUE(king->getHasBoss());
    EXPECT_EQ(info->getOpenTime(), 1700000500u) << "the fifth entry is read and dropped";
    ASSERT_NE(info->getBossInfoByID(4), nullptr);
    EXPECT_EQ(info->getBossInfoByID(4)->getRoleName(), "王4");
    // Ids on either side of 1 to 4 must give null.
    EXPECT_EQ(info->getBossInfoByID(0), nullptr);
    EXPECT_EQ(info->getBossInfoByID(5), nullptr);

    ASSERT_TRUE(replyWith(14004, [](QX_MsgBuffer& b) {
        b.writeU16(5);
        // Boss 4 is sent with 0 hit points. It must still be found by its id, so a dead boss keeps
        // its entry.
        for (unsigned char id : {1, 2, 3, 4, 1}) writeState(b, {id, id == 4 ? 0ull : 500ull});
        // These two values stand between the list and the times. Both must be read at their own
        // width, 12 bytes together, or the revive and end times would be wrong.
        b.WriteUINT64(9);
        b.writeU32(9);
        b.writeU32(1700000060);
        b.writeU32(1700003600);
    }));
    EXPECT_EQ(info->getRebornTime(), 1700000060u);
    EXPECT_EQ(info->getEndTime(), 1700003600u);
    ASSERT_NE(info->getBossStateByID(4), nullptr);
    EXPECT_EQ(info->getBossStateByID(4)->getCurHP(), 0u);

    ASSERT_TRUE(replyWith(14010, [](QX_MsgBuffer& b) { b.writeU8(3), b.WriteUINT64(42); }));
    EXPECT_EQ(info->getBossStateByID(3)->getCurHP(), 42u);
    // No boss has id 9; the reply must still be handled.
    ASSERT_TRUE(replyWith(14010, [](QX_MsgBuffer& b) { b.writeU8(9), b.WriteUINT64(1); }));

    // A list cut inside its second entry: the first is kept, the times after it are not read.
    ASSERT_TRUE(replyWith(14004, [](QX_MsgBuffer& b) {
        b.writeU16(2);
        writeState(b, {2, 77});
        // The second entry ends after its id byte. The end time checked below is therefore the one
        // from the full reply before.
        b.writeU8(3);
    }));
    EXPECT_EQ(info->getBossStateByID(2)->getCurHP(), 77u);
    EXPECT_EQ(info->getEndTime(), 1700003600u);

    // The end reply closes the raid, sets the next opening time and fills the result. Of its last
    // two numbers, the second is the one getRepu returns.
    ASSERT_TRUE(replyWith(14013, [](QX_MsgBuffer& b) {
        b.writeU8(0);
        b.writeU32(1700090000);
        b.WriteUINT64(12345);
        b.writeU32(10);
        b.writeU32(20);
    }));
    EXPECT_FALSE(king->getIsOpen());
    EXPECT_EQ(info->getOpenTime(), 1700090000u);
    EXPECT_EQ(info->getResult().getHarm(), 12345u);
    EXPECT_EQ(info->getResult().getRepu(), 20u);
}

TEST_F(KingInterfaceTest, FightReplyCodesBecomeToasts) {
    const char* texts[] = {"请求失败,等待复活中", "请求失败,boss已死亡", "请求失败,活动已经结束",
                           "请求失败,你当前处于离线参与中", "请求失败,未知错误"};
    // Code 2 belongs to the first text and code 6 to the fifth, hence the index code - 2. The
    // boxes are cleared each time so that an earlier toast cannot satisfy the check.
    for (unsigned char code = 2; code <= 6; ++code) {
        clearBoxes();
        ASSERT_TRUE(replyWith(14017, [&](QX_MsgBuffer& b) { b.writeU8(code); }));
        EXPECT_EQ(toastText(), texts[code - 2]) << int(code);
    }
    clearBoxes();
    // Code 9 is outside the range with texts, so none of the five may appear.
    ASSERT_TRUE(replyWith(14017, [](QX_MsgBuffer& b) { b.writeU8(9); }));
    EXPECT_EQ(toastText(), "-");
    // A won fight whose record is cut plays nothing.
    ASSERT_TRUE(replyWith(14017, [](QX_MsgBuffer& b) { b.writeU8(1), b.writeU16(0), b.writeU16(2); }));
    EXPECT_EQ(king->getKingInfo()->getRebornTime(), 0u);
}

TEST_F(KingInterfaceTest, AWonFightSetsTheReviveTimeAndPlaysTheBattle) {
    // Taken before the reply, since the battle is recognised by one more scene on the director.
    const size_t scenes = kite::Director::getInstance()->sceneCount();
    ASSERT_TRUE(replyWith(14017, [](QX_MsgBuffer& b) {
        b.writeU8(1);
        b.writeU16(0);
        // The revive time comes after the fight record, so it is right just when the whole record
        // has been read at its proper length.
        pvptest::writeFight(b, 1);
        b.writeU32(1700000090);
        b.writeU32(100);
        b.writeU32(5);
    }));
    EXPECT_EQ(king->getKingInfo()->getRebornTime(), 1700000090u);
    EXPECT_EQ(kite::Director::getInstance()->sceneCount(), scenes + 1);
    // Without a running transition, two frames are enough to leave the battle scene. The setting
    // is turned off again because the director is shared with other tests.
    kite::Director::getInstance()->setInstantTransitions(true);
    kite::Director::getInstance()->popScene();
    runFrames(2);
    kite::Director::getInstance()->setInstantTransitions(false);
}
