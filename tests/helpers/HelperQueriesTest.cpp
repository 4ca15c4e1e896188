// The shared helpers' questions to the pet, item and team data.
#include <gtest/gtest.h>
#include <vector>

#include "ComposeFormulas.h"
#include "HelperFixture.h"
#include "NSGameHelper.h"
#include "NSGameHelperItems.h"
#include "NSGameHelperMail.h"
#include "NSGameHelperPets.h"
#include "NSGameHelperTeam.h"
#include "QX_ComposeMgr.h"
#include "QX_ComposeTemplate.h"
#include "QX_GuardInterface.h"
#include "QX_UseItemRule.h"
#include "RewardTempleteValue.h"
#include "kite/base/ObjectArray.h"
#include "sMailReward.h"

using namespace NSGameHelper;
// Checks the list queries over pets, equipment, other items, team slots, compose formulas and mail
// rewards. Most of the tests read one data set that SetUp builds: pets 11 to 17 and items 21 to
// 24, in which some records exist only to be filtered out. Tests that need more, such as use rules
// or recipes, add it on top before asking. The expected lists name uids in ascending order, so a
// change to the records in SetUp changes the expectations of several tests at once.
typedef std::vector<unsigned long long> Ids;

namespace {

class HelperQueries : public HelperTest {
protected:
    // Pets 11 and 13 stand in team slots 0 and 2, and 12 is the plain pet outside the team. Pets
    // 14 to 17 are the special cases: experience card, homeland, guard and a template id without a
    // template.
    void SetUp() override {
        HelperTest::SetUp();
        addPet(11, 1001);         // star 1, team
        addPet(12, 1002);         // star 2
        addPet(13, 1003);         // star 3, team
        addPet(14, 3);            // experience card
        addPet(15, 1001, 0, true);  // homeland pet
        addPet(16, 1002);         // guard pet
        addPet(17, 4242);         // no template
        QX_GuardInterface::setGuardPet(16, true);
        putInTeam(0, 11);
        putInTeam(2, 13);

        // The arguments are template id, star and suit. 501 and 502 share suit 9, while 503 has
        // none, so a suit query has to drop it.
        addItemTemplate(501, 1, 9);
        addItemTemplate(502, 2, 9);
        addItemTemplate(503, 3);
        // The last flag marks the item as in use: 21 and 23 are, 22 and 24 are not. The equipment
        // modes and the compose check both split on it.
        addItem(21, 501, true, true);
        addItem(22, 502, true, false);
        addItem(23, 503, true, true);
        addItem(24, 502, true, false);
    }
};

// Mode 1 lists pets in the team, 2 those outside it and -1 both; another value such as 7 lists
// nothing. Pet 16 has template 1002 like pet 12, yet as a guard pet it stays out of the star and
// template lists too.
TEST_F(HelperQueries, PetListsByModeSkipHomelandGuardAndExperiencePets) {
    struct Case {
        const char* what;
        int mode;
        Ids all, star2, tid1001;
    } cases[] = {
        {"team", 1, {11, 13}, {}, {11}},
        {"outside", 2, {12, 17}, {12}, {}},
        {"all", -1, {11, 12, 13, 17}, {12}, {11}},
        {"other", 7, {}, {}, {}},
    };
    for (const Case& c : cases) {
        Ids all, star2, tid;
        // The 3 is the highest star let through, which here drops no pet. The result says whether
        // the list holds something, so it must be false for mode 7.
        EXPECT_EQ(getAllMonstersUidFromPetMgr(all, 3, c.mode), !c.all.empty()) << c.what;
        EXPECT_EQ(all, c.all) << c.what;
        getMonstersFromPetMgrByStar(star2, 2, c.mode);
        EXPECT_EQ(star2, c.star2) << c.what;
        getMonstersFromPetMgrByTid(tid, 1001, c.mode);
        EXPECT_EQ(tid, c.tid1001) << c.what;
    }
    Ids low;
    getAllMonstersUidFromPetMgr(low, 1, -1);
    EXPECT_EQ(low, (Ids{11, 17}));  // a pet without template has star 0
    // A list that was not empty before stays true.
    Ids carried{99};
    // Mode 7 adds no pet, so the true result comes only from the 99 already in the list.
    EXPECT_TRUE(getAllMonstersUidFromPetMgr(carried, 3, 7));
    Ids valid;
    EXPECT_TRUE(getAllValideMonstersUidFromPetMgr(valid));
    // This query is wider than the mode lists: guard pet 16 stays in, while experience card 14 and
    // homeland pet 15 are still dropped.
    EXPECT_EQ(valid, (Ids{11, 12, 13, 16, 17}));
    // The casts choose the overload that takes a template id. The calls with a ULL value take a
    // pet uid instead, so 14 is a card because its template is 3.
    EXPECT_TRUE(checkIsExperienceCard(static_cast<unsigned short>(2)));
    EXPECT_TRUE(checkIsExperienceCard(static_cast<unsigned short>(6)));
    EXPECT_FALSE(checkIsExperienceCard(static_cast<unsigned short>(7)));
    EXPECT_TRUE(checkIsExperienceCard(14ULL));
    EXPECT_FALSE(checkIsExperienceCard(11ULL));
    EXPECT_TRUE(checkIsGuardPet(16));
    // A guard type is marked by template id, apart from the mark on a single pet that SetUp gives
    // to uid 16.
    QX_GuardInterface::setGuardPetType(1002, true);
    EXPECT_TRUE(checkIsGuardPetType(1002));
    EXPECT_FALSE(checkIsGuardPetType(1001));
}

// For equipment, mode 1 means in use and 2 not in use. Items 22 and 24 share template 502, so both
// must come back from the star and the template query.
TEST_F(HelperQueries, EquipmentListsByMode) {
    struct Case {
        int mode;
        Ids all, star2, tid502;
    } cases[] = {
        {1, {21, 23}, {}, {}},
        {2, {22, 24}, {22, 24}, {22, 24}},
        {-1, {21, 22, 23, 24}, {22, 24}, {22, 24}},
        {7, {}, {}, {}},
    };
    for (const Case& c : cases) {
        Ids all, star2, tid;
        getAllEquipItemsFromItemMgr(all, 3, c.mode);
        EXPECT_EQ(all, c.all) << c.mode;
        getEquipItemsFromItemMgrByStar(star2, 2, c.mode);
        EXPECT_EQ(star2, c.star2) << c.mode;
        getEquipItemsFromItemMgrByTid(tid, 502, c.mode);
        EXPECT_EQ(tid, c.tid502) << c.mode;
    }
    Ids starOne;
    getAllEquipItemsFromItemMgr(starOne, 1, -1);
    EXPECT_EQ(starOne, (Ids{21}));
}

TEST_F(HelperQueries, OtherItemsAndUseRules) {
    QX_ItemMgr* items = QX_ItemMgr::getInstance();
    // Two records share template 601, so the query by template has to return both uids and not
    // stop at the first.
    for (unsigned long long uid : {31ULL, 32ULL}) {
        QX_ItemData* d = new QX_ItemData(uid, 601, 0);
        items->addOtherItem(d);
        // The test gives up its own reference once the manager has the item. The queries below
        // still read it, so the manager must hold one of its own.
        d->release();
    }
    QX_ItemData* d = new QX_ItemData(33, 602, 0);
    items->addOtherItem(d);
    d->release();
    // Template 602 has rules of type 2 and type 1; item 33 must be found for type 1 although the
    // type 2 rule was added first. No rule has type 3, so that query fails even though a 3 stands
    // as the last argument of the first rule.
    for (auto rule : {new QX_UseItemRule(601, 1, 3), new QX_UseItemRule(602, 2, 1), new QX_UseItemRule(602, 1, 0)}) {
        items->addUseItemRule(rule);
        rule->release();
    }
    Ids other;
    EXPECT_TRUE(getOtherItemByTypeID(601, other));
    EXPECT_EQ(other, (Ids{31, 32}));
    Ids use1, use3;
    EXPECT_TRUE(getItemUseByType(1, use1));
    EXPECT_EQ(use1, (Ids{31, 32, 33}));
    EXPECT_FALSE(getItemUseByType(3, use3));
}

TEST_F(HelperQueries, EquipmentInTeamSlotsAndSuitParts) {
    QX_TeamData* team = QX_TeamData::getInstance();
    TeamDataStruct* slot = team->getTeamSlot(0);
    slot->items[1] = QX_ItemMgr::getInstance()->getItemDataByUID(21);  // suit 9
    slot->items[4] = QX_ItemMgr::getInstance()->getItemDataByUID(22);  // suit 9
    slot->items[5] = QX_ItemMgr::getInstance()->getItemDataByUID(23);  // no suit
    // Item 24 is of suit 9 as well, so visiting this position would raise the count below from 2
    // to 3.
    slot->items[8] = QX_ItemMgr::getInstance()->getItemDataByUID(24);  // position 8 is not visited
    EXPECT_TRUE(petHasEquipThisItem(11, 502));
    EXPECT_FALSE(petHasEquipThisItem(11, 504));
    // Pet 13 is in the team but its slot carries no items, and 99 is no pet at all; both give
    // false.
    EXPECT_FALSE(petHasEquipThisItem(13, 501));
    EXPECT_FALSE(petHasEquipThisItem(99, 501));

    // The last element is a guard: the calls pass a maximum of at most 3, so it must keep its
    // value.
    unsigned short ids[4] = {0, 0, 0, 0xBEEF};
    unsigned short count = 0;
    EXPECT_TRUE(getActivatedSuitPartsByPetPos(ids, 3, count, 0, 9));
    EXPECT_EQ(count, 2);
    EXPECT_EQ(ids[0], 501);
    EXPECT_EQ(ids[1], 502);
    // Two parts match, but a maximum of 1 stops the list after the first.
    EXPECT_TRUE(getActivatedSuitPartsByPetPos(ids, 1, count, 0, 9));
    EXPECT_EQ(count, 1);
    EXPECT_EQ(ids[3], 0xBEEF);
    EXPECT_FALSE(getActivatedSuitPartsByPetPos(ids, 0, count, 0, 9));
    EXPECT_FALSE(getActivatedSuitPartsByPetPos(nullptr, 3, count, 0, 9));
    EXPECT_FALSE(getActivatedSuitPartsByPetPos(ids, 3, count, 6, 9));
    EXPECT_FALSE(getActivatedSuitPartsByPetPos(ids, 3, count, 1, 9));  // an empty slot
    EXPECT_FALSE(getSuitItemsWithTeamDataStruct(nullptr, 9, 3, count, ids));
}

TEST_F(HelperQueries, ComposeReadinessCountsEachRecordOnce) {
    // A recipe is ready when each listed material finds a record of its own, so a repeated id
    // needs as many records. Guard pet 16 counts here, which is why {1002, 1002} is ready and
    // three times 1002 is not.
    struct Recipe {
        unsigned short id;
        std::vector<unsigned short> materials;
    } recipes[] = {
        {1, {1002}},        // pet 12 is outside the team
        {2, {1001}},        // pet 11 is in the team, 15 a homeland pet outside it
        {3, {1003}},        // only pet 13, in the team
        {4, {1002, 1002}},  // pets 12 and 16
        {5, {1002, 1002, 1002}},
        {6, {502, 502}},    // two records of 502 not in use
        {7, {501}},         // in use
        {8, {503, 502}},
    };
    for (const Recipe& r : recipes) {
        QX_ComposeTemplate* t = new QX_ComposeTemplate(r.id, r.materials);
        qxtest::addComposeFormula(t);
        t->release();
    }
    EXPECT_TRUE(getPetMaterialComplateStatus(1));
    EXPECT_TRUE(getPetMaterialComplateStatus(2));
    EXPECT_FALSE(getPetMaterialComplateStatus(3));
    EXPECT_TRUE(getPetMaterialComplateStatus(4));
    EXPECT_FALSE(getPetMaterialComplateStatus(5));
    EXPECT_FALSE(getPetMaterialComplateStatus(99));
    // A stack counts once, whatever its count.
    QX_ItemMgr::getInstance()->getItemDataByUID(22)->setItemNumber(5);
    EXPECT_TRUE(getItemMaterialComplateStatus(6));
    // Only item 22 is now free. Its number of 5 does not stand in for the second record that
    // recipe 6 asks for.
    QX_ItemMgr::getInstance()->getItemDataByUID(24)->setUsed(true);
    EXPECT_FALSE(getItemMaterialComplateStatus(6));
    EXPECT_FALSE(getItemMaterialComplateStatus(7));
    EXPECT_FALSE(getItemMaterialComplateStatus(8));
    EXPECT_FALSE(getItemMaterialComplateStatus(99));
}

TEST_F(HelperQueries, MailRewardsBecomeItemThenPetEntries) {
    sMailReward reward;
    reward.items[30007] = 500;
    reward.items[501] = 2;
    reward.pets[1002] = 1;
    kite::ObjectArray* list = kite::ObjectArray::create();
    // Items come first as type 1 in ascending id order, although 30007 was put in before 501. Pets
    // follow as type 2.
    EXPECT_TRUE(mailRewardConvert2ValueTemplateArray(&reward, list));
    // The loop below indexes three entries, so a wrong count has to end the test here.
    ASSERT_EQ(list->count(), 3u);
    struct Want {
        unsigned char type;
        unsigned short id;
        unsigned int number;
    } want[] = {{1, 501, 2}, {1, 30007, 500}, {2, 1002, 1}};
    for (unsigned int i = 0; i < 3; ++i) {
        RewardTempleteValue* v = static_cast<RewardTempleteValue*>(list->objectAtIndex(i));
        EXPECT_EQ(v->getType(), want[i].type) << i;
        EXPECT_EQ(v->getValueID(), want[i].id) << i;
        EXPECT_EQ(v->getNumber(), want[i].number) << i;
    }
    sMailReward empty;
    kite::ObjectArray* none = kite::ObjectArray::create();
    EXPECT_FALSE(mailRewardConvert2ValueTemplateArray(&empty, none));
    EXPECT_EQ(none->count(), 0u);
    EXPECT_FALSE(mailRewardConvert2ValueTemplateArray(nullptr, none));
}

}  // namespace
