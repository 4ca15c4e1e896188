// The reward block, the daily gift and the gift kind: their reads, the
// conversion to reward values, the claimable rule with the online time on the
// server clock, and the kind's counts and lookup.
#include "PrivateAccess.h"
#include "QX_DailyRewrd.h"
#include "QX_DailyRewrdInfo.h"
#include "QX_GiftsInterface.h"
#include "QX_ID_NUM.h"
#include "QX_MailReward.h"
#include "RewardTempleteValue.h"
#include "RewardsFixture.h"

namespace qxtest {
// Names the type of the private member and declares the friend function that hands it out. The
// friend is found only through its argument, which is why callers pass a token object.
struct TokenOfGiftClock {
    typedef int SocketHeartBit::*type;
    friend type privateMember(TokenOfGiftClock);
};
// Access checks do not apply to the arguments of an explicit instantiation, so this line may name
// the private serverTime_ where ordinary code could not.
template struct PrivateMember<TokenOfGiftClock, &SocketHeartBit::serverTime_>;
}  // namespace qxtest

// Writes the clock field directly, without a server message, so a test can also set it to 0 or
// step it back.
void RewardsTest::setServerClock(SocketHeartBit* beat, int seconds) {
    beat->*privateMember(qxtest::TokenOfGiftClock()) = seconds;
}

namespace {

using qxtest::payload;

// Flattens each value to {type, id, number}, so a whole list can be compared at once. Type 1 marks
// an item and type 2 a pet.
std::vector<std::vector<unsigned int>> values(kite::ObjectArray* list) {
    std::vector<std::vector<unsigned int>> out;
    for (kite::Object* o : list->items()) {
        auto* v = static_cast<RewardTempleteValue*>(o);
        out.push_back({v->getType(), v->getValueID(), v->getNumber()});
    }
    return out;
}

// Builds a gift by its setters, without a message, so the claim rule can be tested apart from the
// reading.
kite::RefPtr<QX_DailyRewrd> gift(unsigned char type, unsigned int need, unsigned int now, bool taken = false) {
    kite::RefPtr<QX_DailyRewrd> g(QX_DailyRewrd::create());
    g->setType(type);
    g->setNeedValue(need);
    g->setNowValue(now);
    g->setIsGet(taken);
    return g;
}

class RewardRecordsTest : public RewardsTest {};

}  // namespace

TEST(RewardBlock, ReadsConvertsAndReplaces) {
    kite::RefPtr<QX_MailReward> block(QX_MailReward::create());
    QX_MsgBuffer empty = payload([](QX_MsgBuffer& b) { qxtest::writeBundle(b, {}, {}); });
    EXPECT_TRUE(block->read(&empty));
    // The four bytes are the two u16 counts, items and pets, both 0.
    EXPECT_EQ(empty.getReadPos(), 4u) << "an empty block is 4 bytes";
    EXPECT_EQ(block->converIDNUM2RewardTempleteValue()->count(), 0u);

    QX_MsgBuffer three = payload([](QX_MsgBuffer& b) { qxtest::writeBundle(b, {{20001, 2}, {10001, 7}}, {{1001, 1}}); });
    EXPECT_TRUE(block->read(&three));
    // The conversion puts the items first in their read order, then the pets.
    EXPECT_EQ(values(block->converIDNUM2RewardTempleteValue()),
              (std::vector<std::vector<unsigned int>>{{1, 20001, 2}, {1, 10001, 7}, {2, 1001, 1}}));
    auto* pet = static_cast<QX_ID_NUM*>(block->getPetList()->objectAtIndex(0));
    EXPECT_EQ(pet->getTypeID(), 1001);
    EXPECT_EQ(pet->getNum(), 1u);

    QX_MsgBuffer second = payload([](QX_MsgBuffer& b) { qxtest::writeBundle(b, {{30007, 5}}, {}); });
    EXPECT_TRUE(block->read(&second));
    EXPECT_EQ(values(block->converIDNUM2RewardTempleteValue()), (std::vector<std::vector<unsigned int>>{{1, 30007, 5}}))
        << "a second read replaces the first";

    // A count of 3 over two entries: the two stay, the read says it was cut.
    QX_MsgBuffer cut = payload([](QX_MsgBuffer& b) {
        b.writeU16(3);
        for (unsigned short id : {20001, 10001}) {
            b.writeU16(id);
            b.writeU32(1);
        }
        // An entry is a u16 id and a u32 number, so these two bytes fill only the id and the third
        // entry is dropped.
        b.writeU16(0);  // 2 bytes of a third entry
    });
    EXPECT_FALSE(block->read(&cut));
    EXPECT_EQ(block->getItemList()->count(), 2u);
    // The read ends inside the items, so the pets are never reached and their list is empty.
    EXPECT_EQ(block->getPetList()->count(), 0u);
}

TEST(GiftKind, ReadsFreshGiftsWithItsTypeAndValueAndEndsAtTheFirstCutOne) {
    kite::RefPtr<QX_DailyRewrdInfo> kind(QX_DailyRewrdInfo::create());
    QX_MsgBuffer body = payload([](QX_MsgBuffer& b) {
        qxtest::GiftKind k{2, 7, {}};
        // The need of 5 comes twice, so the lookup by need has to choose between two gifts.
        for (unsigned int need : {5u, 20u, 5u}) {
            qxtest::GiftSpec g;
            g.need = need;
            g.items = {{20001, need}};
            k.gifts.push_back(g);
        }
        qxtest::writeGiftKind(b, k);
    });
    EXPECT_TRUE(kind->read(&body));
    ASSERT_EQ(kind->getInfo()->count(), 3u);
    auto at = [&](unsigned int i) { return static_cast<QX_DailyRewrd*>(kind->getInfo()->objectAtIndex(i)); };
    EXPECT_EQ(at(1)->getType(), 2);
    // A gift in the message carries no value of its own; it takes over the kind's 7 as it is read,
    // and its claim rule works from that copy.
    EXPECT_EQ(at(1)->getNowValue(), 7u);
    EXPECT_EQ(kind->getRewardByNeedValue(5), at(0)) << "a shared need finds the first";
    EXPECT_EQ(kind->getRewardByNeedValue(6), nullptr);
    EXPECT_EQ(kind->getEnableCount(), 2);  // level 7: the two of 5

    kite::RefPtr<QX_DailyRewrdInfo> cut(QX_DailyRewrdInfo::create());
    // Written by hand to stop mid-gift: the kind's type, value and a count of 3, then a gift as
    // need, taken flag and reward block.
    QX_MsgBuffer short_ = payload([](QX_MsgBuffer& b) {
        b.writeU8(3);
        b.writeU32(1);
        b.writeU16(3);
        b.writeU32(1);
        b.writeU8(0);
        qxtest::writeBundle(b, {}, {});
        b.writeU32(2);  // the second gift stops after its need
    });
    EXPECT_FALSE(cut->read(&short_));
    // The whole gift stays and the cut one is not added; the third is never tried.
    EXPECT_EQ(cut->getInfo()->count(), 1u);
}

TEST(GiftKind, ClaimableByKindAndCounts) {
    struct Case {
        unsigned char type;
        unsigned int need, now;
        bool taken, claimable;
    } cases[] = {
        {3, 3, 2, false, false}, {3, 3, 3, false, true}, {3, 3, 4, false, false},  // login days: exactly
        {2, 20, 19, false, false}, {2, 20, 20, false, true}, {2, 20, 90, false, true},  // level: reached
        {2, 20, 20, true, false}, {3, 3, 3, true, false},                              // taken: never
        {7, 20, 20, false, true},                                                      // another kind: reached
    };
    // Login is the strict kind: need 3 can be claimed at day 3 but not at 4, whereas level need 20
    // is still good at 90. A taken gift fails under either rule.
    for (const Case& c : cases)
        EXPECT_EQ(gift(c.type, c.need, c.now, c.taken)->getEnable(), c.claimable)
            << int(c.type) << " " << c.need << " at " << c.now << (c.taken ? " taken" : "");

    kite::RefPtr<QX_DailyRewrdInfo> kind(QX_DailyRewrdInfo::create());
    // The gifts go straight into the kind's own list, and the counts are worked out from it when
    // asked.
    kind->getInfo()->addObject(gift(2, 1, 5, true).get());
    kind->getInfo()->addObject(gift(2, 5, 5).get());
    kind->getInfo()->addObject(gift(2, 9, 5).get());
    EXPECT_EQ(kind->getUnGetCount(), 2) << "a taken gift is not counted as left";
    EXPECT_EQ(kind->getEnableCount(), 1) << "nor as claimable";
    // The setter stores an extra amount, not the total: 4 plus the one claimable gift reads as 5.
    // Storing a value that came from the getter would count the gifts twice.
    kind->setEnableCount(4);
    EXPECT_EQ(kind->getEnableCount(), 5) << "the extra count adds";
}

TEST_F(RewardRecordsTest, OnlineGiftsRipenWithTheServerClockAndNeverWrap) {
    ASSERT_TRUE(serverTime(100000));
    QX_FunctionMgr::getInstance();
    QX_GiftsInterface* gifts = QX_GiftsInterface::current();
    ASSERT_NE(gifts, nullptr);
    // The kind's value of 300 is the time already online when the list arrived; the time on the
    // server clock since then is added to it.
    ASSERT_TRUE(reply(11008, [](QX_MsgBuffer& b) { qxtest::writeGiftList(b, {{1, 300, {qxtest::giftOf(600), qxtest::giftOf(200)}}}); }));
    EXPECT_EQ(QX_GiftsInterface::getLoginTime(), 100000u);
    QX_DailyRewrd* six = gifts->getInfoByType(kGiftTypeFirst)->getRewardByNeedValue(600);
    ASSERT_NE(six, nullptr);
    EXPECT_FALSE(six->getEnable());
    // 300 plus 299 is 599, one second short of 600, so the next step tests the exact edge.
    ASSERT_TRUE(serverTime(100299));
    EXPECT_FALSE(six->getEnable());
    ASSERT_TRUE(serverTime(100300));
    EXPECT_TRUE(six->getEnable()) << "300 s online and 300 s since the list";
    // A clock stepped back behind the login time counts no time (it wrapped to four billion seconds).
    ASSERT_TRUE(serverTime(99990));
    EXPECT_FALSE(six->getEnable());
    // With no time added, the 300 from the list still covers the need of 200 but not 600.
    EXPECT_EQ(gifts->getInfoByType(kGiftTypeFirst)->getEnableCount(), 1) << "only the gift of 200";
}

TEST_F(RewardRecordsTest, AListBeforeTheClockTakesTheFirstKnownClock) {
    // A clock of 0 stands for one not known yet, so the list can't take a login time from it.
    ASSERT_TRUE(serverTime(0));
    QX_FunctionMgr::getInstance();
    QX_GiftsInterface* gifts = QX_GiftsInterface::current();
    ASSERT_TRUE(reply(11008, [](QX_MsgBuffer& b) { qxtest::writeGiftList(b, {{1, 0, {qxtest::giftOf(600)}}}); }));
    QX_DailyRewrd* six = gifts->getInfoByType(kGiftTypeFirst)->getRewardByNeedValue(600);
    ASSERT_NE(six, nullptr);
    EXPECT_FALSE(six->getEnable()) << "a clock of 0 counts no time";
    EXPECT_EQ(QX_GiftsInterface::getLoginTime(), 0u);
    // The jump from 0 to 5000 must not count as time online: 5000 would be far past the need of
    // 600.
    ASSERT_TRUE(serverTime(5000));
    EXPECT_FALSE(six->getEnable()) << "the first known clock is the login time, not 5000 s online";
    EXPECT_EQ(QX_GiftsInterface::getLoginTime(), 5000u);
    // Counting starts at 5000, so 5600 gives exactly the 600 seconds needed; the list itself
    // brought 0.
    ASSERT_TRUE(serverTime(5600));
    EXPECT_TRUE(six->getEnable());
}
