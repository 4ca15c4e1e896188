// The item replies through the loopback server: the bag and equipment records,
// pushes, the equip, enhance, refine, use and sale results, the sign-in and
// login rewards, and the manager's orders.
#include <algorithm>

#include "DailyRewardValue.h"
#include "FunctionEntryBuild.h"
#include "ItemsFixture.h"
#include "QX_BackpackInterface.h"
#include "QX_NodeBackpackEntry.h"
#include "QX_PetData.h"
#include "QX_PetMgr.h"
#include "QX_TeamData.h"
#include "RewardTemplete.h"
#include "RewardTempleteValue.h"
#include "kite/base/Log.h"

namespace {

typedef std::vector<unsigned long long> Uids;

// The returned pointer is borrowed. It stays valid after the release because the manager took its
// own reference when the pet was added.
QX_PetData* addPet(unsigned long long uid) {
    QX_PetData* pet = new QX_PetData();
    pet->setPetID(uid);
    pet->setPetTypeID(1001);
    QX_PetMgr::getInstance()->addPetData(pet);
    pet->release();
    return pet;
}

// The index counts formation slots from 0, and the position is the place on the pet. The result is
// borrowed, and null for an empty place.
QX_ItemData* slotItem(int index, int position) {
    return QX_TeamData::getInstance()->getTeamSlot(index)->items[position].get();
}

}  // namespace

TEST_F(ItemsTest, TheManagerRegistersItsTwentyRepliesInOrder) {
    // Counted before the first mgr() call, which makes the manager and with it the registrations.
    const size_t before = socket->registeredCount();
    mgr();
    EXPECT_EQ(socket->registeredCount() - before, 20u);
    // The vectors are compared element by element, so a reply registered in another order fails
    // even when the set of ids is the same.
    EXPECT_EQ(mgr()->replies().ids(),
              (std::vector<unsigned short>{10602, 10605, 10613, 10614, 10612, 10610, 10608, 10618, 11002, 11006, 10619,
                                           10621, 10623, 10624, 10626, 10632, 10634, 10140, 10638, 10627}));
    QX_ItemMgr::destroyInstance();
    // Destroying the manager must take back each of its registrations, or a later reply would
    // reach a handler whose manager is gone.
    EXPECT_EQ(socket->registeredCount(), before);
}

TEST_F(ItemsTest, ANewItemOfAHeldUidRaisesTheHeldStackOnly) {
    connect();
    // 10613: one record, uid 7, item 10001, level 5, rank 0, number 3.
    const Bytes frame{0x00, 0x1B, 0x00, 0x29, 0x75, 0x00, 0x01, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x07,
                      0x27, 0x11, 0x05, 0x00, 0x00, 0x03, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00};
    // The frame is spelled out in bytes instead of being built by writeBag, so reader and helper
    // cannot agree on a wrong layout unnoticed.
    ASSERT_TRUE(push(frame));
    ASSERT_EQ(mgr()->getItemArray()->count(), 1u);
    QX_ItemData* record = item(7);
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->getItemID(), 10001);
    EXPECT_EQ(record->getItemLevel(), 5);
    EXPECT_EQ(record->getItemNumber(), 3);
    EXPECT_EQ(record->getItemType(), 1);
    EXPECT_EQ(uids(mgr()->getEquipArray()), (Uids{7}));
    // The same frame again: 3 held and 3 new make 6 in the one record.
    ASSERT_TRUE(push(frame));
    EXPECT_EQ(mgr()->getItemArray()->count(), 1u) << "one record per uid";
    EXPECT_EQ(item(7)->getItemNumber(), 6);
    // 6 and 65530 make 65536, one more than an unsigned short holds. Without the cap the stack
    // would wrap to 0.
    ASSERT_TRUE(reply(10613, [](QX_MsgBuffer& b) { writeBag(b, {{7, 10001, 5, 0, 65530}}); }));
    EXPECT_EQ(item(7)->getItemNumber(), 65535) << "capped";
    // An equipment record of a held uid updates it and keeps its number.
    ASSERT_TRUE(worn({{7, 10001, 55, 1}}));
    // The same record now has a wearer and a position; no second one is added beside it.
    EXPECT_EQ(mgr()->getItemArray()->count(), 1u);
    EXPECT_EQ(item(7)->getItemPetID(), 55u);
    EXPECT_EQ(item(7)->getItemPos(), 1);
    EXPECT_EQ(item(7)->getItemNumber(), 65535);
}

// Each step changes the all-items list or a record's uid, through the manager
// or around it; the lookups after it (each uid twice: the first lookup after a
// change searches, the later ones read the index) must answer as a search of
// the list in order would.
TEST_F(ItemsTest, UidLookupsAnswerAsASearchOfTheListInOrderAfterEveryChange) {
    connect();
    // The pool owns the record until a list takes its own reference, so a made record must be
    // added before the pool drains.
    auto made = [](unsigned long long uid) {
        auto* r = new QX_ItemData(uid, 10001, 0);
        r->autorelease();
        return r;
    };
    // This is the manager's own list, not a copy. Changing it directly goes round the manager's
    // methods, and the uid index has to notice that too.
    kite::ObjectArray* list = mgr()->getItemArray();
    // Searches the list in order for each uid and expects the manager to give the same record, or
    // null where none is held. The uids 3, 4 and 9 are asked for before they exist, so a miss that
    // was remembered must not outlive the change that adds them.
    auto expect = [&](const char* step) {
        for (int pass = 0; pass < 2; ++pass) {
            for (unsigned long long uid : {1ull, 2ull, 3ull, 4ull, 9ull}) {
                QX_ItemData* want = nullptr;
                for (unsigned int i = 0; i < list->count() && want == nullptr; ++i)
                    if (static_cast<QX_ItemData*>(list->objectAtIndex(i))->getItemUID() == uid)
                        want = static_cast<QX_ItemData*>(list->objectAtIndex(i));
                EXPECT_EQ(mgr()->getItemDataByUID(uid), want) << step << ", uid " << uid << ", pass " << pass;
            }
        }
    };
    ASSERT_TRUE(bag({{1, 10001, 1, 0, 1}, {2, 10001, 1, 0, 1}}));
    expect("the bag");
    // Kept for a later step, where this record's uid changes while it is still in the list.
    QX_ItemData* one = item(1);
    QX_ItemData* three = made(3);
    mgr()->addItemData(three, false);
    expect("a seam's add");
    QX_ItemData* dup = made(2);
    // With two records of uid 2 the first in the list must go on answering, not the one added
    // last.
    list->addObject(dup);
    expect("a second record of uid 2 added to the list directly");
    // item(2) finds the first of the two, so that one goes and dup is left to answer.
    list->removeObject(item(2));
    ASSERT_EQ(item(2), dup);
    expect("the first of uid 2 removed directly: the second answers");
    // The list takes over the reference that new gave, so this add differs from addObject and
    // needs no release.
    list->adoptObject(new QX_ItemData(4, 10001, 0));
    expect("a record adopted by the list");
    // Changes no list at all, only a record inside it. From here uid 1 must give null and uid 9
    // this record.
    one->setItemUID(9);
    expect("an indexed record's uid changed");
    QX_ItemData* late = made(7);
    // Inserted as uid 7 and renamed to 3 before any lookup. It stands ahead of the older record of
    // uid 3 and so must answer for that uid.
    list->insertObject(late, 0);
    late->setItemUID(3);
    expect("a record put first, its uid changed before any lookup");
    // The count stays the same and only the order changes. The record that was put first goes
    // last, so the older record of uid 3 answers again.
    list->exchangeObjectAtIndex(0, list->count() - 1);
    expect("the order changed directly");
    // Uid 3 is held twice and named once, so one record of it must still be found afterwards.
    ASSERT_TRUE(reply(10619, [](QX_MsgBuffer& b) {
        b.writeU16(2);
        b.WriteUINT64(3);
        b.WriteUINT64(9);
    }));
    expect("deleted by the server");
    ASSERT_TRUE(reply(10613, [](QX_MsgBuffer& b) { writeBag(b, {{1, 10001, 1, 0, 2}, {2, 10001, 1, 0, 5}}); }));
    expect("new items, one of a held uid");
    // The held record is dup, whose number was not set here and counts as 1; the 5 that arrive
    // make 6.
    EXPECT_EQ(item(2)->getItemNumber(), 6) << "the held stack of uid 2 grew";
    list->removeAllObjects();
    expect("the list emptied directly");
}

// A delete list removes what is held, once per naming (the first record of the
// uid each time, as one removal per naming would), keeps the order of the
// rest and logs each uid named more often than it is held.
TEST_F(ItemsTest, ADeleteListRemovesWhatIsHeldOnceAndLogsTheRest) {
    connect();
    // The logs hold the expected fragments, one for each uid named too often. A uid named several
    // times too often still gives one line.
    struct Case {
        const char* what;
        Uids twins;  // second records of held uids, added to the list directly after the bag
        Uids deletes;
        std::vector<std::string> logs;
    };
    const Case cases[] = {
        {"each once", {}, {2, 4}, {}},
        {"a uid named twice", {}, {3, 3, 6}, {"name uid 3 1 time(s) more than it is held"}},
        {"a uid not held", {}, {99, 1, 99, 99}, {"name uid 99 3 time(s) more than it is held"}},
        {"two records of a uid, named once", {2}, {2}, {}},
        {"two records of a uid, named three times", {2}, {2, 5, 2, 2}, {"name uid 2 1 time(s) more than it is held"}},
        {"everything", {}, {6, 5, 4, 3, 2, 1}, {}},
        {"nothing", {}, {}, {}},
    };
    for (const Case& c : cases) {
        // The bag replaces all records, so nothing that an earlier case left or added reaches this
        // one.
        ASSERT_TRUE(bag({{1, 10001, 1, 0, 1}, {2, 10001, 2, 0, 1}, {3, 10001, 1, 3, 1}, {4, 10001, 4, 0, 1},
                         {6, 10001, 1, 0, 1}}));
        ASSERT_TRUE(worn({{5, 10001, 77, 1}}));
        // Added past the manager and after both replies, so the delete handler meets a second
        // record of a uid that the bag itself did not bring.
        for (unsigned long long uid : c.twins) mgr()->getItemArray()->adoptObject(new QX_ItemData(uid, 10001, 0));
        // What one removal of the first record per naming leaves.
        Uids left = uids(mgr()->getItemArray());
        // A plain model of the handler: each naming erases the first match, if there is one. With
        // uid 2 held twice and {2, 5, 2, 2}, two namings remove a record each and the third finds
        // none, which is the 1 time in the expected line.
        for (unsigned long long uid : c.deletes) {
            auto it = std::find(left.begin(), left.end(), uid);
            if (it != left.end()) left.erase(it);
        }
        // Must exist before the reply is handled, as the lines are written during it. A new
        // capture for each case keeps earlier lines out of the count.
        kite::LogCapture log;
        ASSERT_TRUE(reply(10619, [&](QX_MsgBuffer& b) {
            b.writeU16(static_cast<unsigned short>(c.deletes.size()));
            for (unsigned long long uid : c.deletes) b.WriteUINT64(uid);
        }));
        EXPECT_EQ(uids(mgr()->getItemArray()), left) << c.what;
        // Every record here is a 10001, which is equipment, so the equipment list must match the
        // whole list in content and order.
        EXPECT_EQ(uids(mgr()->getEquipArray()), left) << c.what << ": regrouped";
        int lines = 0;
        for (const std::string& line : log.texts())
            lines += line.find("QX_ItemMgr: the deletes (10619) name") != std::string::npos;
        // The count catches lines too many, such as one for a uid that was held; the loop after it
        // checks the texts.
        EXPECT_EQ(lines, static_cast<int>(c.logs.size())) << c.what;
        for (const std::string& line : c.logs) EXPECT_TRUE(log.hasFragment(line)) << c.what << ": " << line;
    }
}

// The other-items list of a regrouping: boxes and potions (types 24 and 38),
// each later one first, then odds and ends and experience cards (19, 39) in
// the all-items order.
TEST_F(ItemsTest, TheOtherItemsPutEachLaterBoxOrPotionFirst) {
    connect();
    ASSERT_TRUE(bag({{1, 22000, 1, 0, 1}, {2, 19001, 1, 0, 1}, {3, 21001, 1, 0, 1}, {4, 23001, 1, 0, 1},
                     {5, 22000, 1, 0, 1}, {6, 21001, 1, 0, 1}}));
    Uids front, rest;
    // The expected order is built from the actual all-items order, so the test does not depend on
    // how that list is sorted.
    for (unsigned long long uid : uids(mgr()->getItemArray())) {
        const unsigned char type = item(uid)->getItemType();
        // Inserting at the front reverses the group: boxes or potions met as a, b, c end as c, b,
        // a. Both types share one group here and are not separated.
        if (type == 24 || type == 38) front.insert(front.begin(), uid);
        else rest.push_back(uid);
    }
    front.insert(front.end(), rest.begin(), rest.end());
    EXPECT_EQ(uids(mgr()->getOtherItemArray()), front);
    // Deletes one record of each group, a potion and a sundry.
    ASSERT_TRUE(reply(10619, [](QX_MsgBuffer& b) {
        b.writeU16(2);
        b.WriteUINT64(3);
        b.WriteUINT64(2);
    }));
    // Taking records out of the all-items list leaves the relative order of the others, so the
    // expected list only loses the two uids.
    front.erase(std::remove(front.begin(), front.end(), 3ULL), front.end());
    front.erase(std::remove(front.begin(), front.end(), 2ULL), front.end());
    EXPECT_EQ(uids(mgr()->getOtherItemArray()), front) << "regrouped after the deletes";
}

TEST_F(ItemsTest, TheBagReplacesEverythingAndMoreItemsSortOnceAtTheEmptyReply) {
    connect();
    ASSERT_TRUE(bag({{1, 10001, 1, 0, 1}, {2, 22000, 1, 0, 4}}));
    ASSERT_TRUE(worn({{3, 10002, 9, 2}}));
    // The worn record was read last and yet stands first, because the equipment reply sorts the
    // list.
    EXPECT_EQ(uids(mgr()->getItemArray()), (Uids{3, 1, 2}));
    EXPECT_EQ(item(3)->getItemNumber(), 0) << "an equipment record has no number";
    // An empty bag is still a full replacement, not a reply without effect.
    ASSERT_TRUE(bag({}));
    EXPECT_EQ(mgr()->getItemArray()->count(), 0u) << "the worn equipment goes with the bag";
    EXPECT_EQ(mgr()->getEquipArray()->count(), 0u);

    std::vector<Bag> first, second;
    for (unsigned long long uid = 1; uid <= 10; ++uid) first.push_back({uid, 10001, 1, 0, 1});
    for (unsigned long long uid = 11; uid <= 20; ++uid) second.push_back({uid, 10002, 1, 0, 1});
    // Two replies of ten records each. They are appended to the list while the groups stay as they
    // were, which the empty equipment list below shows.
    ASSERT_TRUE(reply(10627, [&](QX_MsgBuffer& b) { writeBag(b, first); }));
    ASSERT_TRUE(reply(10627, [&](QX_MsgBuffer& b) { writeBag(b, second); }));
    EXPECT_EQ(mgr()->getItemArray()->count(), 20u);
    EXPECT_EQ(mgr()->getEquipArray()->count(), 0u) << "records only append";
    // A reply with no records marks the end, and only then does the sorting for all twenty take
    // place.
    ASSERT_TRUE(reply(10627, [&](QX_MsgBuffer& b) { writeBag(b, {}); }));
    EXPECT_EQ(mgr()->getEquipArray()->count(), 20u) << "the empty reply sorts and regroups";
    // The ten records of 10002, uids 11 to 20; the ten of 10001 are of another type.
    EXPECT_EQ(mgr()->getEquipArrayByType(2)->count(), 10u);
}

// The announced count is only an upper bound. Reading must also stop where the data ends, and a
// record that is only partly there must leave nothing behind.
TEST_F(ItemsTest, CountsAreTheServersAndACutRecordEndsTheLoop) {
    connect();
    // Three records announced, two and a half sent.
    ASSERT_TRUE(reply(10602, [](QX_MsgBuffer& b) {
        b.writeU16(3);
        for (unsigned long long uid = 1; uid <= 2; ++uid) {
            b.WriteUINT64(uid);
            b.writeU16(10001);
            b.writeU8(1);
            b.writeU8(0);
            b.writeU16(1);
            b.writeU32(0);
            b.writeU16(0);
        }
        // The third record stops after its item id. Had it been added, uid 3 would show up with
        // level, rank and number that were never sent.
        b.WriteUINT64(3);
        b.writeU16(10001);
    }));
    EXPECT_EQ(uids(mgr()->getItemArray()), (Uids{1, 2}));

    // 10619: a count of 65535 with two uids deletes two.
    ASSERT_TRUE(reply(10619, [](QX_MsgBuffer& b) {
        // The loop must end with the data after two of the 65535 announced uids; 99 is not held
        // and removes nothing.
        b.writeU16(65535);
        b.WriteUINT64(1);
        b.WriteUINT64(99);
    }));
    EXPECT_EQ(uids(mgr()->getItemArray()), (Uids{2}));
    // 10614: a number of 0 keeps the record; a cut entry changes nothing.
    ASSERT_TRUE(reply(10614, [](QX_MsgBuffer& b) {
        // The first entry is whole and sets the number from 1 to 0. The second has a uid but no
        // number, so it must not be applied.
        b.writeU16(2);
        b.WriteUINT64(2);
        b.writeU16(0);
        b.WriteUINT64(2);
    }));
    ASSERT_NE(item(2), nullptr);
    EXPECT_EQ(item(2)->getItemNumber(), 0);
    // 10624: cut, nothing set; whole, the rank and the decay time.
    ASSERT_TRUE(reply(10624, [](QX_MsgBuffer& b) {
        // The decay time is missing, so the rank in front of it must not be set either: the
        // handler has to read the whole reply before it changes the record.
        b.WriteUINT64(2);
        b.writeU8(7);
    }));
    EXPECT_EQ(item(2)->getItemRank(), 0);
    ASSERT_TRUE(reply(10624, [](QX_MsgBuffer& b) {
        b.WriteUINT64(2);
        b.writeU8(7);
        b.writeU32(1700000000);
    }));
    EXPECT_EQ(item(2)->getItemRank(), 7);
    EXPECT_EQ(item(2)->getItemRankOverTim(), 1700000000u);
}

TEST_F(ItemsTest, AnEquipChangeMovesTheItemBetweenFormationSlots) {
    // Pet 103 exists but gets no place in the formation; a later step needs a wearer like that.
    for (unsigned long long pet : {101ULL, 102ULL, 103ULL}) addPet(pet);
    QX_TeamData* team = QX_TeamData::getInstance();
    // petUpByPetID counts places from 1, while equipUpByItemUID and getTeamSlot count from 0: pet
    // 101 in place 3 is slot 2, and pet 102 in place 1 is slot 0.
    team->petUpByPetID(3, 101);
    team->petUpByPetID(1, 102);
    connect();
    // The bag comes first because it replaces everything, the worn records included. The slots are
    // filled last, since they name the items by uid.
    ASSERT_TRUE(bag({}));
    ASSERT_TRUE(worn({{201, 10001, 101, 1}, {202, 10004, 102, 1}}));
    team->equipUpByItemUID(2, 201);
    team->equipUpByItemUID(0, 202);

    // Moves item 201 from pet 101 to position 1 of pet 102, where item 202 is worn. Three things
    // must change together: the moved item, the item it replaces, and both formation slots.
    ASSERT_TRUE(reply(10612, [](QX_MsgBuffer& b) {
        b.writeU8(1);
        b.WriteUINT64(102);
        b.writeU8(1);
        b.WriteUINT64(201);
    }));
    EXPECT_EQ(item(201)->getItemPetID(), 102u);
    EXPECT_EQ(item(201)->getItemPos(), 1);
    EXPECT_EQ(item(202)->getItemPetID(), 0u) << "the item worn there comes off";
    EXPECT_EQ(item(202)->getItemPos(), 0);
    EXPECT_EQ(slotItem(2, 1), nullptr) << "off the slot of its former wearer";
    EXPECT_EQ(slotItem(0, 1), item(201));

    // To a pet outside the formation: off its slot, onto none.
    ASSERT_TRUE(reply(10612, [](QX_MsgBuffer& b) {
        b.writeU8(1);
        b.WriteUINT64(103);
        b.writeU8(1);
        b.WriteUINT64(201);
    }));
    EXPECT_EQ(item(201)->getItemPetID(), 103u);
    // Slot 0 is empty now, as item 202 came off it in the step before and does not return.
    EXPECT_EQ(slotItem(0, 1), nullptr);

    // A failure is only logged.
    QX_Message::sharedQX_Message()->showMessage("", 15.0f);
    ASSERT_TRUE(reply(10612, [](QX_MsgBuffer& b) { b.writeU8(2); }));
    // The waiting layer was put up just before, so this also shows that a failed change does not
    // leave it standing over the scene.
    EXPECT_EQ(scene()->childByTag(QX_Message::kPopupTag), nullptr) << "the waiting layer goes and no box comes";
    EXPECT_EQ(toast(), nullptr);
    EXPECT_EQ(item(201)->getItemPetID(), 103u);

    // Unequip: off the formation slot and off the pet.
    ASSERT_TRUE(reply(10612, [](QX_MsgBuffer& b) {
        b.writeU8(1);
        b.WriteUINT64(101);
        b.writeU8(1);
        b.WriteUINT64(202);
    }));
    // Checked first, so that the empty slot after the unequip proves a removal and not a place
    // that was never filled.
    ASSERT_EQ(slotItem(2, 1), item(202));
    // The unequip reply names only the pet and the position. The manager has to find the item
    // itself, through wearer and place.
    ASSERT_TRUE(reply(10610, [](QX_MsgBuffer& b) {
        b.writeU8(1);
        b.WriteUINT64(101);
        b.writeU8(1);
    }));
    EXPECT_EQ(item(202)->getItemPetID(), 0u);
    EXPECT_EQ(slotItem(2, 1), nullptr);
}

TEST_F(ItemsTest, EnhanceRepliesListTheLevelsEachStepGained) {
    connect();
    ASSERT_TRUE(bag({{7, 10001, 10, 0, 1}}));
    // 10623: uid 7, three steps to 11, 12 and 15.
    const Bytes frame{0x00, 0x16, 0x00, 0x29, 0x7F, 0x01, 0x00, 0x00, 0x00, 0x00, 0x00,
                      0x00, 0x00, 0x07, 0x00, 0x03, 0x00, 0x0B, 0x00, 0x0C, 0x00, 0x0F};
    ASSERT_TRUE(push(frame));
    // The record starts at level 10, so the levels 11, 12 and 15 are gains of 1, 1 and 3.
    EXPECT_EQ(mgr()->getEnhanceLevelList(), (std::vector<unsigned short>{1, 1, 3}));
    EXPECT_EQ(item(7)->getItemLevel(), 15);
    // A level below the one before gains 0, not a wrap; the last level stays.
    ASSERT_TRUE(reply(10623, [](QX_MsgBuffer& b) {
        // The record is at 15. Level 12 lies below that and counts as 0, where an unsigned
        // difference would be 65533. The next step is measured against 12, not 15, so 14 gives 2.
        b.writeU8(1);
        b.WriteUINT64(7);
        b.writeU16(2);
        b.writeU16(12);
        b.writeU16(14);
    }));
    EXPECT_EQ(mgr()->getEnhanceLevelList(), (std::vector<unsigned short>{0, 2}));
    EXPECT_EQ(item(7)->getItemLevel(), 14);
    ASSERT_TRUE(reply(10621, [](QX_MsgBuffer& b) {
        b.writeU8(1);
        b.WriteUINT64(7);
        b.writeU16(16);
    }));
    // A single step gives a list of one entry, 16 less the 14 held, and replaces the list of the
    // reply before.
    EXPECT_EQ(mgr()->getEnhanceLevelList(), (std::vector<unsigned short>{2}));
    EXPECT_EQ(item(7)->getItemLevel(), 16);
    ASSERT_TRUE(reply(10621, [](QX_MsgBuffer& b) {
        b.writeU8(1);
        b.WriteUINT64(99);
        b.writeU16(4);
    }));
    EXPECT_EQ(mgr()->getEnhanceLevelList(), (std::vector<unsigned short>{4})) << "not held: against level 0";

    struct Failure {
        unsigned char code;
        const char* text;
    } failures[] = {{2, "金币不足"}, {3, "装备等级大于等于训练师等级"}, {4, "该装备不存在"}, {5, "未知错误"},
                    {6, "该装备不能强化"}, {9, "-"}};
    for (const Failure& f : failures) {
        // Removes the box of the code before. Otherwise code 9, which shows none, would read the
        // text left by code 6.
        clearBoxes();
        ASSERT_TRUE(reply(10621, [&](QX_MsgBuffer& b) { b.writeU8(f.code); }));
        EXPECT_EQ(popupText(), f.text) << int(f.code);
        // A missing box reads as \"-\" in both helpers, so the title is expected only where a box
        // came up.
        EXPECT_EQ(popupTitle(), popup() ? "强化失败" : "-") << int(f.code);
        // The list held one entry before the first failure, so that round shows the clearing; the
        // later ones show that it stays empty.
        EXPECT_TRUE(mgr()->getEnhanceLevelList().empty());
    }
}

TEST_F(ItemsTest, ARefineTakesTheWornMaterialOffItsSlotAndSpendsIt) {
    addPet(101);
    QX_TeamData* team = QX_TeamData::getInstance();
    team->petUpByPetID(2, 101);
    connect();
    ASSERT_TRUE(bag({{1, 10001, 1, 0, 1}}));
    ASSERT_TRUE(worn({{2, 10001, 101, 1}}));
    // Slot 1 is where pet 101 stands, as petUpByPetID counts its place 2 from 1.
    team->equipUpByItemUID(1, 2);
    // Code 1, then the item refined, the material spent, and the new level and rank of the first.
    ASSERT_TRUE(reply(10626, [](QX_MsgBuffer& b) {
        b.writeU8(1);
        b.WriteUINT64(1);
        b.WriteUINT64(2);
        b.writeU8(3);
        b.writeU8(4);
    }));
    EXPECT_EQ(item(1)->getItemLevel(), 3);
    EXPECT_EQ(item(1)->getItemRank(), 4);
    EXPECT_EQ(mgr()->getItemArray()->count(), 1u);
    // The slot has to let go of the material as well, or the formation would still show an item
    // that is no longer in the bag.
    EXPECT_EQ(slotItem(1, 1), nullptr);
    // The whole list of recorded calls is compared, so a spend reported twice would fail as well
    // as one not reported.
    EXPECT_EQ(argsOf("consumeItem"), (std::vector<std::string>{"10001,1,1,装备精炼消耗"}));

    struct Failure {
        unsigned char code;
        const char* text;
    } failures[] = {{2, "升品失败,装备已达到最高品阶."}, {3, "升品失败,主道具不存在."},
                    {4, "升品失败,材料道具不存在."},     {5, "升品失败,不同道具不能吞噬."},
                    {6, "升品失败,金币不足."},           {7, "升品失败,非装备不能升品."},
                    {9, "升品失败,未知错误."}};
    for (const Failure& f : failures) {
        clearBoxes();
        ASSERT_TRUE(reply(10626, [&](QX_MsgBuffer& b) { b.writeU8(f.code); }));
        EXPECT_EQ(popupText(), f.text) << int(f.code);
        // An empty title means that a box is there without a heading; a missing box would read
        // \"-\".
        EXPECT_EQ(popupTitle(), "");
    }
    // Only the successful refine took a record; none of the failures spends the item that is left.
    EXPECT_EQ(mgr()->getItemArray()->count(), 1u);
}

TEST_F(ItemsTest, UseAndSaleResultsShowTheirTexts) {
    connect();
    ASSERT_TRUE(bag({{1, 21001, 1, 0, 3}}));
    // In these columns \"-\" means that no toast or no box appears, so each case also checks that
    // the other kind of message stays away.
    struct Case {
        unsigned char code;
        const char* toast;
        const char* box;
    } cases[] = {{1, "使用成功", "-"},
                 {2, "使用失败-数量不足", "-"},
                 {3, "使用失败-原因未知", "-"},
                 {4, "今日使用次数已达上限, 请明日再使用", "-"},
                 {5, "精力值已满, 使用失败", "-"},
                 {9, "-", "使用失败, 该道具不能使用"}};
    for (const Case& c : cases) {
        clearBoxes();
        ASSERT_TRUE(reply(10618, [&](QX_MsgBuffer& b) {
            b.writeU8(c.code);
            // Only a success carries fields after its code. A failure is a single byte, and the
            // handler must manage with that.
            if (c.code == 1) {
                b.WriteUINT64(1);
                b.writeU8(1);
            }
        }));
        EXPECT_EQ(toastText(), c.toast) << int(c.code);
        EXPECT_EQ(popupText(), c.box) << int(c.code);
    }
    // The stock changes through other messages, such as the numbers of 10614, so lowering it here
    // as well would count one use twice.
    EXPECT_EQ(item(1)->getItemNumber(), 3) << "the use reply changes no record";

    item(1)->setReadyForSell(true);
    clearBoxes();
    ASSERT_TRUE(reply(10608, [](QX_MsgBuffer& b) { b.writeU8(3); }));
    EXPECT_EQ(popupText(), "出售失败, 已装备的道具不能出售");
    EXPECT_FALSE(item(1)->getReadyForSell()) << "a failure clears the marks";
    // Marked again because the failure just cleared it; without this the last check would prove
    // nothing about a success.
    item(1)->setReadyForSell(true);
    ASSERT_TRUE(reply(10608, [](QX_MsgBuffer& b) { b.writeU8(1); }));
    // The records leave through the delete list, so between the two messages a sold item is still
    // held and still marked.
    EXPECT_NE(item(1), nullptr) << "the sale reply removes no record";
    EXPECT_TRUE(item(1)->getReadyForSell());
}

TEST_F(ItemsTest, SignInAndLoginRewardsKeepTheirRecords) {
    connect();
    // Two counted lists follow each other: three records of type, value and whether it was taken,
    // then two login records of one byte each.
    ASSERT_TRUE(reply(11002, [](QX_MsgBuffer& b) {
        b.writeU16(3);
        for (unsigned char type : {1, 2, 3}) {
            b.writeU8(type);
            b.writeU8(static_cast<unsigned char>(type * 10));
            b.writeU8(0);
        }
        b.writeU16(2);
        b.writeU8(5);
        b.writeU8(6);
    }));
    // Asks the manager for its list on each call, so the order read is the one after the latest
    // reply.
    auto types = [] {
        std::vector<int> out;
        kite::ObjectArray* list = QX_ItemMgr::getInstance()->getDailyRewardArray();
        for (unsigned int i = 0; i < list->count(); ++i)
            out.push_back(static_cast<DailyRewardValue*>(list->objectAtIndex(i))->getType());
        return out;
    };
    EXPECT_EQ(types(), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(mgr()->getLoginRecordList(), (std::vector<int>{5, 6}));
    // 11006 moves its type last; without a readable count the login records stay.
    ASSERT_TRUE(reply(11006, [](QX_MsgBuffer& b) {
        b.writeU8(1);
        b.writeU8(1);
        b.writeU8(11);
        b.writeU8(1);
    }));
    EXPECT_EQ(types(), (std::vector<int>{2, 3, 1}));
    EXPECT_EQ(mgr()->getLoginRecordList(), (std::vector<int>{5, 6}));
    // The changed record is at index 2 because the reply moved it to the end.
    auto* last = static_cast<DailyRewardValue*>(mgr()->getDailyRewardArray()->objectAtIndex(2));
    EXPECT_EQ(last->getValue(), 11);
    EXPECT_EQ(last->getIsGet(), 1);
    // The same reply with its count present: type 2 goes last, and the login list is replaced by
    // the one record 9, not added to.
    ASSERT_TRUE(reply(11006, [](QX_MsgBuffer& b) {
        b.writeU8(1);
        b.writeU8(2);
        b.writeU8(0);
        b.writeU8(1);
        b.writeU16(1);
        b.writeU8(9);
    }));
    EXPECT_EQ(types(), (std::vector<int>{3, 1, 2}));
    EXPECT_EQ(mgr()->getLoginRecordList(), (std::vector<int>{9}));
    ASSERT_TRUE(reply(11006, [](QX_MsgBuffer& b) { b.writeU8(4); }));
    EXPECT_EQ(types(), (std::vector<int>{3, 1, 2})) << "a failure changes nothing";

    // 10140: day blocks of items then pets; a cut block ends the list.
    ASSERT_TRUE(reply(10140, [](QX_MsgBuffer& b) {
        // Three blocks are announced. The first has one item and one pet, the second has neither,
        // and the third promises two items and stops inside the first.
        b.writeU16(3);
        b.writeU16(1);
        b.writeU16(30007);
        b.writeU32(1000);
        b.writeU16(1);
        b.writeU16(1001);
        b.writeU32(1);
        b.writeU16(0);
        b.writeU16(0);
        b.writeU16(2);
        b.writeU16(21001);
    }));
    kite::ObjectArray* days = mgr()->getLoginRewardArray();
    // The empty second block counts as a day, while the cut third one does not.
    ASSERT_EQ(days->count(), 2u);
    auto* day1 = static_cast<RewardTemplete*>(days->objectAtIndex(0));
    // The reply carries no day number, so the id comes from the block's place, starting at 1.
    EXPECT_EQ(day1->getID(), 1);
    ASSERT_EQ(day1->getRewardArray()->count(), 2u);
    auto* pet = static_cast<RewardTempleteValue*>(day1->getRewardArray()->objectAtIndex(1));
    // The pet follows the item of the same day in one list, and its type 2 tells it from an item.
    EXPECT_EQ(pet->getType(), 2);
    EXPECT_EQ(pet->getValueID(), 1001);
    EXPECT_EQ(static_cast<RewardTemplete*>(days->objectAtIndex(1))->getRewardArray()->count(), 0u);

    // 10638: uses left merged as rules of use type 0 (the configured type stays).
    ASSERT_TRUE(reply(10638, [](QX_MsgBuffer& b) {
        b.writeU16(2);
        b.writeU16(21001);
        b.writeU8(1);
        b.writeU16(21009);
        b.writeU8(4);
    }));
    EXPECT_EQ(mgr()->getUseItemLastTimesByTID(21001), 1u);
    // The merged rule brings type 0, but 21001 already has its own, and overwriting that would
    // lose its configured use.
    EXPECT_EQ(mgr()->getUseItemType(21001), 1);
    EXPECT_EQ(mgr()->getUseItemLastTimesByTID(21009), 4u);
}

// Records are added unsorted in this test, unlike through a reply, so each block chooses the order
// the sort starts from and calls the sort itself.
TEST_F(ItemsTest, TheAllItemsOrderPutsWornItemsFirstThenKeyLevelAndId) {
    auto own = [](unsigned long long uid, unsigned short id, unsigned char level, unsigned char rank,
                  unsigned long long wearer = 0) {
        QX_ItemData* item = new QX_ItemData();
        item->setItemUID(uid);
        item->setItemID(id);
        item->setItemLevel(level);
        item->setItemRank(rank);
        item->setItemPetID(wearer);
        QX_ItemMgr::getInstance()->addItemData(item, false);
        item->release();
    };
    own(1, 10004, 1, 0);       // unworn, star 5: 500
    own(2, 10001, 1, 2);       // star 3, rank 2: 302
    own(3, 10001, 1, 5);       // 305
    own(4, 10005, 1, 0);       // star 4: 400
    own(5, 10001, 1, 0, 77);   // worn, star 3
    own(6, 10002, 3, 2);       // 302 at level 3
    own(7, 10003, 1, 2);       // 302, level 1, id 10003
    mgr()->sortQX_ItemDataArray();
    // The worn item leads although its key of 300 is the lowest. The three keys of 302 are decided
    // by level first, which puts uid 6 ahead, then by the lower id, 10001 before 10003.
    EXPECT_EQ(uids(mgr()->getItemArray()), (Uids{5, 1, 4, 3, 6, 2, 7}));

    // Equal A and B before a greater C: the exchange sort gives C, B, A.
    mgr()->getItemArray()->removeAllObjects();
    // Uid 11 is compared with 12 and stays, then changes places with the greater 13, which leaves
    // 13, 12, 11. A stable sort would give 13, 11, 12 and fail here.
    own(11, 10001, 1, 0);
    own(12, 10001, 1, 0);
    own(13, 10004, 1, 0);
    mgr()->sortQX_ItemDataArray();
    EXPECT_EQ(uids(mgr()->getItemArray()), (Uids{13, 12, 11}));

    // Other items: 24, 38, 19, 39; exp cards by star then lower id; debris that composes first.
    mgr()->getItemArray()->removeAllObjects();
    own(21, 23001, 1, 0);
    own(22, 19001, 1, 0);
    own(23, 21001, 1, 0);
    own(24, 22000, 1, 0);
    own(25, 23002, 1, 0);
    own(26, 18001, 1, 0);
    own(27, 26001, 1, 0);
    own(28, 4242, 1, 0);
    mgr()->sortQX_ItemDataArray();
    // The other items have a sort of their own, which orders them by type; it is not the grouping
    // of the test above, where boxes and potions mix.
    mgr()->sortOtherArray();
    // Uid 25 stands before 21 despite its higher id, so the star decides between the two cards
    // before the id does.
    EXPECT_EQ(uids(mgr()->getOtherItemArray()), (Uids{24, 23, 22, 25, 21}));
    EXPECT_EQ(uids(mgr()->getExpCardArray()), (Uids{25, 21}));
    EXPECT_EQ(uids(mgr()->getType18Array()), (Uids{26}));
    // Five other items and one of type 18 are grouped. The remaining two, 27 and 28, belong to no
    // list checked here but must not be dropped from the bag.
    EXPECT_EQ(mgr()->getItemArray()->count(), 8u) << "an unknown type and a missing template stay in the bag";
    EXPECT_EQ(item(28)->getItemType(), 0);
    EXPECT_EQ(item(28)->getTemplateStar(), 0);

    mgr()->getItemArray()->removeAllObjects();
    for (auto c : {std::make_pair(31ULL, 4), std::make_pair(32ULL, 12), std::make_pair(33ULL, 12)}) {
        // Ten pieces make one item: uid 31 with 4 falls short, while 32 and 33 with 12 each are
        // complete. 33 is of the other template, with the higher star.
        own(c.first, c.first == 33 ? 25002 : 25001, 1, 0);
        item(c.first)->setItemNumber(static_cast<unsigned short>(c.second));
    }
    mgr()->sortQX_ItemDataArray();
    mgr()->sortDebrisArray();
    EXPECT_EQ(uids(mgr()->getDebrisArray()), (Uids{33, 32, 31})) << "complete stacks, then star";
}

TEST_F(ItemsTest, AWindowOnTheManagersPushesRedrawsAfterTheManagerReadThem) {
    // The backpack entrance is made before anything else of the items: it makes
    // the manager before it registers, so the manager's handler runs first.
    QX_ItemMgr::destroyInstance();
    kite::LayoutReader::setDeclaredLayoutMode(true);
    // The interface is held here for the whole test, since the entry is built from a bare pointer
    // to it.
    auto backpack = kite::RefPtr<QX_BackpackInterface>::adopt(new QX_BackpackInterface());
    kite::RefPtr<QX_NodeBackpackEntry> entry(NSGameFunction::buildEntry<QX_NodeBackpackEntry>(backpack.get()));
    ASSERT_NE(entry.get(), nullptr);
    EXPECT_EQ(entry->getShownCount(), 0u);
    connect();
    ASSERT_TRUE(reply(10613, [](QX_MsgBuffer& b) { writeBag(b, {{1, 22000, 1, 0, 3}}); }));
    // One stack of three boxes counts as 3, so the numbers are added up, not the records. Had the
    // entry's handler run before the manager's, it would have read the old list and still shown 0.
    EXPECT_EQ(entry->getShownCount(), 3u) << "the box the push brought is counted";
}
