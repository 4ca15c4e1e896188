// The display order of the pet list and the attack and hit-point formula.
#include <algorithm>
#include <functional>
#include <random>
#include <tuple>

#include "NSGameHelper.h"
#include "NSGameHelperPets.h"
#include "PetsFixture.h"
#include "QX_TeamData.h"
#include "kite/base/Log.h"

namespace {

// The manager is one shared instance, so its list outlasts a test; that is why fill() starts by
// emptying it and the tests below end with fill({}).
QX_PetMgr* mgr() { return QX_PetMgr::getInstance(); }

// The manager keeps its own reference to the template, so the one from new is given up at the end.
void addTemplate(unsigned short type, unsigned char star) {
    QX_PetTemplate* t = new QX_PetTemplate();
    t->setPetTypeID(type);
    t->setPetStar(star);
    mgr()->addPetTemplate(t);
    t->release();
}

// The case tables fill this by position: {2, 12, 9, 9, false} is uid 2, type 12, quality 9, level
// 9, not in the team.
struct Pet {
    unsigned long long uid;
    unsigned short type;
    unsigned short quality;
    unsigned short level;
    bool inTeam;
};

// Fills the list (and the team's slots) with the pets in this order.
void fill(const std::vector<Pet>& list) {
    mgr()->getPetDataArray()->removeAllObjects();
    QX_TeamData* team = QX_TeamData::getInstance();
    // All slots are cleared, so a member from an earlier list can't count as being in the team.
    for (int i = 0; i < QX_TeamData::kSlots; ++i) team->getTeamSlot(i)->pet = nullptr;
    int slot = 0;
    for (const Pet& p : list) {
        QX_PetData* pet = new QX_PetData();
        pet->setPetID(p.uid);
        pet->setPetTypeID(p.type);
        pet->setPetQuallity(p.quality);
        pet->setPetLevel(p.level);
        mgr()->addPetData(pet);
        // Once the slots are used up, further pets flagged inTeam go into the list only. The order
        // asks checkInTeam, so such pets count as outside the team.
        if (p.inTeam && slot < QX_TeamData::kSlots) team->getTeamSlot(slot++)->pet = pet;
        pet->release();
    }
}

std::vector<QX_PetData*> records() {
    // A copy of the pointers in list order. Later sorting of the list doesn't change it, but a
    // change to a record is seen through it, and it is valid only while the records live.
    std::vector<QX_PetData*> out;
    kite::ObjectArray* list = mgr()->getPetDataArray();
    for (unsigned int i = 0; i < list->count(); ++i) out.push_back(static_cast<QX_PetData*>(list->objectAtIndex(i)));
    return out;
}

std::vector<unsigned long long> uids(const std::vector<QX_PetData*>& pets) {
    std::vector<unsigned long long> out;
    for (QX_PetData* p : pets) out.push_back(p->getPetID());
    return out;
}

// The display order's rule as written: true when b must come before a.
bool mustExchange(QX_PetData* a, QX_PetData* b) {
    QX_TeamData* team = QX_TeamData::getInstance();
    bool aIn = team->checkInTeam(a), bIn = team->checkInTeam(b);
    if (aIn && !bIn) return false;
    if (!aIn && bIn) return true;
    // With a template missing on one side the answer is false both ways round, so the pair stays
    // as it stands. The team check comes earlier, so membership still decides for such pets. The
    // return also protects the star lookups below.
    if (!mgr()->hasPetTemplate(a->getPetTypeID()) || !mgr()->hasPetTemplate(b->getPetTypeID())) return false;
    bool aExp = NSGameHelper::checkIsExperienceCard(a->getPetTypeID());
    bool bExp = NSGameHelper::checkIsExperienceCard(b->getPetTypeID());
    // An experience card goes behind other pets before its star is looked at.
    if (aExp && !bExp) return true;
    if (!aExp && bExp) return false;
    unsigned char aStar = mgr()->getPetTemplateByID(a->getPetTypeID())->getPetStar();
    unsigned char bStar = mgr()->getPetTemplateByID(b->getPetTypeID())->getPetStar();
    if (aStar != bStar) return bStar > aStar;
    if (a->getPetQuallity() != b->getPetQuallity()) return b->getPetQuallity() > a->getPetQuallity();
    if (a->getPetLevel() != b->getPetLevel()) return b->getPetLevel() > a->getPetLevel();
    // The last key runs the other way: the lower type comes first. Equal types give false, so full
    // ties aren't exchanged with each other.
    return b->getPetTypeID() < a->getPetTypeID();
}

// The pairwise exchange sort, literally.
std::vector<QX_PetData*> exchangeSorted(std::vector<QX_PetData*> pets) {
    // This sort isn't stable. With ties B1, B2 and a better A standing as B1, B2, A, the first
    // pass swaps B1 with A and gives A, B2, B1, so the ties have changed places. The argument is a
    // copy, so the caller's vector keeps its order.
    for (size_t i = 0; i < pets.size(); ++i)
        for (size_t j = i + 1; j < pets.size(); ++j)
            if (mustExchange(pets[i], pets[j])) std::swap(pets[i], pets[j]);
    return pets;
}

// What the order looks at: records equal on all of it are full ties.
std::vector<std::tuple<bool, unsigned short, unsigned short, unsigned short>> keys(const std::vector<QX_PetData*>& pets) {
    // Star and experience card are left out because both follow from the type: records of equal
    // type agree on them.
    std::vector<std::tuple<bool, unsigned short, unsigned short, unsigned short>> out;
    for (QX_PetData* p : pets)
        out.emplace_back(QX_TeamData::getInstance()->checkInTeam(p), p->getPetTypeID(), p->getPetQuallity(),
                         p->getPetLevel());
    return out;
}

}  // namespace

TEST_F(PetsTest, EachKeyOfTheOrderDecidesBetweenTwoPets) {
    addTemplate(3, 6);  // an experience card, whatever its star
    addTemplate(10, 4);
    addTemplate(11, 4);
    addTemplate(12, 5);
    struct Case {
        const char* what;
        Pet first, second;
        bool exchanged;
    };
    // Several pairs set the lower keys against the deciding one. In "higher star first", type 12
    // with star 5 wins over type 10 with star 4, although it has quality 0 and level 1 against 9
    // and 9. Type 999 is given no template in this test.
    const Case cases[] = {
        {"team member first", {1, 10, 0, 1, true}, {2, 12, 9, 9, false}, false},
        {"team member first, either way", {1, 12, 9, 9, false}, {2, 10, 0, 1, true}, true},
        {"team before a missing template", {1, 999, 0, 1, false}, {2, 10, 0, 1, true}, true},
        {"no template: kept", {1, 10, 0, 1, false}, {2, 999, 9, 9, false}, false},
        {"no template: kept, either way", {1, 999, 0, 1, false}, {2, 12, 9, 9, false}, false},
        {"experience card after", {1, 3, 9, 9, false}, {2, 10, 0, 1, false}, true},
        {"experience card after, either way", {1, 10, 0, 1, false}, {2, 3, 9, 9, false}, false},
        {"higher star first", {1, 10, 9, 9, false}, {2, 12, 0, 1, false}, true},
        {"higher quality first", {1, 10, 1, 9, false}, {2, 11, 2, 1, false}, true},
        {"higher level first", {1, 11, 2, 1, false}, {2, 10, 2, 3, false}, true},
        {"lower type first", {1, 11, 2, 3, false}, {2, 10, 2, 3, false}, true},
        {"lower type already first", {1, 10, 2, 3, false}, {2, 11, 2, 3, false}, false},
        {"full tie: kept", {1, 10, 2, 3, false}, {2, 10, 2, 3, false}, false},
    };
    // Has to exist before the sorts run, since the message looked for after the loop is logged
    // during them.
    kite::LogCapture log;
    for (const Case& c : cases) {
        fill({c.first, c.second});
        mgr()->sortPetDataArray();
        // The pets always go in as 1, 2, so an exchange shows as 2, 1.
        std::vector<unsigned long long> want = c.exchanged ? std::vector<unsigned long long>{2, 1}
                                                           : std::vector<unsigned long long>{1, 2};
        EXPECT_EQ(uids(records()), want) << c.what;
    }
    EXPECT_TRUE(log.has("[Error]:ivalid petID 999"));
    fill({});
}

TEST_F(PetsTest, TheOrderIsTheExchangeSortsUpToFullTies) {
    addTemplate(3, 2);
    addTemplate(5, 1);
    // The stars repeat every three types: 20 and 23 get 3, 21 and 24 get 1, 22 and 25 get 2. Each
    // star is thus shared by two types, and the type key has something to decide.
    for (unsigned short type = 20; type < 26; ++type) addTemplate(type, static_cast<unsigned char>(type % 3 + 1));
    kite::setLogSilenced(true);
    // A fixed seed gives the same lists on each run, so a failing round can be repeated by its
    // number.
    std::mt19937 random(34);
    for (int round = 0; round < 200; ++round) {
        // Every fourth round draws from all nine types, including 999; the others stop before it.
        const bool withMissing = round % 4 == 0;
        std::vector<Pet> list;
        // 0 to 39 pets, so the empty list is tried as well.
        const int n = static_cast<int>(random() % 40);
        for (int i = 0; i < n; ++i) {
            unsigned short types[] = {3, 5, 20, 21, 22, 23, 24, 25, 999};
            unsigned short type = types[random() % (withMissing ? 9 : 8)];
            // The ranges are kept small so that ties are frequent: quality is one of 0, 1, 10, 11,
            // 20, 21 and level is 1 to 3.
            list.push_back(Pet{static_cast<unsigned long long>(i + 1), type,
                               static_cast<unsigned short>(random() % 3 * 10 + random() % 2),
                               static_cast<unsigned short>(1 + random() % 3), random() % 5 == 0});
        }
        fill(list);
        // Must be worked out before the manager sorts, because records() reads the list as it is
        // now.
        const std::vector<QX_PetData*> want = exchangeSorted(records());
        mgr()->sortPetDataArray();
        const std::vector<QX_PetData*> got = records();
        // Looked up in the list itself: a round that may draw 999 need not have drawn it.
        bool missing = false;
        for (const Pet& p : list) missing = missing || p.type == 999;
        // A missing template makes the rule answer "keep" for pairs that other pets would order,
        // so the result depends on the sequence of exchanges and has to match uid for uid. Without
        // one, only full ties are open, and comparing the keys allows them in either order.
        if (missing)
            EXPECT_EQ(uids(got), uids(want)) << "round " << round << ": the same exchanges";
        else
            EXPECT_EQ(keys(got), keys(want)) << "round " << round;
    }
    kite::setLogSilenced(false);
    fill({});
}

namespace {

// What the full sort gives: a stable sort of the list as it stands by the display order's keys.
std::vector<unsigned long long> fullSortOf(std::vector<QX_PetData*> pets) {
    // A smaller key comes first, so keys where the higher value wins are subtracted from their
    // maximum: star 3 becomes 252 and star 1 becomes 254. Team members give false, which sorts
    // before true. The star is read without a check, so each pet here needs a template.
    auto key = [](QX_PetData* p) {
        const unsigned char star = mgr()->getPetTemplateByID(p->getPetTypeID())->getPetStar();
        return std::make_tuple(!QX_TeamData::getInstance()->checkInTeam(p),
                               NSGameHelper::checkIsExperienceCard(p->getPetTypeID()), 255 - star,
                               65535 - p->getPetQuallity(), 65535 - p->getPetLevel(), p->getPetTypeID());
    };
    // Stability is the point: full ties stay in the order in which the list was passed in.
    std::stable_sort(pets.begin(), pets.end(), [&](QX_PetData* a, QX_PetData* b) { return key(a) < key(b); });
    return uids(pets);
}

// One pushed change (10405) of quality and level.
void pushChange(unsigned long long uid, unsigned short quality, unsigned short level) {
    // Uid, quality and level lead the message in this order. The four values after them are the
    // same in each push, so only quality and level vary between cases.
    QX_MsgBuffer b;
    b.WriteUINT64(uid);
    b.writeU16(quality);
    b.writeU16(level);
    b.writeU32(10);
    b.writeU32(10);
    b.WriteUINT64(1);
    b.WriteUINT64(2);
    mgr()->recvpet_update(&b);
}

}  // namespace

// A pushed change moves its pet to its place instead of sorting the list
// again: after each push the list is what a full sort of the list as it stood
// would give, ties included, whatever changed around the manager between pushes.
TEST_F(PetsTest, APushedChangeTakesThePlaceAFullSortGives) {
    addTemplate(3, 2);  // an experience card
    for (unsigned short type = 20; type < 26; ++type) addTemplate(type, static_cast<unsigned char>(type % 3 + 1));
    struct Case {
        const char* what;
        unsigned long long uid;
        unsigned short quality, level;
        // Runs before the expected order is recorded, so the change counts as part of the list the
        // push finds. Null means nothing is done.
        std::function<void()> before;  // done to the list, the team or a record first (without a sort)
    };
    // The cases share one list, and each starts from what the one before left. Numbers in
    // records()[...] are places in the current order, not uids. The pet put into slot 0 stays
    // there until the next case clears it, so the order of the cases matters.
    const std::vector<Case> cases = {
        {"a level up past its neighbours", 6, 0, 9, nullptr},
        {"a level down behind them", 1, 1, 1, nullptr},
        {"a rank up past a whole star", 5, 9, 1, nullptr},
        {"no change of its keys", 2, 1, 5, nullptr},
        {"onto keys others have: among them where it stood", 7, 1, 5, nullptr},
        {"the last one to the front", 8, 20, 240, nullptr},
        {"a team member", 4, 0, 1, [] { QX_TeamData::getInstance()->getTeamSlot(0)->pet = records()[3]; }},
        {"a team member left since", 3, 0, 2, [] { QX_TeamData::getInstance()->getTeamSlot(0)->pet = nullptr; }},
        {"another record's level set since", 2, 1, 5, [] { records()[5]->setPetLevel(200); }},
        {"the list reordered since", 6, 0, 3, [] { mgr()->getPetDataArray()->exchangeObjectAtIndex(0, 6); }},
        {"a template added since", 1, 1, 1, [] { addTemplate(26, 6); records()[2]->setPetTypeID(26); }},
        {"a pet of the experience card", 9, 5, 5, nullptr},
    };
    fill({{1, 20, 1, 5, false}, {2, 21, 1, 5, false}, {3, 22, 0, 1, false}, {4, 23, 2, 1, false},
          {5, 24, 0, 7, false}, {6, 25, 0, 2, false}, {7, 20, 0, 1, false}, {8, 21, 0, 1, false},
          {9, 3, 0, 1, false}, {10, 22, 1, 5, false}});
    // The only full sort before the pushes. It gives 4, 1, 7, 10, 6, 3, 2, 5, 8, 9. In the third
    // case pet 5 then rises from quality 0 to 9 and passes pet 2, which has the same star, but
    // stays behind the pets of higher stars.
    mgr()->sortPetDataArray();
    for (const Case& c : cases) {
        if (c.before) c.before();
        // Holds the records in their old order. After the push the same records carry the new
        // quality and level, so fullSortOf(before) sorts the old order by the new keys.
        const std::vector<QX_PetData*> before = records();
        pushChange(c.uid, c.quality, c.level);
        EXPECT_EQ(uids(records()), fullSortOf(before)) << c.what;
    }

    // Random lists, with random changes around the manager between the pushes.
    kite::setLogSilenced(true);
    std::mt19937 random(55);
    for (int round = 0; round < 60; ++round) {
        std::vector<Pet> list;
        // At least one pet, because the steps below take remainders by the size of the list.
        const int n = 1 + static_cast<int>(random() % 40);
        const unsigned short types[] = {3, 20, 21, 22, 23, 24, 25};
        // Uids run from 1 to 37, so the 38th pet onwards gets uids 1 to 3 again.
        for (int i = 0; i < n; ++i)
            list.push_back(Pet{static_cast<unsigned long long>(i % 37 + 1), types[random() % 7],
                               static_cast<unsigned short>(random() % 3), static_cast<unsigned short>(1 + random() % 3),
                               random() % 6 == 0});
        fill(list);
        mgr()->sortPetDataArray();
        for (int step = 0; step < 30; ++step) {
            std::vector<QX_PetData*> now = records();
            // Three of the eight values disturb the team, a record or the order without sorting;
            // the other five leave everything as the last push did.
            switch (random() % 8) {
                case 0: QX_TeamData::getInstance()->getTeamSlot(static_cast<int>(random() % 6))->pet = now[random() % now.size()]; break;
                case 1: now[random() % now.size()]->setPetQuallity(static_cast<unsigned short>(random() % 3)); break;
                case 2: mgr()->getPetDataArray()->exchangeObjectAtIndex(static_cast<unsigned int>(random() % now.size()), 0); break;
                default: break;
            }
            const std::vector<QX_PetData*> before = records();
            QX_PetData* pet = before[random() % before.size()];
            pushChange(pet->getPetID(), static_cast<unsigned short>(random() % 3),
                       static_cast<unsigned short>(1 + random() % 3));
            // Stops at the first difference, since later steps build on this list.
            ASSERT_EQ(uids(records()), fullSortOf(before)) << "round " << round << ", step " << step;
        }
    }
    kite::setLogSilenced(false);
    fill({});
}

TEST_F(PetsTest, TheFormulaRoundsEachStepToSinglePrecisionAndStaysInRange) {
    struct Case {
        unsigned int base;
        unsigned short level, quality;
        unsigned int value;
    };
    // At quality 0, a level adds a tenth of the base: level 11 makes 100 into 200, level 14 makes
    // 50 into 115, and level 0 takes a tenth away. Quality 10 doubles the result, as 115 to 230
    // shows. Results too large for 32 bits stop at 4294967295, and a base of 0 stays 0 even
    // against an infinite factor.
    const Case cases[] = {
        {100, 1, 0, 100},
        {100, 11, 0, 200},
        {100, 1, 10, 200},
        {50, 14, 0, 115},  // double precision gives 114
        {50, 14, 10, 230},  // and 229
        {100, 0, 0, 90},  // level 0: level - 1 is -1
        {4000000000u, 240, 20, 4294967295u},
        {1, 1, 65535, 4294967295u},  // a quality factor of infinity
        {0, 1, 65535, 0},  // zero times infinity
        {0, 240, 20, 0},
    };
    // Attack and hit points are held to the same values, so a change to one calculation has to be
    // made in the other as well.
    for (const Case& c : cases) {
        EXPECT_EQ(QX_PetMgr::calPetAttack(c.base, c.level, c.quality), c.value)
            << c.base << " " << c.level << " " << c.quality;
        EXPECT_EQ(QX_PetMgr::calPetHP(c.base, c.level, c.quality), c.value);
    }
}
