// The friend manager against the loopback game server: the list throttle, the
// list replies and pushes, the energy and fight replies, the homestead pushes,
// the answer texts and the senders' bytes.
#include <string>
#include <vector>

#include "QX_DataFriend.h"
#include "QX_DataMsgFriend.h"
#include "QX_FriendMgr.h"
#include "QX_SceneGame.h"
#include "SocialFixture.h"
#include "kite/scene/Director.h"
#include "recvfight.h"

namespace {

// Filled by position, so the order of the fields matters: {2, 5, 100, 50} is role 2, level 5,
// power 100, logout 50. Fields left out keep the defaults, as in Record{11}.
struct Record {
    unsigned int role = 1;
    unsigned char level = 10;
    unsigned long long power = 100;
    unsigned int logout = 0;
    unsigned char give = 0;
    unsigned char fought = 0;
    unsigned int beginGold = 0, endGold = 0;
};

// The length is counted in bytes and not in characters, and the closing zero is left out.
void writeStr(QX_MsgBuffer& b, const char* s) { b.Write(s, static_cast<unsigned int>(std::string(s).size())); }

// The full record; `cutAfterSendTime` leaves out the bounds and the fought byte.
void writeFull(QX_MsgBuffer& b, const Record& r, bool cutAfterSendTime = false) {
    b.writeU32(r.role);
    b.writeU8(1);
    b.writeU8(r.level);
    b.writeU8(3);
    writeStr(b, "好友");
    b.WriteUINT64(r.power);
    b.writeU32(r.logout);
    writeStr(b, "深圳");
    b.writeU32(20000001);
    b.writeU32(777);
    b.writeU32(0x00051234);  // monster: its low 16 bits
    b.writeU16(25);
    b.writeU8(r.give);
    b.writeU8(1);
    b.writeU32(555);
    // A record cut here must be the last of its message. With another one behind it, that one's
    // first bytes would be read as the bounds of this one.
    if (cutAfterSendTime) return;
    b.writeU32(r.beginGold);
    b.writeU32(r.endGold);
    // The same pair is written a second time for the badge, so in these records gold and badge
    // open and close together.
    b.writeU32(r.beginGold);
    b.writeU32(r.endGold);
    b.writeU8(r.fought);
}

// Loads a stored battle to embed in a fight reply. A file that cannot be opened gives an empty
// result, which the caller asserts against.
std::vector<unsigned char> fightRecordBytes() {
    std::vector<unsigned char> bytes;
    std::ifstream in(QX_SOURCE_ROOT "/fuzz/seeds/replies/battle_record", std::ios::binary);
    // Stream buffer iterators hand over the raw bytes; formatted reading would skip those that
    // look like white space.
    bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    if (bytes.size() > 3) bytes.erase(bytes.begin(), bytes.begin() + 3);  // the seed's id and flags
    return bytes;
}

}  // namespace

class FriendMgrTest : public SocialTest {
protected:
    // Tests also call this bare before connect(), so the instance has been asked for before the
    // first reply can arrive.
    QX_FriendMgr* mgr() const { return QX_FriendMgr::getInstance(); }
    // The new object starts with the creator's reference, the manager takes its own, and the
    // creator's is then released. The returned pointer is good only as long as the list keeps the
    // friend.
    QX_DataFriend* addFriend(unsigned int role) {
        QX_DataFriend* f = new QX_DataFriend(role);
        mgr()->addFriend(f);
        f->release();
        return f;
    }
    // Keeps the order of the list, so comparing the result checks the sorting as well as the
    // members.
    std::vector<unsigned int> roles(const QX_FriendMgr::Friends& list) const {
        std::vector<unsigned int> out;
        for (const auto& f : list) out.push_back(f->getRoleID());
        return out;
    }
    size_t sentSince(size_t from) {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        return server.frameCount() - from;
    }
};

TEST_F(FriendMgrTest, TheListRequestIsHeldBackForTwoMinutesWhicheverList) {
    mgr();
    connect();
    const size_t from = server.frameCount();
    // The clock reads 0 before the first heart-beat reply: the first request still goes.
    ASSERT_EQ(socket->getServerTime(), 0u);
    EXPECT_TRUE(QX_FriendMgr::sendfriend_get_list(1));
    // Refused although it asks for the other list: both share one time stamp.
    EXPECT_FALSE(QX_FriendMgr::sendfriend_get_list(2));
    std::vector<Bytes> sent;
    // Frames reach the server some time after the send, so the test polls. The condition also
    // stores its latest snapshot in `sent`, which is read after the wait.
    ASSERT_TRUE(qxtest::waitFor([&] { return (sent = requestsFrom(from)).size() == 1; }));
    // The first two bytes give the length of the whole frame, 6. 0x2DB5 is the id 11701, and the
    // last byte is the list asked for.
    EXPECT_EQ(sent[0], (Bytes{0x00, 0x06, 0x00, 0x2D, 0xB5, 0x01}));

    ASSERT_TRUE(setClock(1000));
    EXPECT_TRUE(QX_FriendMgr::sendfriend_get_list(2));
    EXPECT_EQ(mgr()->getLastListRequestTime(), 1000u);
    ASSERT_TRUE(setClock(1119));
    // 1119 is 119 seconds after the request at 1000, one too few.
    EXPECT_FALSE(QX_FriendMgr::sendfriend_get_list(1));
    EXPECT_FALSE(QX_FriendMgr::sendfriend_get_list(2));
    ASSERT_TRUE(setClock(1120));
    // At 1120 the full 120 seconds have passed and the request goes. The refusals at 1119 did not
    // renew the time stamp, or this one would be held back too.
    EXPECT_TRUE(QX_FriendMgr::sendfriend_get_list(1));
    // Counts by id, so frames of other kinds do not disturb the result.
    auto listRequests = [this] {
        const std::vector<unsigned short> ids = server.frameIds();
        return std::count(ids.begin(), ids.end(), 11701);
    };
    EXPECT_TRUE(qxtest::waitFor([&] { return listRequests() == 3; }));
    // The count of 3 has been reached (at clock 0, 1000 and 1120). The extra pause gives a wrongly
    // sent fourth request time to show up.
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_EQ(listRequests(), 3);
}

TEST_F(FriendMgrTest, AListReplyReplacesItsListAndSetsTheCounters) {
    mgr();
    connect();
    // Friend 90 is there to be displaced: were the reply's records merely appended, it would still
    // head the list.
    addFriend(90);
    // The rows build on each other. Type 1 replaces the friends, type 2 the enemies while the
    // friends stay, and type 9 touches neither list but still brings the counters.
    struct Case {
        unsigned char type;
        std::vector<unsigned int> friends, enemies;
    } cases[] = {{1, {11, 12}, {}}, {2, {11, 12}, {11, 12}}, {9, {11, 12}, {11, 12}}};
    unsigned char counter = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        ASSERT_TRUE(replyWith(11702, [&](QX_MsgBuffer& b) {
            b.writeU8(c.type);
            // Type 9 has no count and no records; its counters follow the type byte directly.
            if (c.type == 1 || c.type == 2) {
                b.writeU16(2);
                writeFull(b, Record{11});
                writeFull(b, Record{12});
            }
            b.writeU8(counter);
            b.writeU8(counter + 1);
            b.writeU8(counter + 2);
        }));
        EXPECT_EQ(roles(mgr()->friendList), c.friends);
        EXPECT_EQ(roles(mgr()->getEnemyList()), c.enemies);
        EXPECT_EQ(mgr()->getGetEnergyLastTimes(), counter);
        EXPECT_EQ(mgr()->getLimitGetEnergyTimes(), counter + 1);
        EXPECT_EQ(mgr()->getFightTimes(), counter + 2);
        // Each row thus has its own values, 1 to 3, 11 to 13 and 21 to 23, so a counter left over
        // from the row before is noticed.
        counter += 10;
    }
    const QX_DataFriend* f = mgr()->friendList[0].get();
    EXPECT_EQ(f->name, "好友");
    EXPECT_EQ(f->getLocation(), "深圳");
    EXPECT_EQ(f->getMonsterTID(), 0x1234);
    EXPECT_EQ(f->getRank(), 25);
    EXPECT_EQ(f->getSendTime(), 555u);
    EXPECT_EQ(f->getMatingCoolSecond(), 777u);
    // The record's fought byte was 0, which leaves the friend open to a fight.
    EXPECT_TRUE(f->getCanFight());
}

TEST_F(FriendMgrTest, ARecordCutAfterItsSendTimeHasNoGoldOrBadge) {
    mgr();
    connect();
    ASSERT_TRUE(setClock(1000));
    ASSERT_TRUE(replyWith(11702, [](QX_MsgBuffer& b) {
        b.writeU8(1);
        b.writeU16(2);
        // By position: role 21, level 1, power 1, three zeros, then the bounds 900 and 1100, which
        // enclose the clock's 1000.
        writeFull(b, Record{21, 1, 1, 0, 0, 0, 900, 1100});
        // The cut record comes last, so its reading runs into the end of the message.
        writeFull(b, Record{22}, true);
    }));
    ASSERT_EQ(mgr()->friendList.size(), 2u);
    EXPECT_TRUE(mgr()->friendList[0]->getCanGold());
    EXPECT_TRUE(mgr()->friendList[0]->getCanBadge());
    const QX_DataFriend* cut = mgr()->friendList[1].get();
    EXPECT_EQ(cut->getSendTime(), 555u);
    // The missing bounds count as 0, so the clock at 1000 lies past the end and neither gold nor
    // badge is open.
    EXPECT_EQ(cut->getEndGold(), 0u);
    EXPECT_FALSE(cut->getCanGold());
    EXPECT_FALSE(cut->getCanBadge());
    // A missing fought byte means no fight, whereas a byte that is present and 0 allows one.
    EXPECT_FALSE(cut->getCanFight());
    // Bounds are excluded.
    mgr()->friendList[0]->setBeginGold(1000);
    // The beginning now equals the clock, which no longer counts as inside. Changing the bound
    // alone flips the answer, so it is worked out on each call and not stored with the record.
    EXPECT_FALSE(mgr()->friendList[0]->getCanGold());
}

TEST_F(FriendMgrTest, NewFriendsAreSortedOfflineFirstThenByPowerLevelAndRoleId) {
    mgr();
    connect();
    const Record pushes[] = {{1, 5, 100, 0}, {2, 5, 100, 50}, {3, 5, 90, 50}, {4, 4, 100, 50}, {5, 4, 100, 50}};
    for (const Record& r : pushes)
        ASSERT_TRUE(replyWith(11740, [&](QX_MsgBuffer& b) {
            b.writeU8(1);
            writeFull(b, r);
        }));
    // Role 1 has logout 0, is online and comes last. Of the rest, 3 leads with power 90; at power
    // 100, level 4 stands before level 5; and 5 precedes 4 because the higher role id wins the
    // tie.
    EXPECT_EQ(roles(mgr()->friendList), (std::vector<unsigned int>{3, 5, 4, 2, 1}));
    ASSERT_TRUE(replyWith(11740, [](QX_MsgBuffer& b) {
        b.writeU8(2);
        b.writeU32(99);
        b.writeU8(0);
        b.writeU8(7);
    }));
    ASSERT_EQ(roles(mgr()->getEnemyList()), (std::vector<unsigned int>{99}));
    EXPECT_EQ(mgr()->getEnemyList()[0]->getLevel(), 7);
    // The enemy push is a short record of role id, one byte and level, so the name stays empty.
    EXPECT_EQ(mgr()->getEnemyList()[0]->name, "");
}

TEST_F(FriendMgrTest, CollectingEnergyMarksTheGiversAndShowsTheTotal) {
    mgr();
    connect();
    QX_DataFriend* a = addFriend(1);
    QX_DataFriend* b2 = addFriend(2);
    // Rows run in order and `left` carries over: the two rows without a new count expect the 2
    // from the row before them. One giver gives a toast, none or several a popup, and "-" stands
    // for a box that is not shown.
    struct Case {
        const char* what;
        Bytes body;
        std::string toast, title, text;
        unsigned char left;
    } cases[] = {
        {"n 0", {0, 0, 0, 4}, "-", "领取成功", "总共领取了0点精力,今天剩余领取次数4", 4},
        {"n 1", {0, 0, 1, 0, 0, 0, 1, 3}, "获得1点精力并回赠好友1点精力", "-", "-", 3},
        {"n 2", {0, 0, 2, 0, 0, 0, 1, 0, 0, 0, 2, 2}, "-", "领取成功", "总共领取了2点精力,今天剩余领取次数2", 2},
        {"code 3", {3}, "没有可领取的精力", "-", "-", 2},
        {"no code", {}, "-", "-", "-", 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        clearBoxes();
        // Both marks are set again for each row, since collecting clears them.
        a->setCanGiveEnergy(true);
        b2->setCanGiveEnergy(true);
        ASSERT_TRUE(reply(11745, c.body));
        EXPECT_EQ(toastText(), c.toast);
        EXPECT_EQ(popupTitle(), c.title);
        EXPECT_EQ(popupText(), c.text);
        EXPECT_EQ(mgr()->getGetEnergyLastTimes(), c.left);
    }
    // The last collecting case (n 2) marked both givers: collected, and a gift sent back.
    clearBoxes();
    // Sent once more because the failing rows after "n 2" set the marks again. The body reads as
    // code 0, count 2, role ids 1 and 2, and 2 collections left.
    ASSERT_TRUE(reply(11745, {0, 0, 2, 0, 0, 0, 1, 0, 0, 0, 2, 2}));
    EXPECT_FALSE(a->getCanGiveEnergy());
    EXPECT_EQ(a->getCanSendEnergy(), 2);
    EXPECT_EQ(b2->getCanSendEnergy(), 2);
}

TEST_F(FriendMgrTest, PushesUpdateOnlyTheFriendTheyName) {
    mgr();
    connect();
    QX_DataFriend* a = addFriend(1);
    QX_DataFriend* b2 = addFriend(2);
    // A value other than the pushed 2, so a push that reached the wrong friend would be seen.
    b2->setCanSendEnergy(1);
    ASSERT_TRUE(reply(11746, {0, 0, 0, 1, 2}));
    EXPECT_EQ(a->getCanSendEnergy(), 2);
    EXPECT_EQ(b2->getCanSendEnergy(), 1);
    ASSERT_TRUE(reply(11743, {0, 0, 0, 2}));
    EXPECT_TRUE(b2->getCanGiveEnergy());
    EXPECT_FALSE(a->getCanGiveEnergy());
    // Homestead pushes: a known friend takes the values; an unknown id changes nothing.
    ASSERT_TRUE(reply(20230, {0, 0, 0, 1, 0, 0, 0, 9}));
    // After the role id come three values of two bytes; the second, 5, is the monster and the
    // third, 30, the rank.
    ASSERT_TRUE(reply(20231, {0, 0, 0, 1, 0, 7, 0, 5, 0, 30}));
    // Four values of four bytes in the order begin and end of gold, then begin and end of badge.
    ASSERT_TRUE(reply(20232, {0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 2, 0, 0, 0, 3, 0, 0, 0, 4}));
    EXPECT_EQ(a->getMatingCoolSecond(), 9u);
    EXPECT_EQ(a->getMonsterTID(), 5);
    EXPECT_EQ(a->getRank(), 30);
    EXPECT_EQ(a->getBeginGold(), 1u);
    EXPECT_EQ(a->getEndGold(), 2u);
    EXPECT_EQ(a->getBeginBadge(), 3u);
    EXPECT_EQ(a->getEndBadge(), 4u);
    // One body serves all three ids: role 9, whom nobody knows, and then enough bytes for the
    // longest of them, 20232.
    for (unsigned short id : {20230, 20231, 20232})
        ASSERT_TRUE(reply(id, {0, 0, 0, 9, 0, 0, 0, 8, 0, 0, 0, 8, 0, 0, 0, 8, 0, 0, 0, 8}));
    EXPECT_EQ(b2->getMatingCoolSecond(), 0u);
    EXPECT_EQ(b2->getMonsterTID(), 0);
    EXPECT_EQ(b2->getBeginGold(), 0u);
}

TEST_F(FriendMgrTest, TheFriendlyFightMarksTheFriendAndStartsTheBattle) {
    mgr();
    connect();
    QX_DataFriend* rival = addFriend(31);
    rival->setCanFight(true);
    // With one fight left, the first failure below brings the count to 0 and the second tests that
    // it stops there.
    mgr()->setFightTimes(1);

    // A fight against someone who is no friend: nothing at all.
    ASSERT_TRUE(QX_FriendMgr::sendfriend_fight(30));
    // The reply names no rival. The manager goes by the role id kept from the request, here 30,
    // finds no such friend and leaves everything alone.
    ASSERT_TRUE(reply(11705, {2}));
    EXPECT_EQ(toastText(), "-");
    EXPECT_EQ(mgr()->getFightTimes(), 1);

    // Code 2: still fought, the count lowered, never below 0.
    ASSERT_TRUE(QX_FriendMgr::sendfriend_fight(31));
    EXPECT_EQ(mgr()->getFightRoleID(), 31u);
    // Two replies answer one request. The second still shows the text, so the kept role id is not
    // dropped after the first.
    for (int i = 0; i < 2; ++i) {
        ASSERT_TRUE(reply(11705, {2}));
        EXPECT_EQ(toastText(), "挑战失败，已经挑战");
        EXPECT_FALSE(rival->getCanFight());
        EXPECT_EQ(mgr()->getFightTimes(), 0);
    }

    // Code 0: the battle of type 16 with the coins and reputation.
    recvfight* seen = nullptr;
    int coins = -1, reputation = -1;
    // Takes the place of the scene maker to look at its arguments, then builds the real scene. It
    // refers to locals of this test, so it must not stay installed after the test ends.
    QX_FriendMgr::friendFightScene.install([&](recvfight* record, int c, int r) -> kite::Scene* {
        // Kept only to be compared with null later; the test does not own the record.
        seen = record;
        coins = c;
        reputation = r;
        // Checked inside the call, where the record is certain to exist; the type must be set
        // before the scene is made.
        EXPECT_EQ(record->getFightType(), 16);
        return QX_SceneGame::scene(record, c, r);
    });
    const size_t scenes = kite::Director::getInstance()->sceneCount();
    ASSERT_TRUE(replyWith(11705, [](QX_MsgBuffer& b) {
        // Code 0 is followed by coins, reputation, a two-byte 0 and then the battle record up to
        // the end of the message.
        b.writeU8(0);
        b.writeU32(1234);
        b.writeU32(56);
        b.writeU16(0);
        const std::vector<unsigned char> record = fightRecordBytes();
        ASSERT_FALSE(record.empty());
        for (unsigned char byte : record) b.writeU8(byte);
    }));
    ASSERT_NE(seen, nullptr);
    EXPECT_EQ(coins, 1234);
    EXPECT_EQ(reputation, 56);
    step();
    // One scene more, so the battle is put on top and the scene below it remains.
    EXPECT_EQ(kite::Director::getInstance()->sceneCount(), scenes + 1);
    if (QX_SceneGame* battle = QX_SceneGame::runningBattle()) {
        EXPECT_EQ(battle->getFirstAmount(), 1234);
        EXPECT_EQ(battle->getSecondAmount(), 56);
    }
    QX_GameHooks::install();
}

TEST_F(FriendMgrTest, DeletionsRemoveFromTheNamedList) {
    mgr();
    connect();
    addFriend(5);
    // The same role id stands in both lists, so a deletion from the wrong one would show.
    QX_DataFriend* enemy = new QX_DataFriend(5);
    mgr()->addEnemy(enemy);
    enemy->release();
    // Code 1 for success, list 2 for the enemies, then the role id.
    ASSERT_TRUE(reply(11731, {1, 2, 0, 0, 0, 5}));
    EXPECT_EQ(toastText(), "删除成功.");
    EXPECT_TRUE(mgr()->getEnemyList().empty());
    EXPECT_EQ(mgr()->friendList.size(), 1u);
    ASSERT_TRUE(reply(11731, {4}));
    EXPECT_EQ(toastText(), "删除失败, 未知原因.");
    // This push has just one byte before the role id, and the friend goes from the friend list.
    ASSERT_TRUE(reply(11732, {1, 0, 0, 0, 5}));
    EXPECT_TRUE(mgr()->friendList.empty());
}

TEST_F(FriendMgrTest, RequestsAndCandidatesFillTheirLists) {
    mgr();
    connect();
    auto request = [](QX_MsgBuffer& b, unsigned int role) {
        b.writeU32(role);
        b.writeU32(60);
        b.writeU8(1);
        b.writeU8(9);
        b.writeU8(2);
        writeStr(b, "请求");
        b.WriteUINT64(300);
        b.writeU32(4);
    };
    ASSERT_TRUE(replyWith(11712, [&](QX_MsgBuffer& b) {
        b.writeU16(2);
        request(b, 1);
        request(b, 2);
    }));
    ASSERT_TRUE(replyWith(11713, [&](QX_MsgBuffer& b) {
        b.writeU16(1);
        request(b, 3);
    }));
    // The single request of 11713 joins the two already there, at the end.
    EXPECT_EQ(roles(mgr()->requestList), (std::vector<unsigned int>{1, 2, 3}));
    // The list holds base pointers, so the cast shows that the entries were made as the message
    // type.
    EXPECT_NE(dynamic_cast<QX_DataMsgFriend*>(mgr()->requestList[0].get()), nullptr);
    EXPECT_EQ(mgr()->requestList[0]->name, "请求");
    EXPECT_EQ(mgr()->requestList[0]->getHead(), 4u);
    ASSERT_TRUE(reply(11712, {0}));  // no count: the list stays
    // One byte cannot hold the two-byte count. Reading that as a count of zero would have emptied
    // the list.
    EXPECT_EQ(mgr()->requestList.size(), 3u);

    auto candidate = [](QX_MsgBuffer& b, unsigned int role, unsigned long long power) {
        b.writeU32(role);
        b.writeU8(1);
        b.writeU8(9);
        b.writeU8(2);
        writeStr(b, "候选");
        b.WriteUINT64(power);
        b.writeU32(0);
        writeStr(b, "");
        b.writeU32(0);
        b.writeU8(1);
    };
    ASSERT_TRUE(replyWith(11721, [&](QX_MsgBuffer& b) {
        b.writeU16(2);
        candidate(b, 1, 500);
        candidate(b, 2, 100);
    }));
    // Sent with power 500 first and 100 second, they end up the other way round: the weaker one
    // leads.
    EXPECT_EQ(roles(mgr()->candidateList), (std::vector<unsigned int>{2, 1}));
    EXPECT_EQ(mgr()->candidateList[0]->getCanAdd(), 1);
    // 11707 fills the same list as 11721, so its count of 0 clears the candidates.
    ASSERT_TRUE(replyWith(11707, [&](QX_MsgBuffer& b) { b.writeU16(0); }));
    EXPECT_TRUE(mgr()->candidateList.empty());
}

TEST_F(FriendMgrTest, EachAnswerCodeShowsItsText) {
    mgr();
    connect();
    // Role 7 is the only friend, so a gift reply naming role 8 finds nobody and shows no text.
    addFriend(7);
    struct Case {
        unsigned short reply;
        Bytes body;
        const char* toast;
    } cases[] = {
        {11709, {1}, "成功发送邀请."},          {11709, {2}, "已经是您的好友."},
        {11709, {3}, "邀请失败, 未知原因."},    {11709, {4}, "你的好友已满."},
        {11709, {5}, "已经发送过邀请了."},      {11709, {6}, "已达到申请加好友上限."},
        {11709, {7}, "对方已达到被申请加好友上限."}, {11709, {8}, "-"},
        {11715, {1}, "对方好友超过上限"},       {11715, {2}, "你的好友超过上限"},
        {11715, {3}, "对方已经是好友了"},       {11715, {4}, "获取同意方信息失败"},
        {11715, {5}, "获取请求方信息失败"},     {11715, {0}, "-"},
        {11742, {1, 0, 0, 0, 7}, "赠送精力成功"}, {11742, {1, 0, 0, 0, 8}, "-"},
        {11742, {2}, "对方已经不是你的好友"},   {11742, {3}, "不可赠送"},
        {11745, {1}, "精力值已满"},             {11745, {2}, "领取对象错误"},
        {11745, {4}, "领取精力次数达到上限"},   {11717, {1}, "-"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.reply) + " " + testing::PrintToString(c.body));
        clearBoxes();
        ASSERT_TRUE(reply(c.reply, c.body));
        EXPECT_EQ(toastText(), c.toast);
    }
    // Left over from the 11742 row for role 7: the gift also marks the friend as served.
    EXPECT_EQ(mgr()->friendList[0]->getCanSendEnergy(), 2);
    EXPECT_STREQ(QX_FriendMgr::answerText(11705, 1), "挑战失败，无此好友");
    EXPECT_STREQ(QX_FriendMgr::answerText(11705, 3), "挑战失败，挑战次数不足");
    // A code without a text gives a null pointer, so callers have to test for it before showing a
    // toast.
    EXPECT_EQ(QX_FriendMgr::answerText(11705, 4), nullptr);
}

TEST_F(FriendMgrTest, TheSendersWriteTheirIdsAndRefuseTooMany) {
    mgr();
    connect();
    const size_t from = server.frameCount();
    ASSERT_TRUE(QX_FriendMgr::sendfriend_add(std::vector<unsigned int>{1, 0x01020304}));
    ASSERT_TRUE(QX_FriendMgr::sendfriend_add(9u));
    ASSERT_TRUE(QX_FriendMgr::sendfriend_delete(2, 5));
    ASSERT_TRUE(QX_FriendMgr::sendfriend_explore("名字"));
    ASSERT_TRUE(QX_FriendMgr::sendfriend_give_all_enargy());
    // The count travels in two bytes and ends at 65535; 65536 would wrap to 0. The call refuses
    // and sends nothing, hence six frames from seven calls.
    EXPECT_FALSE(QX_FriendMgr::sendfriend_give_energy(std::vector<unsigned int>(65536, 1)));
    ASSERT_TRUE(QX_FriendMgr::sendfriend_give_energy(std::vector<unsigned int>(3, 1)));
    std::vector<Bytes> sent;
    ASSERT_TRUE(qxtest::waitFor([&] { return (sent = requestsFrom(from)).size() == 6; }));
    // Length 15 is 5 bytes of head, 2 of count and two ids of 4 bytes. 0x01020304 arrives as 1, 2,
    // 3, 4, so the high byte goes first.
    EXPECT_EQ(sent[0], (Bytes{0x00, 0x0F, 0x00, 0x2D, 0xBC, 0, 2, 0, 0, 0, 1, 1, 2, 3, 4}));
    // The overload for one id sends the same form with a count of 1.
    EXPECT_EQ(sent[1], (Bytes{0x00, 0x0B, 0x00, 0x2D, 0xBC, 0, 1, 0, 0, 0, 9}));
    EXPECT_EQ(sent[2], (Bytes{0x00, 0x0A, 0x00, 0x2D, 0xD2, 2, 0, 0, 0, 5}));
    EXPECT_EQ(sent[3], LoopbackGameServer::message(11720, [](QX_MsgBuffer& b) { writeStr(b, "名字"); }));
    // A request without a body is the 5 byte head alone.
    EXPECT_EQ(sent[4], (Bytes{0x00, 0x05, 0x00, 0x2D, 0xE3}));
    EXPECT_EQ(sent[5].size(), 5u + 2u + 12u);
}

TEST_F(FriendMgrTest, QueriesFindTheFirstFriendOfARoleId) {
    QX_DataFriend* out = nullptr;
    EXPECT_FALSE(mgr()->queryFriendDataByRoleID(1, &out));
    QX_DataFriend* first = addFriend(1);
    addFriend(1);
    ASSERT_TRUE(mgr()->queryFriendDataByRoleID(1, &out));
    // Both friends have role id 1, so only comparing addresses tells that the first was found.
    EXPECT_EQ(out, first);
    QX_DataFriend a(1), b(2);
    // An element must not come before itself, or sorting with this order would be undefined.
    EXPECT_FALSE(QX_FriendMgr::sortArray(&a, &a));
    // Both have the same defaults, so the role id decides and the higher one goes first.
    EXPECT_TRUE(QX_FriendMgr::sortArray(&b, &a));
}
