// Every item request as it reaches the server, the sale list's marks, and the
// treasure eating that no window offers: its request, its reply and the
// materials it spends.
#include "ItemsFixture.h"
#include "QX_PetData.h"
#include "QX_PetMgr.h"
#include "QX_TeamData.h"

namespace {
// Without fields a no-op lambda is passed on, since calling an empty std::function throws, so the
// result is a frame with only its header.
Bytes message(unsigned short id, const std::function<void(QX_MsgBuffer&)>& fields = nullptr) {
    return LoopbackGameServer::message(id, fields ? fields : [](QX_MsgBuffer&) {});
}
}  // namespace

TEST_F(ItemsTest, EverySenderWritesItsFrame) {
    connect();
    // Connecting sends this request by itself. The first two bytes are the length of the whole
    // frame including themselves (5 here), and the last two are the id, high byte first: 0x2969 is
    // 10601.
    EXPECT_EQ(server.frames()[0].bytes, (Bytes{0x00, 0x05, 0x00, 0x29, 0x69}));  // 10601, empty
    // Frames given as raw bytes pin length, byte order and field widths without going through
    // message(), which builds the others. For unequip the length 0x0E is 14: 5 bytes of header, 8
    // of uid and 1 for the position.
    struct Case {
        const char* what;
        std::function<bool()> send;
        Bytes frame;
    } cases[] = {
        {"login reward", [] { return QX_ItemMgr::send_role_login_reward(); }, Bytes{0x00, 0x05, 0x00, 0x27, 0x9B}},
        {"equipment", [] { return QX_ItemMgr::senditem_equip(); }, message(10604)},
        {"use information", [] { return QX_ItemMgr::senditem_use_info(); }, message(10637)},
        {"sign-in list", [] { return QX_ItemMgr::senddaily_get_list(); }, message(11001)},
        {"unequip", [] { return QX_ItemMgr::senditem_down_equip(0x0102030405060708ULL, 4); },
         Bytes{0x00, 0x0E, 0x00, 0x29, 0x71, 0x01, 0x02, 0x03, 0x04, 0x05, 0x06, 0x07, 0x08, 0x04}},
        {"equip", [] { return QX_ItemMgr::senditem_up_equip(11, 2, 22, 33); },
         message(10611, [](QX_MsgBuffer& b) {
             b.WriteUINT64(11);
             b.writeU8(2);
             b.WriteUINT64(22);
             b.WriteUINT64(33);
         })},
        {"use", [] { return QX_ItemMgr::senditem_use(7, 3); },
         Bytes{0x00, 0x0E, 0x00, 0x29, 0x79, 0, 0, 0, 0, 0, 0, 0, 0x07, 0x03}},
        {"enhance", [] { return QX_ItemMgr::senditem_reinforce(7, 0); },
         message(10620, [](QX_MsgBuffer& b) {
             b.WriteUINT64(7);
             b.WriteUINT64(0);
         })},
        {"enhance to the top", [] { return QX_ItemMgr::senditem_max_reinforce(7, 9); },
         message(10622, [](QX_MsgBuffer& b) {
             b.WriteUINT64(7);
             b.WriteUINT64(9);
         })},
        {"refine", [] { return QX_ItemMgr::senditem_up_rank(1, 2, 3, 4); },
         message(10625, [](QX_MsgBuffer& b) {
             for (unsigned long long v : {1ULL, 2ULL, 3ULL, 4ULL}) b.WriteUINT64(v);
         })},
        {"compose", [] { return QX_ItemMgr::senditem_compound(20001); }, Bytes{0x00, 0x07, 0x00, 0x29, 0x87, 0x4E, 0x21}},
        {"sign-in draw", [] { return QX_ItemMgr::senddaily_draw(2); }, Bytes{0x00, 0x06, 0x00, 0x2A, 0xFD, 0x02}},
    };
    for (const Case& c : cases) {
        // The count is taken anew for each case, so the frames of connecting and of earlier cases
        // do not enter the comparison.
        const size_t before = server.frameCount();
        ASSERT_TRUE(c.send()) << c.what;
        std::vector<Bytes> sent = requestsFrom(before);
        ASSERT_EQ(sent.size(), 1u) << c.what;
        EXPECT_EQ(sent[0], c.frame) << c.what;
    }
    EXPECT_NE(scene()->childByTag(QX_Message::kPopupTag), nullptr) << "the equip request raises the waiting layer";
}

TEST_F(ItemsTest, TheSaleSendsTheMarkedItemsInBagOrderOrNothing) {
    connect();
    ASSERT_TRUE(bag({{1, 10001, 1, 0, 1}, {2, 10004, 1, 0, 1}, {3, 10005, 1, 0, 1}}));
    // Taken before the refused call too, so the single frame found later also proves that the call
    // without marks sent nothing.
    size_t before = server.frameCount();
    EXPECT_FALSE(QX_ItemMgr::senditem_sell());
    EXPECT_EQ(toastText(), "未选择出售道具.");
    // Item 1 is marked first and yet goes out second: the frame follows the order of the bag, not
    // that of the marks or uids. Item 3 stays unmarked and must not appear.
    item(1)->setReadyForSell(true);
    item(2)->setReadyForSell(true);
    ASSERT_TRUE(QX_ItemMgr::senditem_sell());
    std::vector<Bytes> sent = requestsFrom(before);
    ASSERT_EQ(sent.size(), 1u) << "nothing went out without marks";
    EXPECT_EQ(sent[0], message(10607, [](QX_MsgBuffer& b) {
                  b.writeU16(2);
                  b.WriteUINT64(2);  // star 5 first
                  b.WriteUINT64(1);
              }));
    mgr()->clearItemForSell();
    // The item can still be looked up here, so sending the sale does not take it out of the bag.
    EXPECT_FALSE(item(2)->getReadyForSell());
}

TEST_F(ItemsTest, TreasureEatingSpendsTheMaterialsItSent) {
    QX_PetData* pet = new QX_PetData();
    pet->setPetID(101);
    QX_PetMgr::getInstance()->addPetData(pet);
    // The manager holds its own reference after addPetData, so the one from new is given up here.
    pet->release();
    QX_TeamData* team = QX_TeamData::getInstance();
    team->petUpByPetID(1, 101);
    connect();
    ASSERT_TRUE(bag({{2, 10102, 1, 0, 1}, {3, 10101, 1, 0, 1}, {4, 10001, 1, 0, 1}}));
    ASSERT_TRUE(worn({{1, 10101, 101, 4}, {5, 10102, 101, 5}}));
    // Material 5 is put into the team as well as worn, so that the reply has a slot to empty.
    team->equipUpByItemUID(0, 5);
    EXPECT_FALSE(QX_ItemMgr::senditem_eat_treasure(4, {2})) << "not a treasure";
    // Uid 99 is neither in the bag nor worn, so the request is refused.
    EXPECT_FALSE(QX_ItemMgr::senditem_eat_treasure(99, {2}));
    const size_t before = server.frameCount();
    ASSERT_TRUE(QX_ItemMgr::senditem_eat_treasure(1, {2, 5}));
    std::vector<Bytes> sent = requestsFrom(before);
    ASSERT_EQ(sent.size(), 1u);
    // The frame carries the eating treasure, its wearer, a 16-bit count and then the material uids
    // in the order of the call.
    EXPECT_EQ(sent[0], message(10633, [](QX_MsgBuffer& b) {
                  b.WriteUINT64(1);
                  b.WriteUINT64(101);  // the treasure's wearer
                  b.writeU16(2);
                  b.WriteUINT64(2);
                  b.WriteUINT64(5);
              }));
    // Code 1 is success and is followed by the treasure's uid, its new rank in one byte and its
    // experience in two. The reply does not name the materials, so the manager has to spend the
    // ones it remembered when sending.
    ASSERT_TRUE(reply(10634, [](QX_MsgBuffer& b) {
        b.writeU8(1);
        b.WriteUINT64(1);
        b.writeU8(6);
        b.writeU16(250);
    }));
    EXPECT_EQ(item(1)->getItemRank(), 6);
    EXPECT_EQ(item(1)->getExp(), 250);
    // Materials 2 and 5 are gone. Treasure 1 is worn and still listed, so this array covers worn
    // items as well as those in the bag.
    EXPECT_EQ(uids(mgr()->getItemArray()), (std::vector<unsigned long long>{1, 3, 4}));
    EXPECT_EQ(team->getTeamSlot(0)->items[5].get(), nullptr) << "a worn material leaves its slot first";
    EXPECT_TRUE(mgr()->getEatMaterials().empty());

    struct Failure {
        unsigned char code;
        const char* text;
    } failures[] = {{4, "该宝物已满阶"}, {5, "数据不存在"}, {2, "被精炼宝物中有已装备宝物"}};
    // Each turn sends a new request, because a reply is answered against the materials of the last
    // one. Material 3 is offered three times, which works only if no failure spends it.
    for (const Failure& f : failures) {
        // Closes the box of the turn before, so the title and text read below belong to this code.
        clearBoxes();
        ASSERT_TRUE(QX_ItemMgr::senditem_eat_treasure(1, {3}));
        // A failure reply is the code alone, so the handler must not read the uid, rank and
        // experience that follow a success.
        ASSERT_TRUE(reply(10634, [&](QX_MsgBuffer& b) { b.writeU8(f.code); }));
        // The cast makes a failed check print a number; an unsigned char would be printed as a
        // character.
        EXPECT_EQ(popupTitle(), "精炼失败") << int(f.code);
        EXPECT_EQ(popupText(), f.text) << int(f.code);
    }
    EXPECT_NE(item(3), nullptr) << "a failure spends nothing";
}
