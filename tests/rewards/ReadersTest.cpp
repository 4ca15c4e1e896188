// The two reward-list readers and the pet summary, from exact bytes.
#include <initializer_list>

#include "QX_LayerRewardMore.h"
#include "QX_LayerRewardOne.h"
#include "QX_Message.h"
#include "QX_MessageBox2.h"
#include "QX_MsgBuffer.h"
#include "QX_ParsingReward.h"
#include "QX_PetView.h"
#include "QX_RewardView.h"
#include "QX_ServerData.h"
#include "RewardsFixture.h"

namespace {

// Puts the read position back to 0 after writing, so the reader under test starts at the first
// byte given.
QX_MsgBuffer bytes(std::initializer_list<unsigned char> b) {
    QX_MsgBuffer buffer;
    for (unsigned char c : b) buffer.writeU8(c);
    buffer.setReadPos(0);
    return buffer;
}

struct Entry {
    int type;
    int id;
    unsigned int count;
};

// An ASSERT inside this helper leaves only the helper, so the calling test runs on after it. The
// cast is unchecked: each element must be a RewardTempleteValue. The index printed on failure
// counts from 1, because i has already moved on.
void expectList(kite::ObjectArray* list, std::initializer_list<Entry> want) {
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->count(), want.size());
    unsigned int i = 0;
    for (const Entry& e : want) {
        auto* r = static_cast<RewardTempleteValue*>(list->objectAtIndex(i++));
        EXPECT_EQ(r->getType(), e.type) << i;
        EXPECT_EQ(r->getValueID(), e.id) << i;
        EXPECT_EQ(r->getNumber(), e.count) << i;
    }
}

}  // namespace

class ReadersTest : public RewardsTest {};

TEST_F(ReadersTest, ParsingRewardReadsEveryKind) {
    // A two-byte count, high byte first, then entries. Kind 1 carries a four-byte number, 0x64 =
    // 100, and its id 30007 comes from the reader. Kind 6 carries its own id 0x2711 = 10001 and a
    // two-byte number, 3.
    QX_MsgBuffer b = bytes({0x00, 0x02, 0x01, 0x00, 0x00, 0x00, 0x64, 0x06, 0x27, 0x11, 0x00, 0x03});
    QX_ParsingReward* p = QX_ParsingReward::create(&b);
    ASSERT_NE(p, nullptr);
    expectList(p->getRewardArray(), {{1, 30007, 100}, {1, 10001, 3}});

    // Kinds 2 to 5 carry a four-byte number, so 00 00 01 00 gives 256. Kind 7 is laid out like
    // kind 6 but yields type 2. The last entry, FFFF twice, must come out as 65535 and not as a
    // negative number.
    QX_MsgBuffer all = bytes({0x00, 0x06, 0x02, 0, 0, 0, 5, 0x03, 0, 0, 0, 6, 0x04, 0, 0, 1, 0, 0x05, 0, 0, 0, 8,
                              0x07, 0x03, 0xE9, 0x00, 0x02, 0x06, 0xFF, 0xFF, 0xFF, 0xFF});
    QX_ParsingReward* q = QX_ParsingReward::create(&all);
    ASSERT_NE(q, nullptr);
    expectList(q->getRewardArray(),
               {{1, 30008, 5}, {1, 30006, 6}, {1, 30005, 256}, {1, 21104, 8}, {2, 1001, 2}, {1, 0xFFFF, 0xFFFF}});
}

TEST_F(ReadersTest, ParsingRewardUnknownKindShortListAndEmptyBody) {
    // In the first two buffers a good entry comes before kind 9, and create still returns null, so
    // nothing read earlier is handed out. The loop copies each buffer because create takes a
    // pointer it may read through, and list elements are const.
    for (QX_MsgBuffer unknown : {bytes({0x00, 0x02, 0x01, 0, 0, 0, 1, 0x09, 0, 0, 0, 1}),
                                 bytes({0x00, 0x02, 0x01, 0, 0, 0, 1, 0x09, 0, 0}),  // its value cut
                                 bytes({0x00, 0x01, 0x00})})
        EXPECT_EQ(QX_ParsingReward::create(&unknown), nullptr) << "an unknown kind fails, whatever follows it";
    // Kind 6 needs four bytes and finds one. The entry before it is kept.
    QX_MsgBuffer cutValue = bytes({0x00, 0x02, 0x01, 0, 0, 0, 1, 0x06, 0x27});
    QX_ParsingReward* known = QX_ParsingReward::create(&cutValue);
    ASSERT_NE(known, nullptr) << "a known kind whose value is cut ends the list";
    expectList(known->getRewardArray(), {{1, 30007, 1}});
    // The count promises five, but the bytes end inside the third number, so two entries remain.
    QX_MsgBuffer shortList = bytes({0x00, 0x05, 0x01, 0, 0, 0, 1, 0x02, 0, 0, 0, 2, 0x03, 0, 0});
    QX_ParsingReward* cut = QX_ParsingReward::create(&shortList);
    ASSERT_NE(cut, nullptr);
    expectList(cut->getRewardArray(), {{1, 30007, 1}, {1, 30008, 2}});
    // No count, half a count and a count of 0 each give a reader with an empty list, not null.
    for (QX_MsgBuffer empty : {bytes({}), bytes({0x00}), bytes({0x00, 0x00})}) {
        QX_ParsingReward* e = QX_ParsingReward::create(&empty);
        ASSERT_NE(e, nullptr);
        EXPECT_EQ(e->getRewardArray()->count(), 0u);
    }
    EXPECT_EQ(QX_ParsingReward::create(nullptr), nullptr);
}

TEST_F(ReadersTest, ParsingRewardIsAServerRecordWhoseReadReplacesTheList) {
    QX_MsgBuffer first = bytes({0x00, 0x01, 0x01, 0, 0, 0, 7});
    kite::RefPtr<QX_ParsingReward> reader(QX_ParsingReward::create(&first));
    ASSERT_TRUE(reader);
    // Reads through the base type, so the call must reach the reader's own override.
    QX_ServerData* record = reader.get();
    QX_MsgBuffer none = bytes({0x00, 0x00});
    EXPECT_TRUE(record->read(&none));
    expectList(reader->getRewardArray(), {{1, 30007, 7}});  // a count of 0 leaves the list as it was
    QX_MsgBuffer second = bytes({0x00, 0x01, 0x02, 0, 0, 0, 9});
    EXPECT_TRUE(reader->init(&second));
    expectList(reader->getRewardArray(), {{1, 30008, 9}});  // another list replaces it
    // Kind 8 without a value: read reports by false what create reports by null.
    QX_MsgBuffer unknown = bytes({0x00, 0x01, 0x08});
    EXPECT_FALSE(record->read(&unknown));
    EXPECT_FALSE(record->read(nullptr));
}

TEST_F(ReadersTest, ParsingRewardRemovesTheMessageBoxesFirst) {
    QX_Message::sharedQX_Message()->showMessage("提示", "内容", "确定");
    // Proves that a box is open first; without this the last check would pass on an empty scene.
    ASSERT_NE(newest<QX_MessageBox2>(), nullptr);
    QX_MsgBuffer b = bytes({0x00, 0x00});
    QX_ParsingReward::create(&b);
    EXPECT_EQ(newest<QX_MessageBox2>(), nullptr);
}

TEST_F(ReadersTest, RewardViewOpensOneOnTheSceneAndMoreInTheWindow) {
    // Without a window the first list is skipped, the second shown.
    QX_MsgBuffer one = bytes({0x00, 0x01, 0x01, 0, 0, 0, 5, 0x00, 0x01, 0x07, 0x03, 0xE9, 0x00, 0x03});
    QX_RewardView::showRewardMoreWithSerbuffer(&one, nullptr);
    QX_LayerRewardOne* popup = newest<QX_LayerRewardOne>();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->zOrder(), 4);
    EXPECT_EQ(popup->getType(), 2);
    EXPECT_EQ(popup->getTypeID(), 1001);
    EXPECT_EQ(popup->getNum(), 3u);
    EXPECT_EQ(popup->getRank(), 0);
    popup->removeFromParent(true);

    QX_ResWindow* window = QX_ResWindow::create();
    scene()->addChild(window);
    QX_MsgBuffer two = bytes({0x00, 0x05, 0x01, 0, 0, 0, 100, 0x06, 0x27, 0x11, 0x00, 0x03});  // count 5, two entries
    // With a window the first list is the one shown, so this buffer needs no list to skip.
    QX_RewardView::showRewardMoreWithSerbuffer(&two, window);
    auto* more = dynamic_cast<QX_LayerRewardMore*>(window->getSubLayer());
    ASSERT_NE(more, nullptr);
    EXPECT_EQ(more->parent(), window);
    expectList(more->getRewards(), {{1, 30007, 100}, {1, 10001, 3}});
}

TEST_F(ReadersTest, RewardViewUnknownKindStaysAtDefaultsAndNoWindowOpensNothing) {
    // The second list has one entry of kind 9 with value 7. The popup still opens, and its number
    // stays 1 because that value is not taken over.
    QX_MsgBuffer unknown = bytes({0x00, 0x00, 0x00, 0x01, 0x09, 0x00, 0x00, 0x00, 0x07});  // an empty list skipped
    QX_RewardView::showRewardMoreWithSerbuffer(&unknown, nullptr);
    QX_LayerRewardOne* popup = newest<QX_LayerRewardOne>();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->getType(), 0);
    EXPECT_EQ(popup->getTypeID(), 0);
    EXPECT_EQ(popup->getNum(), 1u);
    // The popup must go, since the checks below expect to find none on the scene.
    popup->removeFromParent(true);

    QX_MsgBuffer two = bytes({0x00, 0x00, 0x00, 0x02, 0x01, 0, 0, 0, 1, 0x02, 0, 0, 0, 2});
    QX_RewardView::showRewardMoreWithSerbuffer(&two, nullptr);
    EXPECT_EQ(newest<QX_LayerRewardMore>(), nullptr);
    // One skipped reward and an empty list; a lone list is all skipped.
    QX_MsgBuffer empty = bytes({0x00, 0x01, 0x07, 0x03, 0xE9, 0x00, 0x03, 0x00, 0x00});
    QX_MsgBuffer lone = bytes({0x00, 0x01, 0x07, 0x03, 0xE9, 0x00, 0x03});
    for (QX_MsgBuffer* b : {&empty, &lone}) {
        QX_RewardView::showRewardMoreWithSerbuffer(b, nullptr);
        EXPECT_EQ(newest<QX_LayerRewardOne>(), nullptr);
    }
    QX_RewardView::showRewardMoreWithSerbuffer(nullptr, nullptr);
}

TEST_F(ReadersTest, PetViewReadsRankLevelTypeAndKeepsDefaultsWhenShort) {
    // Three two-byte fields in the order rank, level, type id: 0x000C = 12, 0x0028 = 40, 0x03E9 =
    // 1001.
    QX_MsgBuffer full = bytes({0x00, 0x0C, 0x00, 0x28, 0x03, 0xE9});
    QX_PetView* v = QX_PetView::create();
    EXPECT_TRUE(v->read(&full));
    EXPECT_EQ(v->getRank(), 12);
    EXPECT_EQ(v->getLevel(), 40);
    EXPECT_EQ(v->getTypeID(), 1001);
    // The rank is whole, but the level has one byte of two. It keeps its default 1, the type id
    // keeps 0, and read still returns true.
    QX_MsgBuffer cut = bytes({0x00, 0x0C, 0x00});
    QX_PetView* s = QX_PetView::create();
    EXPECT_TRUE(s->read(&cut));
    EXPECT_EQ(s->getRank(), 12);
    EXPECT_EQ(s->getLevel(), 1);
    EXPECT_EQ(s->getTypeID(), 0);
    EXPECT_FALSE(s->read(nullptr));
}
