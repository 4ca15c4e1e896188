// The event manager: the activity blocks (list merge, details with their
// units, notices and order, a notice-reply tail with a block of an unknown
// activity), the small replies through the loopback server, the senders'
// frames and the meal reminders.
#include <initializer_list>
#include <string>

#include "QX_AppHooks.h"
#include "QX_ChangeCoinInterface.h"
#include "QX_EventReward.h"
#include "QX_GameHooks.h"
#include "QX_MoneyEevntMgr.h"
#include "QX_MoneyEevntUnit.h"
#include "QX_ServerZone.h"
#include "RewardsFixture.h"
#include "kite/services/SettingsStore.h"

namespace {

// A small builder of the activity blocks.
struct Blocks {
    // The writers append to this one buffer and return *this, so a block reads as a chain in wire
    // order.
    QX_MsgBuffer b;
    Blocks& u8(unsigned char v) { b.writeU8(v); return *this; }
    Blocks& u16(unsigned short v) { b.writeU16(v); return *this; }
    Blocks& u32(unsigned int v) { b.writeU32(v); return *this; }
    // The length passed is in bytes, not characters, which matters for the Chinese titles.
    Blocks& text(const std::string& s) { b.Write(s.data(), static_cast<unsigned int>(s.size())); return *this; }
    // A count, then id, icon and title for each entry. The icon is the same everywhere, so only
    // ids and titles tell entries apart.
    Blocks& list(std::initializer_list<std::pair<unsigned short, const char*>> ids) {
        u16(static_cast<unsigned short>(ids.size()));
        for (const auto& e : ids) u16(e.first).text("icon").text(e.second);
        return *this;
    }
    // A unit with no currencies; items, pets and costs given by the caller.
    Blocks& unitHead(unsigned short draw, const char* title) {
        // Unit id and title, then 5 draws at most, 1 already made and 2 open, then five values 100
        // to 104, the last of which is read back as the reputation. The caller must go on with the
        // item, pet and cost counts, even when they are zero, or the reader takes the following
        // fields for counts.
        u16(draw).text(title).u16(5).u16(1).u16(2);
        for (int i = 0; i < 5; ++i) u32(100u + static_cast<unsigned int>(i));
        return *this;
    }
    // Closes a detail block, after its last unit. These fields belong to the activity, not to a
    // unit.
    Blocks& times(unsigned int start, unsigned int stop, unsigned int value, unsigned char permanent) {
        return u32(start).u32(stop).u32(value).u8(permanent).u8(9);
    }
    // A detail block with one plain unit.
    Blocks& detail(unsigned short id) {
        // Type 2 and a single unit with id 1, whose three zero counts stand for no items, no pets
        // and no costs. The activity gets the value 30, which later tests look for.
        u16(id).u8(2).text("desc").u16(1);
        unitHead(1, "u").u16(0).u16(0).u16(0);
        return times(10, 20, 30, 0);
    }
    // Rewinds the buffer so that the manager reads from the first field. The pointer leads into
    // this builder, which has to outlive the reading.
    QX_MsgBuffer* at0() { b.setReadPos(0); return &b; }
};

class ActivityDataTest : public RewardsTest {
protected:
    // The manager is a singleton, so it is destroyed here to give the next test a fresh one, and
    // before the base fixture takes down what lies beneath it.
    void TearDown() override {
        QX_MoneyEevntMgr::destroyInstance();
        RewardsTest::TearDown();
    }
    QX_MoneyEevntMgr* mgr() { return QX_MoneyEevntMgr::getInstance(); }
    // Id and title of each activity in list order, each followed by a space, as in "1一 2二 ", so
    // one comparison covers membership, titles and order.
    std::string names() {
        std::string out;
        for (const auto& e : mgr()->getEventList()) out += std::to_string(e->getActivityID()) + e->getTitle() + " ";
        return out;
    }
    // Calling mgr() first makes sure the manager exists, with its reply handlers registered,
    // before the message arrives.
    bool replyOf(unsigned short id, const std::function<void(QX_MsgBuffer&)>& fields) {
        mgr();
        return reply(id, fields);
    }
    QX_MoneyEventEnergy* window(int i) { return mgr()->getEventEnergyByIndex(i); }
};

}  // namespace

TEST_F(ActivityDataTest, CreationClearsTheMealKeysAndMakesTheSignRecord) {
    // The keys are set before the first mgr() call because creating the manager is what clears
    // them.
    for (const char* key : QX_MoneyEevntMgr::kEnergyKeys) kite::SettingsStore::getInstance()->setBoolForKey(key, true);
    ASSERT_NE(mgr()->getSignEmperor(), nullptr);
    EXPECT_EQ(mgr()->getSignEmperor()->getLastRequestTime(), 0u);
    // The default is true, so a false answer proves that false was stored and not merely that the
    // key is missing.
    for (const char* key : QX_MoneyEevntMgr::kEnergyKeys)
        EXPECT_FALSE(kite::SettingsStore::getInstance()->boolForKey(key, true)) << key;
    EXPECT_EQ(mgr()->replies().ids(), (std::vector<unsigned short>{11902, 11921, 11911, 11940, 11941, 11944, 10127,
                                                                   11946, 11948, 11950}));
    // The windows have indexes 0 to 2; an index on either side gives null.
    EXPECT_EQ(mgr()->getEventEnergyByIndex(3), nullptr);
    EXPECT_EQ(mgr()->getEventEnergyByIndex(-1), nullptr);
}

TEST_F(ActivityDataTest, AListBlockKeepsKnownActivitiesDropsAbsentOnesAndAppendsNewOnes) {
    Blocks first;
    first.list({{1, "一"}, {2, "二"}, {3, "三"}});
    EXPECT_TRUE(mgr()->recvactivity_get_list(first.at0()));
    EXPECT_TRUE(mgr()->gethasChange());
    Blocks details;
    details.detail(2);
    ASSERT_TRUE(mgr()->recvactivity_info(details.at0()));

    Blocks second;
    // The ids come as 4, 2, 1, yet 1 and 2 keep their old places, 3 is dropped and 4 goes to the
    // end. Activity 2 also keeps its old title, since an entry already known is not rewritten.
    second.list({{4, "四"}, {2, "新二"}, {1, "一"}});
    EXPECT_TRUE(mgr()->recvactivity_get_list(second.at0()));
    EXPECT_TRUE(mgr()->gethasChange());
    EXPECT_EQ(names(), "1一 2二 4四 ");
    EXPECT_EQ(mgr()->getEventDataByActivityID(2)->getUnitList()->count(), 1u);  // details survive
    EXPECT_EQ(mgr()->getEventDataByActivityID(2)->getDescription(), "desc");

    Blocks same;
    // The same three ids with other titles: membership is equal, so no change is flagged and the
    // titles stay as they were.
    same.list({{1, "x"}, {2, "y"}, {4, "z"}});
    EXPECT_TRUE(mgr()->recvactivity_get_list(same.at0()));
    EXPECT_FALSE(mgr()->gethasChange());
    EXPECT_EQ(names(), "1一 2二 4四 ");

    // A cut list: what was read whole is the new membership.
    Blocks cut;
    // Three entries are announced, but the data ends right after the second id. Entry 4 was read
    // whole and stays; 1 was not, so it is dropped although it was in the list before and its id
    // did arrive.
    cut.u16(3).u16(4).text("i").text("四").u16(1);
    EXPECT_FALSE(mgr()->recvactivity_get_list(cut.at0()));
    EXPECT_EQ(names(), "4四 ");
}

TEST_F(ActivityDataTest, ADetailBlockReadsUnitsItemsPetsAndEveryCostKind) {
    Blocks list;
    list.list({{7, "七"}});
    // The list has to come first: a detail block of an activity not in it is refused.
    mgr()->recvactivity_get_list(list.at0());
    Blocks d;
    d.u16(7).u8(3).text("说明").u16(1);
    d.unitHead(5, "单元");
    // Three items, each as template, two single bytes and a count. The counts 4, 0 and 65535 check
    // that neither extreme is mistaken for the mark of a pet.
    d.u16(3).u16(101).u8(2).u8(3).u16(4).u16(102).u8(1).u8(1).u16(0).u16(103).u8(1).u8(1).u16(65535);
    // A pet goes into the same list behind the items, with its fields rearranged: level 40 becomes
    // first and rank 6 becomes second.
    d.u16(1).u16(6).u16(40).u16(501);  // a pet: rank, level, template
    // Nine costs of different lengths. Kinds 1 to 5 carry one 32-bit amount; 6 and 7 carry a
    // template and a 16-bit number, 7 being a pet; 9 is an unknown kind without a body. The last
    // cost, kind 1 with 77, comes out right only if the unknown one took exactly its kind byte.
    d.u16(9);
    for (unsigned char kind = 1; kind <= 5; ++kind) d.u8(kind).u32(10u * kind);
    d.u8(6).u16(201).u16(2).u8(7).u16(301).u16(1).u8(9).u8(1).u32(77);
    // The permanent flag overrides the stop time: 2000 is sent and -1 is stored.
    d.times(1000, 2000, 42, 1);
    ASSERT_TRUE(mgr()->recvactivity_info(d.at0()));
    // Nothing left over means that each field was read at its proper width.
    EXPECT_EQ(d.b.remaining(), 0u);

    QX_MoneyEevntData* a = mgr()->getEventDataByActivityID(7);
    EXPECT_EQ(a->getType(), 3);
    EXPECT_EQ(a->getStartTime(), 1000);
    EXPECT_EQ(a->getStopTime(), -1);  // permanent
    EXPECT_EQ(a->getTypeValue(), 42u);
    QX_MoneyEevntUnit* u = a->getUnitByID(5);
    ASSERT_NE(u, nullptr);
    EXPECT_EQ(a->getUnitByID(6), nullptr);
    EXPECT_EQ(u->getText(), "单元");
    EXPECT_EQ(u->getMaxDrawTimes(), 5);
    EXPECT_EQ(u->getAlreadyDrawTimes(), 1);
    EXPECT_EQ(u->getCanDrawTimes(), 2);
    EXPECT_EQ(u->getReputation(), 104u);
    const auto& items = u->getItemList();
    ASSERT_EQ(items.size(), 4u);
    EXPECT_EQ(items[0].templateId, 101);
    EXPECT_EQ(items[0].first, 2);
    EXPECT_EQ(items[0].second, 3);
    EXPECT_EQ(items[0].count, 4);
    EXPECT_FALSE(QX_MoneyEevntUnit::isPet(items[1]));  // count 0 stays an item
    EXPECT_EQ(items[2].count, 65535);                  // and so does 65 535
    EXPECT_FALSE(QX_MoneyEevntUnit::isPet(items[2]));
    EXPECT_TRUE(QX_MoneyEevntUnit::isPet(items[3]));
    EXPECT_EQ(items[3].templateId, 501);
    EXPECT_EQ(items[3].first, 40);
    EXPECT_EQ(items[3].second, 6);

    kite::ObjectArray* costs = u->getCostList();
    ASSERT_EQ(costs->count(), 9u);
    // Expected costs in wire order. Kinds 1 to 5 turn into fixed item types, 6 and 7 keep the
    // template sent, and the unknown kind still takes a place in the list as a record of zeros.
    struct Want {
        short type;
        signed char pet;
        int num;
    } want[] = {{30007, 0, 10}, {30008, 0, 20}, {30006, 0, 30}, {30005, 0, 40}, {21104, 0, 50},
                {201, 0, 2},    {301, 1, 1},    {0, 0, 0},      {30007, 0, 77}};
    for (unsigned int i = 0; i < 9; ++i) {
        auto* c = static_cast<QX_EventReward*>(costs->objectAtIndex(i));
        EXPECT_EQ(c->getItemType(), want[i].type) << i;
        EXPECT_EQ(c->getIsPet(), want[i].pet) << i;
        EXPECT_EQ(c->getNum(), want[i].num) << i;
    }
}

TEST_F(ActivityDataTest, ACutUnitEndsTheUnitsAndAHugeCountMakesNothingUp) {
    Blocks list;
    list.list({{7, "七"}});
    mgr()->recvactivity_get_list(list.at0());
    Blocks d;
    // 65535 units are announced and fewer than two follow. The reader stops at the end of the data
    // and keeps only units read whole, here one.
    d.u16(7).u8(1).text("").u16(65535);
    d.unitHead(1, "a").u16(0).u16(0).u16(0);
    d.u16(2).text("b");  // cut inside the second unit
    EXPECT_FALSE(mgr()->recvactivity_info(d.at0()));
    QX_MoneyEevntData* a = mgr()->getEventDataByActivityID(7);
    EXPECT_EQ(a->getUnitList()->count(), 1u);
    // The times follow the units, so they are never reached and the stop time stays 0.
    EXPECT_EQ(a->getStopTime(), 0);
}

TEST_F(ActivityDataTest, ANoticeTailWithAnUnknownDetailBlockStaysInStep) {
    Blocks t;
    t.list({{1, "一"}, {3, "三"}});
    // Three detail blocks, but activity 2 is not in the list sent before them.
    t.u16(3).detail(1).detail(2).detail(3);
    // Two notices, each as a 32-bit id, stop time, title and text.
    t.u16(2).u32(900).u32(5000).text("公告").text("<b>正文</b>").u32(901).u32(6000).text("二").text("");
    // The display order: three ids, of which 99 matches no activity and is kept all the same.
    t.u16(3).u32(3).u32(1).u32(99);
    QX_MsgBuffer* b = t.at0();
    ASSERT_TRUE(mgr()->recvactivity_get_list(b));
    // The caller reads the number of detail blocks; recvactivity_info() takes one block per call.
    unsigned short k = 0;
    ASSERT_TRUE(b->readU16(&k));
    std::vector<bool> read;
    // The refused block still has to be read to its end. If it returned early, the third call
    // would start inside block 2 and the notices and the order behind it would be misread too.
    for (unsigned int i = 0; i < k; ++i) read.push_back(mgr()->recvactivity_info(b));
    EXPECT_EQ(read, (std::vector<bool>{true, false, true}));
    ASSERT_TRUE(mgr()->recvactivity_get_list2(b));
    ASSERT_TRUE(mgr()->recvsort(b));
    EXPECT_EQ(b->remaining(), 0u);
    EXPECT_EQ(mgr()->getEventDataByActivityID(3)->getTypeValue(), 30u);
    EXPECT_EQ(mgr()->getEventDataByActivityID(2), nullptr);  // nothing made for it
    ASSERT_EQ(mgr()->getNativeEventList().size(), 2u);
    EXPECT_EQ(mgr()->getNativeEventList()[0]->getActivityID(), 900u);
    EXPECT_EQ(mgr()->getNativeEventList()[0]->getStopTime(), 5000);
    EXPECT_EQ(mgr()->getNativeEventList()[0]->getDescription(), "<b>正文</b>");
    EXPECT_EQ(mgr()->getActivatyIDList(), (std::vector<unsigned int>{3, 1, 99}));
}

TEST_F(ActivityDataTest, MealWindowsTakeAtMostThreeAndTheClaimMarksTheWindowOfTheServerClock) {
    // Sends n windows: window i starts at 1000 * (i + 1), stops 500 later and gives 30 + i energy.
    // With i = 1 that is 2000, 2500 and 31.
    auto windows = [&](unsigned short n) {
        return replyOf(11944, [n](QX_MsgBuffer& b) {
            b.writeU16(n);
            for (unsigned int i = 0; i < n; ++i) {
                b.writeU32(1000 * (i + 1));
                b.writeU32(1000 * (i + 1) + 500);
                b.writeU8(static_cast<unsigned char>(30 + i));
                b.writeU8(1);
                b.writeU8(5);
                b.writeU8(25);
                b.writeU8(10);
            }
        });
    };
    // Five windows are sent and the first three are kept; the rest must not be written past the
    // end.
    ASSERT_TRUE(windows(5));
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(window(i)->getStartTime(), 1000 * (i + 1));
        EXPECT_EQ(window(i)->getEnergy(), 30 + i);
        EXPECT_EQ(window(i)->getClickSeconds(), 10);
    }
    // Zeros mark the windows that a shorter reply should leave alone: the reply with one window
    // rewrites window 0 and touches neither of the others.
    window(1)->setEnergy(0);
    window(2)->setEnergy(0);
    ASSERT_TRUE(windows(1));
    EXPECT_EQ(window(0)->getEnergy(), 30);
    EXPECT_EQ(window(1)->getEnergy(), 0);
    EXPECT_EQ(window(2)->getEnergy(), 0);
    ASSERT_TRUE(windows(3));

    // Claims at three clock times: before noon opens (window 0 even though
    // noon was pressed), before the evening, after.
    struct Case {
        // The claim reply names no window, so the server clock picks the last one whose start has
        // been reached. 1999 is still window 0, 2000 is already window 1, and 3600 is window 2
        // although that one stopped at 3500: stop times play no part.
        unsigned int now;
        int window;
    } cases[] = {{1999, 0}, {2000, 1}, {3600, 2}};
    for (const Case& c : cases) {
        // All marks go back to 1 before each claim, so a 2 can only come from the claim under
        // test.
        for (int i = 0; i < 3; ++i) window(i)->setIsGet(1);
        ASSERT_TRUE(serverTime(c.now));
        ASSERT_TRUE(replyOf(10127, [](QX_MsgBuffer& b) { b.writeU8(1); }));
        for (int i = 0; i < 3; ++i) EXPECT_EQ(window(i)->getIsGet(), i == c.window ? 2 : 1) << c.now << " " << i;
    }
    ASSERT_TRUE(replyOf(10127, [](QX_MsgBuffer& b) { b.writeU8(2); }));
    EXPECT_EQ(window(0)->getIsGet(), 1);
}

TEST_F(ActivityDataTest, SignInRepliesAndTheClaimReply) {
    QX_MoneySignEmperor* sign = mgr()->getSignEmperor();
    // The day is fixed at 255, the largest value of its byte, to set up the wrap checked below.
    // The two replies sent with this differ in the name alone, so the has-emperor flag follows
    // from the name.
    auto info = [&](const std::string& name) {
        return replyOf(11946, [&](QX_MsgBuffer& b) {
            b.writeU8(1);
            b.writeU8(255);
            b.writeU8(0);
            b.writeU8(1);
            b.Write(name.data(), static_cast<unsigned int>(name.size()));
        });
    };
    ASSERT_TRUE(info("皇帝"));
    EXPECT_EQ(sign->getEmperorName(), "皇帝");
    EXPECT_EQ(sign->getIsHasEmperor(), 1);
    EXPECT_EQ(sign->getSignDay(), 255);
    EXPECT_EQ(sign->getIsEmperor(), 1);
    ASSERT_TRUE(info(""));
    EXPECT_EQ(sign->getIsHasEmperor(), 0);
    // A successful sign-in adds one day in eight bits: 255 + 1 = 0.
    ASSERT_TRUE(replyOf(11950, [](QX_MsgBuffer& b) { b.writeU8(1); }));
    EXPECT_EQ(sign->getSignDay(), 0);  // wraps
    EXPECT_EQ(sign->getIsSign(), 1);
    ASSERT_TRUE(replyOf(11950, [](QX_MsgBuffer& b) { b.writeU8(2); }));
    EXPECT_EQ(toastText(), "已签过到");
    // Any toast text here belongs to the reward box: result 3 explains the refusal, while result 1
    // marks the box as taken.
    ASSERT_TRUE(replyOf(11948, [](QX_MsgBuffer& b) { b.writeU8(3); }));
    EXPECT_EQ(toastText(), "未达到领取条件");
    ASSERT_TRUE(replyOf(11948, [](QX_MsgBuffer& b) { b.writeU8(1); }));
    EXPECT_EQ(sign->getisGetBox(), 1);

    Blocks list;
    list.list({{7, "七"}});
    mgr()->recvactivity_get_list(list.at0());
    Blocks d;
    d.detail(7);
    mgr()->recvactivity_info(d.at0());
    QX_MoneyEevntUnit* unit = mgr()->getEventDataByActivityID(7)->getUnitByID(1);
    clearBoxes();
    // Result, activity, unit, draws made, draws open. With a failed result the two 9s must not
    // reach the unit, which keeps 1 and 2 from the detail block.
    ASSERT_TRUE(replyOf(11921, [](QX_MsgBuffer& b) {
        b.writeU8(2);
        b.writeU16(7);
        b.writeU16(1);
        b.writeU16(9);
        b.writeU16(9);
    }));
    EXPECT_EQ(toastText(), "领取失败");
    EXPECT_EQ(unit->getAlreadyDrawTimes(), 1);
    EXPECT_EQ(unit->getCanDrawTimes(), 2);
    ASSERT_TRUE(replyOf(11921, [](QX_MsgBuffer& b) {
        b.writeU8(1);
        b.writeU16(7);
        b.writeU16(1);
        b.writeU16(3);
        b.writeU16(0);
    }));
    EXPECT_EQ(unit->getAlreadyDrawTimes(), 3);
    EXPECT_EQ(unit->getCanDrawTimes(), 0);
    // Pushes for unknown ids change nothing; known ones land.
    ASSERT_TRUE(replyOf(11940, [](QX_MsgBuffer& b) {
        // Activity 8 is not in the list, so this push and the next one are read without any
        // effect.
        b.writeU16(8);
        b.writeU16(1);
        b.writeU16(6);
    }));
    ASSERT_TRUE(replyOf(11941, [](QX_MsgBuffer& b) {
        b.writeU16(8);
        b.writeU32(6);
    }));
    EXPECT_EQ(unit->getCanDrawTimes(), 0);
    EXPECT_EQ(mgr()->getEventDataByActivityID(7)->getTypeValue(), 30u);
    ASSERT_TRUE(replyOf(11940, [](QX_MsgBuffer& b) {
        b.writeU16(7);
        b.writeU16(1);
        b.writeU16(6);
    }));
    ASSERT_TRUE(replyOf(11941, [](QX_MsgBuffer& b) {
        b.writeU16(7);
        b.writeU32(66);
    }));
    EXPECT_EQ(unit->getCanDrawTimes(), 6);
    EXPECT_EQ(mgr()->getEventDataByActivityID(7)->getTypeValue(), 66u);
}

TEST_F(ActivityDataTest, FunctionActivitiesHaveNoDuplicatesAndKeepTheirOrder) {
    kite::RefPtr<NSGameFunction::CCFunctionInterface> a[3];
    // adopt() takes over the reference that new created, so these pointers are the only owners.
    for (auto& f : a) f = kite::RefPtr<NSGameFunction::CCFunctionInterface>::adopt(new QX_ChangeCoinInterface());
    for (auto& f : a) mgr()->addFunctionActivity(f.get());
    // Adding a[0] again neither repeats it nor moves it to the end.
    mgr()->addFunctionActivity(a[0].get());
    mgr()->removeFunctionActivity(a[1].get());
    EXPECT_EQ(mgr()->getFunctionActivities(),
              (std::vector<NSGameFunction::CCFunctionInterface*>{a[0].get(), a[2].get()}));
    // This drops the last reference. The manager does not own its activities, so the entry has to
    // vanish with the object and leave no null or dangling pointer behind.
    a[0].reset();  // a festival gone is not kept
    EXPECT_EQ(mgr()->getFunctionActivities(), (std::vector<NSGameFunction::CCFunctionInterface*>{a[2].get()}));
}

TEST_F(ActivityDataTest, SendersFrameTheirFields) {
    mgr();
    const size_t from = server.frameCount();
    // The clock is set to a known value because the sign-in request records it as its last request
    // time, checked at the end.
    ASSERT_TRUE(serverTime(1234567));
    mgr()->sendactivity_info(7);
    mgr()->sendactivity_draw(7, 3);
    mgr()->sendrole_get_energy(200);
    mgr()->sendrole_get_energy(13);
    mgr()->sendactivity_sign_emperor_info();
    std::vector<Bytes> sent = requestsFrom(from, 5);
    ASSERT_EQ(sent.size(), 5u);
    // A length that counts itself, a zero byte, the message number and the fields. 0x2E86 is
    // 11910, and its reply is 11911; the other three messages (11920, 10126, 11945) are also
    // answered by the next higher number.
    EXPECT_EQ(sent[0], (Bytes{0x00, 0x07, 0x00, 0x2E, 0x86, 0x00, 0x07}));
    EXPECT_EQ(sent[1], (Bytes{0x00, 0x09, 0x00, 0x2E, 0x90, 0x00, 0x07, 0x00, 0x03}));
    EXPECT_EQ(sent[2], (Bytes{0x00, 0x06, 0x00, 0x27, 0x8E, 0x7F}));  // saturated at 127
    EXPECT_EQ(sent[3], (Bytes{0x00, 0x06, 0x00, 0x27, 0x8E, 0x0D}));
    EXPECT_EQ(sent[4], (Bytes{0x00, 0x05, 0x00, 0x2E, 0xA9}));
    EXPECT_EQ(mgr()->getSignEmperor()->getLastRequestTime(), 1234567u);
}

TEST_F(ActivityDataTest, TheMealRemindersAnswerNoonAndEveningOnceTheirStartIsKnown) {
    QX_GameHooks::installMealReminders();
    int start = -1;
    // The hook is asked before any mgr() call, so it has to cope with a missing manager.
    EXPECT_FALSE(QX_AppHooks::mealEnergyStart(0, start));  // no manager yet
    mgr();
    EXPECT_FALSE(QX_AppHooks::mealEnergyStart(0, start));  // starts not known
    // Reminders 0 and 1 stand for windows 1 and 2. Window 0 has no reminder of its own, and asking
    // for number 2 fails.
    window(1)->setStartTime(86400 * 100 + 4 * 3600);       // 04:00 UTC
    window(2)->setStartTime(86400 * 100 + 20 * 3600);      // 20:00 UTC
    ASSERT_TRUE(QX_AppHooks::mealEnergyStart(0, start));
    // The answer is the second of the day in the server's zone, with the date removed. With a zone
    // of 8, 04:00 gives 12 * 3600 = 43200 and 20:00 wraps to 4 * 3600 = 14400.
    EXPECT_EQ(start, (4 + nServerZone) % 24 * 3600);
    ASSERT_TRUE(QX_AppHooks::mealEnergyStart(1, start));
    EXPECT_EQ(start, (20 + nServerZone) % 24 * 3600);
    EXPECT_FALSE(QX_AppHooks::mealEnergyStart(2, start));
    // The hook is global, so it is taken out again before other tests run.
    QX_AppHooks::setMealEnergyHook(nullptr);
}
