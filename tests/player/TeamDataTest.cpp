// The formation: its messages through the loopback server, the slot changes,
// the queries, destinies, suits and the fight-power bonus.
#include "PlayerFixture.h"
#include "QX_DataTeamCompare.h"
#include "QX_DestinyData.h"
#include "QX_GameComposition.h"
#include "QX_ItemData.h"
#include "QX_ItemMgr.h"
#include "QX_ItemTemplate.h"
#include "QX_PetData.h"
#include "QX_PetMgr.h"
#include "QX_PetTemplate.h"
#include "QX_SceneTeamCompare.h"
#include "QX_SuitEquipmentMgr.h"
#include "QX_SuitTemplate.h"
#include "QX_TeamData.h"
#include "kite/base/ObjectArray.h"

namespace {

void u64(QX_MsgBuffer& b, unsigned long long v) { b.WriteUINT64(v); }

}  // namespace

// Starts each test with a connected formation, four pets and five items, but with no pet placed;
// positions() fills the slots. Slots run from 1 to 6 in the messages and from 0 to 5 in
// getTeamSlot, petIn and itemIn, so message slot 3 is index 2.
class TeamDataTest : public PlayerTest {
protected:
    void SetUp() override {
        PlayerTest::SetUp();
        connect();
        // The formation must exist before a test sends its first reply, because making it is what
        // gives 10412 a handler.
        team = QX_TeamData::getInstance();
        QX_PetMgr* pets = QX_PetMgr::getInstance();
        // Templates 1001..1004 (star = type - 1000), base attack 100 and hit points 1000.
        for (unsigned short type = 1001; type <= 1004; ++type) {
            QX_PetTemplate* t = new QX_PetTemplate();
            t->setPetTypeID(type);
            t->setPetStar(static_cast<unsigned char>(type - 1000));
            t->setPetAttack(100);
            t->setPetHpMax(1000);
            pets->addPetTemplate(t);
            t->release();
        }
        // Pets 101..104 of types 1001..1004, in the reverse of their display order.
        for (unsigned long long uid = 104; uid >= 101; --uid) addPet(uid, static_cast<unsigned short>(uid + 900));
        // Items: 201 a weapon (position 1), 202 a treasure (4) of the equipment
        // list, 203 at position 8, 204 a treasure only in the bag, 205 at 12.
        addItem(201, 5001, 1, true);
        addItem(202, 5002, 4, true);
        addItem(203, 5003, 8, true);
        addItem(204, 5004, 4, false);
        addItem(205, 5005, 12, true);
    }
    // The returned pointer is borrowed: the reference from new is already given up, so it stays
    // valid only while the pet manager keeps the pet. Attack and hit points are not set here.
    QX_PetData* addPet(unsigned long long uid, unsigned short type, unsigned short level = 1) {
        QX_PetData* p = new QX_PetData();
        p->setPetID(uid);
        p->setPetTypeID(type);
        p->setPetLevel(level);
        QX_PetMgr::getInstance()->addPetData(p);
        p->release();
        return p;
    }
    // Adds a template under id along with the item, so a test should use a fresh id for each item.
    // With equipment false the item is in the bag only, and suit 0 means that it belongs to no
    // suit.
    void addItem(unsigned long long uid, unsigned short id, unsigned char pos, bool equipment, int suit = 0) {
        QX_ItemTemplate* t = new QX_ItemTemplate(id, 1, suit);
        QX_ItemMgr::getInstance()->addItemTemplate(t);
        t->release();
        QX_ItemData* item = new QX_ItemData(uid, id, pos);
        QX_ItemMgr::getInstance()->addItemData(item, equipment);
        item->release();
    }
    QX_PetData* petIn(int index) { return team->getTeamSlot(index)->pet.get(); }
    // The equip position is used directly as the index, so a weapon of position 1 is items[1]. The
    // slot pointer is not checked, so index must name one of the six slots.
    QX_ItemData* itemIn(int index, int pos) { return team->getTeamSlot(index)->items[pos].get(); }
    std::vector<unsigned long long> petOrder() {
        std::vector<unsigned long long> out;
        for (kite::Object* o : QX_PetMgr::getInstance()->getPetDataArray()->items())
            out.push_back(static_cast<QX_PetData*>(o)->getPetID());
        return out;
    }
    // A positions list of entries {pet, slot, items}.
    struct Entry {
        unsigned long long pet;
        unsigned char slot;
        std::vector<unsigned long long> items;
    };
    // Writes a u16 entry count, then for each entry the u64 pet, the u8 slot, a u16 item count and
    // the u64 items. The counts come from the vectors, so a cut list has to be written by hand.
    bool positions(const std::vector<Entry>& entries) {
        return replyWith(10412, [&](QX_MsgBuffer& b) {
            b.writeU16(static_cast<unsigned short>(entries.size()));
            for (const Entry& e : entries) {
                u64(b, e.pet);
                b.writeU8(e.slot);
                b.writeU16(static_cast<unsigned short>(e.items.size()));
                for (unsigned long long i : e.items) u64(b, i);
            }
        });
    }

    QX_TeamData* team = nullptr;
};

TEST_F(TeamDataTest, PositionsListSkipsSlotsOutsideOneToSixAndStaysInStep) {
    EXPECT_EQ(team->getCurIndex(), -1);
    // The terms follow the order of the names in the message and add up to 99. The team's 6
    // matches the six replies this file sends to it: 10408, 10410, 10412, 10420, 10440 and 10443.
    // A feature that registers one handler more or less must change its own term here.
    EXPECT_EQ(socket->registeredCount(), 31u + 6u + 20u + 10u + 1u + 3u + 2u + 5u + 1u + 4u + 4u + 2u + 1u + 2u + 7u)
        << "the record, the team, the item manager, the pet manager, the compose feature's lucky stars, "
           "the chapters' progress, the trainer trove, the trainer road, the adventure runner's auto-mode level, "
           "the crystal tower, the tasks, the daily gifts, the pay shop's multiplier, the gift shop's daily gift and the king raid";
    kite::LogCapture log;
    // Item 201 is listed for slot 1 and again for slot 3, and both keep it: the list is taken as
    // sent. The entry for slot 0 carries an item, so skipping it has to read past its item list
    // too.
    ASSERT_TRUE(positions({{101, 1, {201, 202}}, {102, 0, {203}}, {103, 7, {}}, {104, 3, {201, 203}}}));
    EXPECT_EQ(petIn(0)->getPetID(), 101u);
    EXPECT_EQ(itemIn(0, 1)->getItemUID(), 201u);
    EXPECT_EQ(itemIn(0, 4)->getItemUID(), 202u);
    EXPECT_EQ(petIn(2)->getPetID(), 104u) << "the entry after the skipped ones is read in step";
    EXPECT_EQ(itemIn(2, 1)->getItemUID(), 201u);
    for (int pos = 1; pos <= TeamDataStruct::kPositions; ++pos)
        if (pos != 1) {
            EXPECT_EQ(itemIn(2, pos), nullptr) << pos << ": position 8 holds nothing";
        }
    for (int i : {1, 3, 4, 5}) EXPECT_EQ(petIn(i), nullptr) << i;
    EXPECT_TRUE(log.hasFragment("slot 0 of pet 102 is skipped"));
    EXPECT_TRUE(log.hasFragment("slot 7 of pet 103 is skipped"));
    EXPECT_EQ(team->getPetPosByPetID(104), 2);
    // A pet in no slot gets 6, one past the last index, so the result must be checked before it is
    // used as an index.
    EXPECT_EQ(team->getPetPosByPetID(102), 6);
    EXPECT_EQ(team->getTeamMemberByUID(101), team->getTeamSlot(0));
    // Team members first, then the higher star.
    EXPECT_EQ(petOrder(), (std::vector<unsigned long long>{104, 101, 103, 102}));

    // A cut item count ends the reading: the slots were emptied, nothing re-sorted.
    QX_PetMgr::getInstance()->getPetDataArray()->exchangeObjectAtIndex(0, 3);
    // The exchange leaves 102, 101, 103, 104. Sorting for the team of the cut list would give 103,
    // 102, 104, 101, so an unchanged order shows that the sort was not reached.
    std::vector<unsigned long long> before = petOrder();
    ASSERT_TRUE(replyWith(10412, [](QX_MsgBuffer& b) {
        b.writeU16(2);
        u64(b, 102);
        b.writeU8(2);
        b.writeU16(1);
        u64(b, 201);
        u64(b, 103);
        b.writeU8(1);
        b.writeU8(0);  // half an item count
    }));
    EXPECT_EQ(petIn(1)->getPetID(), 102u);
    EXPECT_EQ(itemIn(1, 1)->getItemUID(), 201u);
    EXPECT_EQ(petIn(0)->getPetID(), 103u) << "the pet of the cut entry was placed before its count";
    EXPECT_EQ(petIn(2), nullptr);
    EXPECT_EQ(petOrder(), before);
}

TEST_F(TeamDataTest, EquipByPositionChecksTheItemTheSlotAndTreasures) {
    struct Case {
        const char* name;
        int slot;
        unsigned long long item;
        // Tells whether the item was accepted, not whether it was stored: position 8 returns true
        // and fills nothing.
        bool ok;
        int placedAt;  // 0: nothing placed
        const char* log;
    } cases[] = {
        {"weapon", 0, 201, true, 1, nullptr},
        {"treasure of the equipment list", 1, 202, true, 4, nullptr},
        {"treasure only in the bag", 2, 204, false, 0, "no exist treasure. itemUID:204"},
        {"position 8", 3, 203, true, 0, nullptr},
        {"position 12", 4, 205, false, 0, "item equip position unkown, itemPos:12 petPos:4"},
        {"slot 6", 6, 201, false, 0, "equipUpByItemUID failed. petPos:6 itemUID:201"},
        {"slot -1", -1, 201, false, 0, "equipUpByItemUID failed. petPos:-1 itemUID:201"},
        {"unknown item", 5, 999, false, 0, "equipUpByItemUID failed. petPos:5 itemUID:999"},
    };
    // Each slot from 0 to 5 belongs to one case, so an item placed earlier cannot disturb a later
    // check. The log is captured anew in each round for the same reason.
    for (const Case& c : cases) {
        kite::LogCapture log;
        EXPECT_EQ(team->equipUpByItemUID(c.slot, c.item), c.ok) << c.name;
        if (c.slot >= 0 && c.slot < 6) {
            for (int pos = 1; pos <= TeamDataStruct::kPositions; ++pos) {
                QX_ItemData* at = itemIn(c.slot, pos);
                EXPECT_EQ(at != nullptr, pos == c.placedAt) << c.name << " at " << pos;
            }
        }
        if (c.log) {
            EXPECT_TRUE(log.has(c.log)) << c.name;
        }
    }
    EXPECT_TRUE(team->equipDownByItemUID(0, 201));
    EXPECT_EQ(itemIn(0, 1), nullptr);
    EXPECT_FALSE(team->equipDownByItemUID(3, 203));
    EXPECT_FALSE(team->equipDownByItemUID(-2, 201));
}

TEST_F(TeamDataTest, PlacingBOverAWithAWeaponRestoresAAndHandsTheWeaponToB) {
    QX_PetData* a = QX_PetMgr::getInstance()->getPetDataByUID(101);
    a->setPetLevel(11);
    // 999 and 9999 differ from anything the template gives at level 11, so the 200 and 2000 below
    // show that both values were worked out again when the pet was replaced.
    a->setPetAttack(999);
    a->setPetHpMax(9999);
    ASSERT_TRUE(positions({{101, 1, {201}}}));
    size_t sent = server.frameCount();
    ASSERT_TRUE(QX_TeamData::sendpet_standup(1, 102));
    // The first two bytes are the length of the whole frame, themselves included: 5 + 1 + 8 = 14.
    // 0x28A7 is 10407, the request answered by 10408; slot 1 and the pet uid follow, high byte
    // first.
    EXPECT_EQ(requestsFrom(sent), (std::vector<Bytes>{{0x00, 0x0E, 0x00, 0x28, 0xA7, 1, 0, 0, 0, 0, 0, 0, 0, 102}}));
    ASSERT_TRUE(replyWith(10408, [](QX_MsgBuffer& b) {
        b.writeU8(1);
        b.writeU8(1);
        u64(b, 102);
    }));
    EXPECT_EQ(a->getPetAttack(), 200u) << "level 11 doubles the base";
    EXPECT_EQ(a->getPetHpMax(), 2000u);
    EXPECT_EQ(petIn(0)->getPetID(), 102u);
    // The weapon stays in the slot when the pet changes, so its owner has to be rewritten from 101
    // to 102.
    EXPECT_EQ(itemIn(0, 1)->getItemPetID(), 102u);
    EXPECT_FALSE(team->checkInTeam(a));
    EXPECT_EQ(petOrder().front(), 102u);

    struct Case {
        unsigned char result;
        std::string toast;
    } cases[] = {{2, "请求数据错误"}, {3, "该精灵不存在"}, {4, "不能上阵相同精灵"}, {5, "经验卡牌不能上阵"},
                 {6, "守护精灵中已有相同精灵"}, {7, "-"}};
    for (const Case& c : cases) {
        // Without this the toast of the previous result would still be there when result 7, which
        // shows none, is checked.
        clearBoxes();
        ASSERT_TRUE(reply(10408, {c.result}));
        EXPECT_EQ(toastText(), c.toast) << int(c.result);
    }
    ASSERT_TRUE(replyWith(10408, [](QX_MsgBuffer& b) {
        b.writeU8(1);
        b.writeU8(9);
        u64(b, 103);
    }));
    EXPECT_EQ(team->getPetPosByPetID(103), 6) << "slot 9 names no slot";
    // petUpByPetID takes the slot as the messages do, from 1 to 6, so 0 is refused here although
    // it is the first index of getTeamSlot.
    EXPECT_FALSE(team->petUpByPetID(0, 103));
    EXPECT_FALSE(team->petUpByPetID(-1, 103));
    EXPECT_FALSE(team->petUpByPetID(7, 103));
}

TEST_F(TeamDataTest, SwapsAndFightPowerPushesSkipSlotsOutsideOneToSix) {
    ASSERT_TRUE(positions({{101, 1, {201}}, {102, 2, {}}}));
    size_t sent = server.frameCount();
    QX_TeamData::sendpet_move_pos(1, 2);
    EXPECT_EQ(requestsFrom(sent), (std::vector<Bytes>{{0x00, 0x07, 0x00, 0x28, 0xA9, 1, 2}}));
    ASSERT_TRUE(reply(10410, {1, 1, 2}));
    EXPECT_EQ(petIn(0)->getPetID(), 102u);
    EXPECT_EQ(petIn(1)->getPetID(), 101u);
    EXPECT_EQ(itemIn(1, 1)->getItemUID(), 201u) << "a slot is exchanged whole";
    // Four replies that must change nothing: slot 7, slot 0, a result other than 1, and a message
    // that ends before its second slot.
    ASSERT_TRUE(reply(10410, {1, 1, 7}));
    ASSERT_TRUE(reply(10410, {1, 0, 2}));
    ASSERT_TRUE(reply(10410, {3, 1, 2}));
    ASSERT_TRUE(reply(10410, {1, 1}));
    EXPECT_EQ(petIn(0)->getPetID(), 102u);
    EXPECT_FALSE(team->exchangePetPos(-1, 2));

    ASSERT_TRUE(replyWith(10440, [](QX_MsgBuffer& b) {
        // Each entry is a u8 slot and a u64 power. The powers for slots 0 and 7 must be read
        // before they are dropped, or slot 2 would take its value from the wrong bytes. The team's
        // power is the sum over its pets, 5000 + 3000.
        b.writeU16(4);
        b.writeU8(1);
        u64(b, 5000);
        b.writeU8(0);
        u64(b, 7);
        b.writeU8(2);
        u64(b, 3000);
        b.writeU8(7);
        u64(b, 9);
    }));
    EXPECT_EQ(petIn(0)->getPetFightPower(), 5000u);
    EXPECT_EQ(petIn(1)->getPetFightPower(), 3000u);
    EXPECT_EQ(team->getFightPower(), 8000u);
    ASSERT_TRUE(replyWith(10440, [](QX_MsgBuffer& b) {
        b.writeU16(2);
        b.writeU8(1);
        u64(b, 1);
        b.writeU8(2);  // power cut
    }));
    // The first entry is complete and sets slot 1 to 1. The new power of slot 2 is missing, so its
    // pet keeps 3000 and the sum is 3001.
    EXPECT_EQ(team->getFightPower(), 3001u);
}

TEST_F(TeamDataTest, OpenSlotsByLevelAndEmptySlots) {
    // The levels lie on both sides of each step: the fourth slot opens at 10, the fifth at 20 and
    // the sixth at 25.
    for (auto c : {std::make_pair(9, 3), std::make_pair(10, 4), std::make_pair(19, 4), std::make_pair(20, 5),
                   std::make_pair(24, 5), std::make_pair(25, 6)})
        EXPECT_EQ(QX_TeamData::getLimitPetByLevel(c.first), c.second) << c.first;
    // Level 15 opens four slots. Two of them hold pets, so the empty count is 4 - 2 = 2; the two
    // slots still closed are not counted.
    ASSERT_TRUE(reply(10107, {0, 15}));
    ASSERT_TRUE(positions({{101, 1, {}}, {102, 4, {}}}));
    EXPECT_EQ(team->getLimitPet(), 4);
    EXPECT_EQ(team->getEmptyCount(), 2);
    // The index counts from 0, so 4 is the fifth slot, which opens at level 20. Index 6 names no
    // slot and gets 99.
    EXPECT_EQ(QX_TeamData::getLimitLevelByIndex(4), 20);
    EXPECT_EQ(QX_TeamData::getLimitLevelByIndex(6), 99);
    // The query has a side effect: for an empty team it also opens a message box, as the second
    // call below shows.
    EXPECT_FALSE(team->isTeamNone());
    EXPECT_EQ(popupTitle(), "-");
    team->setCurIndex(2);
    EXPECT_EQ(team->getSelectPetID(), 101u) << "an empty current slot falls back to the first pet";
    ASSERT_TRUE(positions({}));
    EXPECT_TRUE(team->isTeamNone());
    EXPECT_EQ(popupTitle(), "不能战斗");
    EXPECT_EQ(popupText(), "没有安排队伍");
    // All bits set stands for "no pet", so a caller must compare with this value and not with 0.
    EXPECT_EQ(team->getSelectPetID(), ~0ULL);
}

TEST_F(TeamDataTest, DestiniesNeedTheirPetsInTheTeamOrTheirItemsOnThePet) {
    ASSERT_TRUE(positions({{101, 1, {201, 202}}, {102, 2, {}}}));
    // Type 1 lists pet types and type 2 item template ids; a need of 0 asks for nothing.
    // autorelease() leaves the object to the pool, so it lives through the check and the caller
    // must not release it.
    auto destiny = [](int kind, int a, int b, int c, int d) {
        QX_DestinyData* x = new QX_DestinyData();
        x->setDestinyType(kind);
        x->setDestinyNeed1(a);
        x->setDestinyNeed2(b);
        x->setDestinyNeed3(c);
        x->setDestinyNeed4(d);
        x->autorelease();
        return x;
    };
    EXPECT_EQ(team->IsUnLockDestiny(destiny(1, 1001, 1002, 0, 0), 0), 1) << "ids without template count as met";
    EXPECT_EQ(team->IsUnLockDestiny(destiny(1, 1001, 1003, 0, 0), 0), 0) << "1003 is a known pet not in the team";
    // Slot 3 is empty, yet the destiny is met: type 1 looks through the whole team and asks of the
    // slot only that it exists. Slot 6 below fails even without needs.
    EXPECT_EQ(team->IsUnLockDestiny(destiny(1, 1001, 4242, 0, 0), 3), 1);
    EXPECT_EQ(team->IsUnLockDestiny(destiny(2, 5001, 5002, 0, 0), 0), 1);
    EXPECT_EQ(team->IsUnLockDestiny(destiny(2, 5001, 5002, 0, 0), 1), 0) << "the items are on slot 0";
    EXPECT_EQ(team->IsUnLockDestiny(destiny(2, 5001, 5003, 0, 0), 0), 0);
    EXPECT_EQ(team->IsUnLockDestiny(destiny(1, 0, 0, 0, 0), 6), 0) << "no slot";
    EXPECT_EQ(team->IsUnLockDestiny(nullptr, 0), 0);
    EXPECT_TRUE(team->IsFindInLiTeam(4242, true));
    EXPECT_FALSE(team->IsFindInLiTeam(1001, false));
}

TEST_F(TeamDataTest, SuitIsActiveWhenAnOptionNeedsNoMorePartsThanTheSlotWears) {
    addItem(301, 6001, 2, true, 77);
    addItem(302, 6002, 3, true, 77);
    QX_SuitTemplate* suit = new QX_SuitTemplate(77);
    // An option is a number of parts. One worn part reaches neither 2 nor 3; two parts reach the
    // first, and the unmet option of 3 does not keep the suit inactive.
    suit->addActivateOption(2);
    suit->addActivateOption(3);
    QX_SuitEquipmentMgr::getInstance()->addSuitTemplate(suit);
    suit->release();
    QX_ItemData* part = QX_ItemMgr::getInstance()->getItemDataByUID(301);
    team->equipUpByItemUID(0, 301);
    EXPECT_FALSE(team->checkSuitActivate(part, 0)) << "one part worn";
    team->equipUpByItemUID(0, 302);
    EXPECT_TRUE(team->checkSuitActivate(part, 0));
    // The part only names the suit. Its parts are counted in the slot passed in, and slot 1 wears
    // none.
    EXPECT_FALSE(team->checkSuitActivate(part, 1));
    EXPECT_FALSE(team->checkSuitActivate(QX_ItemMgr::getInstance()->getItemDataByUID(201), 0)) << "no suit";
    EXPECT_FALSE(team->checkSuitActivate(part, 6));
}

TEST_F(TeamDataTest, FightPowerBonusIsTheLastRowReached) {
    EXPECT_EQ(team->getFightDataCoverArray()->count(), 2u) << "a row without attributes is skipped";
    // With these two rows 50 reaches none and gets 0, 150 gets 5 and 200 gets 9. The result is the
    // amount to add, not the raised power.
    EXPECT_EQ(team->getFightPowerToAddByFightPower(150), 5);
    EXPECT_EQ(team->getFightPowerToAddByFightPower(50), 0);
    EXPECT_EQ(team->getFightPowerToAddByFightPower(200), 9);
}

TEST_F(TeamDataTest, AnotherPlayersTeamPushesTheComparison) {
    size_t sent = server.frameCount();
    ASSERT_TRUE(QX_TeamData::sendpet_view_other(0x01020304, 7));
    // The reply carries no server id, so the one from the request is remembered; the comparison
    // scene reports the same 7 further down.
    EXPECT_EQ(team->getLastServerID(), 7);
    EXPECT_EQ(requestsFrom(sent), (std::vector<Bytes>{{0x00, 0x0B, 0x00, 0x28, 0xB3, 1, 2, 3, 4, 0, 7}}));
    kite::Scene* home = scene();
    ASSERT_TRUE(replyWith(10420, [](QX_MsgBuffer& b) {
        b.writeU32(99);
        b.Write("石峰", 6);
        b.writeU16(40);
        u64(b, 123456);
        // The count is not relied on: reading goes on until the message ends, and the pets that
        // did come are kept.
        b.writeU16(65535);  // more than come
        for (unsigned short q : {3, 12}) {
            b.writeU16(q);
            b.writeU16(30);
            b.writeU16(1002);
        }
        // This pet still enters the array, which then holds three, so code that uses the array can
        // meet a pet whose level and type never came.
        b.writeU16(5);  // a pet cut after its quality
    }));
    QX_SceneTeamCompare* compare = dynamic_cast<QX_SceneTeamCompare*>(scene()->childByTag(QX_SceneTeamCompare::kLayerTag));
    ASSERT_NE(compare, nullptr);
    EXPECT_NE(scene(), home);
    QX_DataTeamCompare* data = compare->getCompareData();
    EXPECT_EQ(data->getRoleID(), 99u);
    EXPECT_STREQ(data->getRoleName(), "石峰");
    EXPECT_EQ(data->getRoleLevel(), 40);
    EXPECT_EQ(data->getRoleFightPower(), 123456u);
    ASSERT_EQ(data->getPetArray()->count(), 3u);
    QX_PetData* second = static_cast<QX_PetData*>(data->getPetArray()->objectAtIndex(1));
    EXPECT_EQ(second->getPetQuallity(), 12);
    EXPECT_EQ(second->getPetLevel(), 30);
    EXPECT_EQ(second->getPetTypeID(), 1002);
    EXPECT_EQ(compare->getServerID(), 7);

    sent = server.frameCount();
    ASSERT_TRUE(QX_TeamData::sendpet_view_other_dtl(5, 1));
    EXPECT_EQ(requestsFrom(sent), (std::vector<Bytes>{{0x00, 0x0B, 0x00, 0x28, 0xCA, 0, 0, 0, 5, 0, 1}}));
    ASSERT_TRUE(reply(10443, {1, 2}));
    EXPECT_EQ(popup(), nullptr) << "10443 only takes the waiting indicator down";
}

// The formation asks the PvP windows for the comparison scene and pushes what
// they answer; without that link nothing is pushed and the missing link is named once.
TEST_F(TeamDataTest, TheComparisonSceneComesThroughItsHook) {
    // Hides the fixture's member of the same name: in this test team is the writer of the reply.
    auto team = [](QX_MsgBuffer& b) {
        b.writeU32(99);
        b.Write("石峰", 6);
        b.writeU16(40);
        u64(b, 123456);
        b.writeU16(0);
    };
    kite::Scene* made = nullptr;
    unsigned int shownRole = 0;
    // Puts the game's own hooks back however the test ends, also when an ASSERT leaves it early.
    // The hook installed below refers to locals of this test and must not outlive them.
    struct Restore {
        ~Restore() { QX_GameComposition::install(); }
    } restore;
    QX_TeamData::comparisonScene.install([&](QX_DataTeamCompare* record) -> kite::Scene* {
        shownRole = record->getRoleID();
        return made = kite::Scene::create();
    });
    kite::Scene* home = scene();
    ASSERT_TRUE(replyWith(10420, team));
    EXPECT_EQ(shownRole, 99u);
    EXPECT_EQ(scene(), made);
    kite::Director::getInstance()->popScene();
    // The pop takes effect with the next frame, so one must run before scene() is home again.
    runFrames(1);
    ASSERT_EQ(scene(), home);

    QX_TeamData::comparisonScene.reset();
    kite::LogCapture log;
    ASSERT_TRUE(replyWith(10420, team));
    EXPECT_EQ(scene(), home);
    size_t named = 0;
    for (const std::string& line : log.texts()) named += line.find("QX_TeamData::comparisonScene") != std::string::npos;
    EXPECT_EQ(named, 1u);
    EXPECT_TRUE(log.has("hook QX_TeamData::comparisonScene is not installed: nothing done"));
}

TEST_F(TeamDataTest, PositionListAndEquipAllRequests) {
    size_t sent = server.frameCount();
    // The fixture's team pointer dangles from here on, so the rest goes through the static senders
    // and getInstance().
    QX_TeamData::destroyInstance();
    ASSERT_TRUE(QX_TeamData::sendpet_pos_list());
    ASSERT_TRUE(QX_TeamData::senditem_up_all_equip(0x0A0B));
    qxtest::waitFor([&] { return server.frameCount() >= sent + 2; });
    // 0x28AB is 10411 and has no data after the five-byte head. 0x2990 is 10640 with one
    // eight-byte number, so its length is 5 + 8 = 13, or 0x0D.
    EXPECT_EQ(requestsFrom(sent), (std::vector<Bytes>{{0x00, 0x05, 0x00, 0x28, 0xAB},
                                                      {0x00, 0x0D, 0x00, 0x29, 0x90, 0, 0, 0, 0, 0, 0, 0x0A, 0x0B}}));
    ASSERT_TRUE(QX_TeamData::isAlive()) << "the sender makes the formation first, so 10412 finds its handler";
    ASSERT_TRUE(positions({{103, 2, {}}}));
    EXPECT_EQ(QX_TeamData::getInstance()->getTeamSlot(1)->pet->getPetID(), 103u);
}
