// The pet manager's messages through the loopback server, the lookups, the
// sale flags, display names and the manager's life around the loading scene.
#include <algorithm>

#include "GameScenario.h"
#include "NSGameHelper.h"
#include "NSGameHelperPets.h"
#include "PetsFixture.h"
#include "QX_DestinyAttribute.h"
#include "QX_TeamData.h"
#include "RewardTempleteValue.h"
#include "kite/base/Log.h"

using pettest::Record;

namespace {

// The cast is unchecked, so the list must hold nothing but QX_PetData. The pointer is borrowed: it
// is good only while the list or another owner keeps the record.
QX_PetData* at(unsigned int i) {
    return static_cast<QX_PetData*>(QX_PetMgr::getInstance()->getPetDataArray()->objectAtIndex(i));
}

// A template with forms named <name>1, <name>2, <name>3.
QX_PetTemplate* addTemplate(unsigned short type, unsigned char star, const std::string& name) {
    QX_PetTemplate* t = new QX_PetTemplate();
    t->setPetTypeID(type);
    t->setPetStar(star);
    t->setPetAttack(100);
    t->setPetHpMax(1000);
    for (int form = 1; form <= 3; ++form) t->setPetForm(form, (name + std::to_string(form)).c_str(), "", "");
    QX_PetMgr::getInstance()->addPetTemplate(t);
    // The manager's own hold keeps the template alive after this release, so callers may still
    // change it through the returned pointer, but not once the manager is gone.
    t->release();
    return t;
}

// Sets neither attack nor hit points and asks for no sort, so tests see the pets in the order they
// were added until something sorts the list. The returned pointer is borrowed from the manager, as
// in addTemplate.
QX_PetData* addPet(unsigned long long uid, unsigned short type, unsigned short quality = 0, unsigned short level = 1) {
    QX_PetData* p = new QX_PetData();
    p->setPetID(uid);
    p->setPetTypeID(type);
    p->setPetQuallity(quality);
    p->setPetLevel(level);
    QX_PetMgr::getInstance()->addPetData(p);
    p->release();
    return p;
}

}  // namespace

// The last two bytes of the frame, 0x28A1, are 10401, the request whose scripted answer the sample
// run test looks up. The tests here reply with ten ids: 10402, 10405, 10406, 10415, 10421, 10423,
// 10425, 10429, 10430 and 10474. A handler added or dropped changes both the registered count and
// the message on the last check.
TEST_F(PetsTest, ThePetListRequestAndTheTenRepliesTheManagerTakes) {
    connect();
    ASSERT_EQ(server_->frames().size(), 1u);
    EXPECT_EQ(server_->frames()[0].bytes, (pettest::Bytes{0x00, 0x05, 0x00, 0x28, 0xA1}));
    EXPECT_EQ(socket_->registeredCount(), 10u);
    // The growth and sale replies reach their handlers; without flags, materials or pet ids they remove nothing.
    addPet(1, 1001);
    for (unsigned short id : {10415, 10423, 10425})
        ASSERT_TRUE(reply(id, [](QX_MsgBuffer& b) { b.writeU8(1); }));
    EXPECT_EQ(order(), (std::vector<unsigned long long>{1}));
    // Destroying the manager has to take its handlers off the socket. One left behind would be
    // called for a manager that no longer exists.
    QX_PetMgr::destroyInstance();
    EXPECT_EQ(socket_->registeredCount(), 0u) << "all ten unregistered";
}

// A Record lists pet id, type, quality, level, attack, hit points, fight power and experience, in
// the order they are sent.
TEST_F(PetsTest, TheListReplyKeepsTheWholeRecordsSortedAndDerivesHitPointsZero) {
    connect();
    addPet(99, 1001);  // replaced by the list
    kite::LogCapture log;
    // Count 3, two whole records: the third is missing.
    ASSERT_TRUE(list(10402, 3,
                     {Record{1, 1001, 10, 11, 999, 0, 7, 50}, Record{2, 1006, 0, 1, 10, 20, 30, 40}}));
    // Type 1006 has star 44, the low byte of the 300 in its table row, so pet 2 comes before pet 1
    // although it was sent after it. Pet 99 is gone because this reply replaces the list rather
    // than adding to it.
    EXPECT_EQ(order(), (std::vector<unsigned long long>{2, 1})) << "star 44 before star 3";
    EXPECT_TRUE(log.has("parse recvpet_info error."));
    QX_PetData* derived = pets()->getPetDataByUID(1);
    ASSERT_NE(derived, nullptr);
    // Hit points 0 in the record make the manager work out both values from the template: 120
    // times 4 is 480 and 900 times 4 is 3600. The 999 sent as attack is dropped, while fight power
    // and experience stay as sent.
    EXPECT_EQ(derived->getPetAttack(), 480u) << "120 at level 11 and quality 10, whatever was sent";
    EXPECT_EQ(derived->getPetHpMax(), 3600u);
    EXPECT_EQ(derived->getPetFightPower(), 7u);
    EXPECT_EQ(derived->getPetExp(), 50u);
    EXPECT_EQ(derived->petTemplate(), pets()->getPetTemplateByID(1001));
    QX_PetData* sent = pets()->getPetDataByUID(2);
    // Hit points 20 are not 0, so both numbers are kept as sent although type 1006 has a template
    // to derive from.
    EXPECT_EQ(sent->getPetAttack(), 10u);
    EXPECT_EQ(sent->getPetHpMax(), 20u);
    EXPECT_EQ(sent->petTemplate(), pets()->getPetTemplateByID(1006));

    // A type without template: nothing derived or linked.
    ASSERT_TRUE(list(10402, 1, {Record{3, 4242, 0, 5, 11, 0, 0, 0}}));
    // Hit points are 0 here too, but with no template for type 4242 the attack keeps the 11 that
    // was sent and the hit points stay 0. The pet is still listed, so code that shows it must
    // expect a null template.
    EXPECT_EQ(order(), (std::vector<unsigned long long>{3}));
    EXPECT_EQ(at(0)->getPetAttack(), 11u);
    EXPECT_EQ(at(0)->getPetHpMax(), 0u);
    EXPECT_EQ(at(0)->petTemplate(), nullptr);
    // No count at all: an empty list.
    ASSERT_TRUE(reply(10402, [](QX_MsgBuffer&) {}));
    // The empty payload still counts as a list reply: pet 3 from the reply before is dropped.
    EXPECT_TRUE(order().empty());
}

TEST_F(PetsTest, NewPetsAreAppendedAndSortedEvenWhenTheReplyIsCut) {
    connect();
    ASSERT_TRUE(list(10402, 1, {Record{1, 1001, 0, 1, 1, 1, 0, 0}}));
    // The count decides, not the bytes: one record follows a count of 0 and is not read.
    ASSERT_TRUE(list(10474, 0, {Record{2, 1006, 0, 1, 1, 1, 0, 0}}));
    EXPECT_EQ(order(), (std::vector<unsigned long long>{1})) << "count 0: untouched";
    ASSERT_TRUE(list(10474, 2, {Record{3, 1008, 0, 1, 1, 1, 0, 0}}));
    EXPECT_EQ(order(), (std::vector<unsigned long long>{3, 1})) << "cut after one: appended, sorted";
    // The count promises five and two arrive; both are kept. The sort then runs over old and new
    // pets together: type 1006 with star 44, 1008 with 4, 1001 with 3, and 1002 last.
    ASSERT_TRUE(list(10429, 5, {Record{4, 1006, 0, 1, 1, 1, 0, 0}, Record{5, 1002, 0, 1, 1, 1, 0, 0}}));
    EXPECT_EQ(order(), (std::vector<unsigned long long>{4, 3, 1, 5}));
    ASSERT_TRUE(list(10429, 0, {}));
    // 10406 carries one record without a count before it. Pet 6 matches pet 4 in type and level
    // but has quality 1 against 0, and is listed ahead of it.
    ASSERT_TRUE(reply(10406, [](QX_MsgBuffer& b) {
        Record{6, 1006, 1, 1, 1, 1, 0, 0}.write(b);
    }));
    EXPECT_EQ(order(), (std::vector<unsigned long long>{6, 4, 3, 1, 5}));
    // A cut single record adds nothing.
    ASSERT_TRUE(reply(10406, [](QX_MsgBuffer& b) {
        // The message ends after the id and the type. The record must be read to its end before it
        // is added, or a half-filled pet 7 would show up in the list.
        b.WriteUINT64(7);
        b.writeU16(1006);
    }));
    EXPECT_EQ(order().size(), 5u);
}

TEST_F(PetsTest, PushesChangeOneRecordOrRemoveSome) {
    connect();
    ASSERT_TRUE(list(10402, 3, {Record{1, 1001, 0, 1, 5, 5, 0, 10}, Record{2, 1008, 0, 1, 5, 5, 0, 10},
                                Record{3, 1006, 0, 1, 5, 5, 0, 10}}));
    EXPECT_EQ(order(), (std::vector<unsigned long long>{3, 2, 1}));
    kite::LogCapture log;
    // Builds an update in the order the handler reads it. Fight power is 99 in each one, and the
    // experience of 1234 goes out only when whole is true, which lets a test cut the message just
    // before its last field.
    auto update = [this](unsigned long long uid, unsigned short quality, unsigned short level, unsigned int attack,
                         unsigned int hp, bool whole) {
        return reply(10405, [=](QX_MsgBuffer& b) {
            b.WriteUINT64(uid);
            b.writeU16(quality);
            b.writeU16(level);
            b.writeU32(attack);
            b.writeU32(hp);
            b.WriteUINT64(99);
            if (whole) b.WriteUINT64(1234);
        });
    };
    // No pet 77 is held: the update is logged and makes no new record, as the order checked
    // further down shows.
    ASSERT_TRUE(update(77, 1, 1, 1, 1, true));
    EXPECT_TRUE(log.has("pet not exist.petID:77u"));

    QX_PetData* fire = pets()->getPetDataByUID(1);
    // One detail is put in by hand so that the update has something to clear. Details fetched
    // before a change of level or quality would describe the old pet.
    QX_DestinyAttribute* detail = QX_DestinyAttribute::create();
    fire->detailAttributes()->addObject(detail);
    // Hit points 0: derived from the template (quality 10, level 11: four times the base).
    ASSERT_TRUE(update(1, 10, 11, 1, 0, true));
    EXPECT_EQ(fire->detailAttributes()->count(), 0u) << "the detail windows ask again";
    EXPECT_EQ(fire->getPetQuallity(), 10);
    EXPECT_EQ(fire->getPetLevel(), 11);
    EXPECT_EQ(fire->getPetAttack(), 480u);
    EXPECT_EQ(fire->getPetHpMax(), 3600u);
    EXPECT_EQ(fire->getPetFightPower(), 99u);
    EXPECT_EQ(fire->getPetExp(), 1234u);
    // Cut before the experience: the fields read are stored, no sort.
    pets()->getPetDataArray()->exchangeObjectAtIndex(0, 2);
    ASSERT_TRUE(update(2, 3, 4, 5, 6, false));
    EXPECT_TRUE(log.has("recvpet_update error."));
    // Fields are stored as they are read, with no going back when the message ends early: quality
    // and fight power are new, while the experience is still the 10 from the list.
    EXPECT_EQ(pets()->getPetDataByUID(2)->getPetQuallity(), 3);
    EXPECT_EQ(pets()->getPetDataByUID(2)->getPetFightPower(), 99u);
    EXPECT_EQ(pets()->getPetDataByUID(2)->getPetExp(), 10u);
    // The swap above turned 3, 2, 1 into 1, 2, 3. A sort would have put pet 3 first again, so the
    // unchanged order shows that none ran.
    EXPECT_EQ(order(), (std::vector<unsigned long long>{1, 2, 3}));

    // Experience only: the level stays.
    ASSERT_TRUE(reply(10421, [](QX_MsgBuffer& b) {
        b.WriteUINT64(1);
        // The total needs more than 32 bits, so a narrower field on the way would show. It is also
        // far past the 2892000 that ends the level table, and still the level stays 11: this push
        // never works out a level from the experience.
        b.WriteUINT64(5000000000000ull);
    }));
    EXPECT_EQ(fire->getPetExp(), 5000000000000ull);
    EXPECT_EQ(fire->getPetLevel(), 11);

    // An id named twice: one removal, one log line.
    log.clear();
    // The count of 3 counts namings, not pets. The first naming of 2 removes the pet, the second
    // finds nothing and logs, and pet 3 is removed after that, so a failed removal doesn't stop
    // the rest.
    ASSERT_TRUE(reply(10430, [](QX_MsgBuffer& b) {
        b.writeU16(3);
        b.WriteUINT64(2);
        b.WriteUINT64(2);
        b.WriteUINT64(3);
    }));
    EXPECT_EQ(order(), (std::vector<unsigned long long>{1}));
    int removals = 0;
    for (const std::string& line : log.texts()) removals += line.find("removePetByUID") != std::string::npos;
    EXPECT_EQ(removals, 1);
    EXPECT_TRUE(log.has("error:removePetByUID UID:2 pet not exist."));
}

// A deletion removes what is held, once per naming (the first record of the id
// each time, as one removal per naming would), keeps the order of the rest and
// logs each naming with no record left.
TEST_F(PetsTest, ADeletionRemovesWhatIsHeldOnceAndLogsTheRest) {
    addTemplate(1001, 3, "a");
    typedef std::vector<unsigned long long> Ids;
    // logs is the number of namings that find no record left. With 4 held twice, deleting {4, 4,
    // 4} uses up both records and logs once.
    struct Case {
        const char* what;
        Ids deletes;
        int logs;
    };
    const Case cases[] = {
        {"each once", {2, 5}, 0},
        {"an id named twice, held once", {3, 3}, 1},
        {"an id held twice, named once: the first goes", {4}, 0},
        {"an id held twice, named three times", {4, 4, 4}, 1},
        {"ids not held", {99, 1, 98, 99}, 3},
        {"everything", {1, 2, 3, 4, 4, 5, 6}, 0},
        {"nothing", {}, 0},
    };
    for (const Case& c : cases) {
        QX_PetMgr::getInstance()->getPetDataArray()->removeAllObjects();
        // The two pets with id 4 are alike in every field set here, so only their addresses tell
        // which one was removed. That is why the checks below compare pointers and not ids.
        for (unsigned long long id : Ids{6, 4, 1, 2, 4, 3, 5}) addPet(id, 1001, 0, static_cast<unsigned short>(id));
        // left is the expected result. It starts as the full list, and for each naming the first
        // record with that id is taken out, by a plain search that shares no code with the
        // manager.
        std::vector<QX_PetData*> left;
        for (unsigned int i = 0; i < 7; ++i) left.push_back(at(i));
        for (unsigned long long id : c.deletes) {
            auto it = std::find_if(left.begin(), left.end(), [id](QX_PetData* p) { return p->getPetID() == id; });
            if (it != left.end()) left.erase(it);
        }
        // The handler is called directly with a buffer built here, so this test needs neither a
        // connection nor the loopback server.
        QX_MsgBuffer b;
        b.writeU16(static_cast<unsigned short>(c.deletes.size()));
        for (unsigned long long id : c.deletes) b.WriteUINT64(id);
        kite::LogCapture log;
        QX_PetMgr::getInstance()->recvpet_del(&b);
        // The count must match before the loop below, which asks the list for as many records as
        // left holds.
        ASSERT_EQ(QX_PetMgr::getInstance()->getPetDataArray()->count(), left.size()) << c.what;
        for (unsigned int i = 0; i < left.size(); ++i) EXPECT_EQ(at(i), left[i]) << c.what << ", record " << i;
        int lines = 0;
        for (const std::string& line : log.texts()) lines += line.find("error:removePetByUID") != std::string::npos;
        EXPECT_EQ(lines, c.logs) << c.what;
    }
    // A cut list removes the ids it holds whole.
    QX_MsgBuffer cut;
    // The last case deleted nothing, so all seven pets are still held. Of the second id only two
    // bytes arrive: pet 6 goes, and the log names the cut id by its position from 0, which is 1.
    cut.writeU16(3);
    cut.WriteUINT64(6);
    cut.writeU16(4);
    kite::LogCapture log;
    QX_PetMgr::getInstance()->recvpet_del(&cut);
    EXPECT_EQ(QX_PetMgr::getInstance()->find(6), nullptr);
    EXPECT_TRUE(log.has("recvpet_del: id 1 is cut"));
}

TEST_F(PetsTest, LookupsAnswerAsASearchOfTheListInOrder) {
    QX_PetData* first = addPet(5, 1001, 0, 1);
    QX_PetData* second = addPet(5, 1001, 0, 9);
    QX_PetData* other = addPet(6, 1008);
    EXPECT_EQ(pets()->getPetDataByUID(5)->getPetLevel(), 1);
    pets()->sortPetDataArray();
    // The sort puts pet 6 first, as type 1008 has the higher star, and then the level 9 pet ahead
    // of the level 1 pet. The same id therefore gives another record than before.
    EXPECT_EQ(pets()->getPetDataByUID(5), second) << "the first of the id after the sort";
    pets()->getPetDataArray()->exchangeObjectAtIndex(1, 2);
    pets()->getPetDataArray()->exchangeObjectAtIndex(0, 1);
    EXPECT_EQ(pets()->getPetDataByUID(5), first) << "an order changed outside the manager";
    first->setPetID(8);
    EXPECT_EQ(pets()->getPetDataByUID(5), second) << "ids changed outside the manager";
    // The list now runs first with id 8, other, second. Once other takes id 5 it stands ahead of
    // second and has to answer for 5, and no record is left for id 6. An index that trusted its
    // old entries would still give second.
    other->setPetID(5);
    EXPECT_EQ(pets()->getPetDataByUID(5), other);
    EXPECT_EQ(pets()->getPetDataByUID(6), nullptr);
    EXPECT_FALSE(pets()->isPetExist(6));
    EXPECT_EQ(pets()->getPetTemplateByUID(6), nullptr);
    EXPECT_EQ(pets()->getPetTemplateStarByUID(6), 0);
    EXPECT_EQ(pets()->getPetTemplateStarByUID(5), 4);
    EXPECT_TRUE(pets()->getPetInPackage(1001));
    EXPECT_FALSE(pets()->getPetInPackage(1002));

    pets()->setPetInHomeLand(5, true);
    // No pet has id 6 any more, so this must pass without effect. The calls above show the answers
    // for an unknown id: a null template and star 0.
    pets()->setPetInHomeLand(6, true);
    EXPECT_TRUE(other->getIsHomelandPet());
    EXPECT_TRUE(pets()->checkPetInHomeLand(5));
    EXPECT_FALSE(pets()->checkPetInHomeLand(6));
    EXPECT_TRUE(pets()->checkInSell(6));
    EXPECT_EQ(pets()->calEatExpByUID(5), 0u);

    kite::ObjectArray* material = pets()->getPetRestoreMaterial(1, 1003, 2);
    ASSERT_EQ(material->count(), 1u);
    auto* reward = static_cast<RewardTempleteValue*>(material->objectAtIndex(0));
    EXPECT_EQ(reward->getType(), 2);
    EXPECT_EQ(reward->getValueID(), 1003);
    EXPECT_EQ(reward->getNumber(), 1u);
}

// Each step changes the list or a record's id, through the manager or around
// it; the lookups after it (each id twice: the first lookup after a change
// searches, the later ones read the index) must answer as a search of the
// list in order would.
TEST_F(PetsTest, LookupsStayThoseOfASearchAfterEveryChangeToTheList) {
    kite::ObjectArray* list = pets()->getPetDataArray();
    // Works out the expected record by walking the list to the first match, then compares find
    // with it. The card check, given a pet id, must use the same record: it is true only if the
    // first one found has type 3.
    auto expect = [&](const char* step) {
        for (int pass = 0; pass < 2; ++pass) {
            for (unsigned long long uid : {1ull, 2ull, 3ull, 4ull, 9ull}) {
                QX_PetData* want = nullptr;
                for (unsigned int i = 0; i < list->count() && want == nullptr; ++i)
                    if (static_cast<QX_PetData*>(list->objectAtIndex(i))->getPetID() == uid)
                        want = static_cast<QX_PetData*>(list->objectAtIndex(i));
                EXPECT_EQ(pets()->find(uid), want) << step << ", id " << uid << ", pass " << pass;
                EXPECT_EQ(NSGameHelper::checkIsExperienceCard(uid), want != nullptr && want->getPetTypeID() == 3)
                    << step << ", id " << uid;
            }
        }
    };
    QX_PetData* one = addPet(1, 1001);
    // Pet 2 has type 3 and the record added next under the same id has type 1001. When the first
    // is removed, the card check for id 2 must turn from true to false along with the lookup.
    addPet(2, 3);
    expect("added through the manager");
    QX_PetData* dup = addPet(2, 1001);
    expect("a second record of id 2");
    ASSERT_TRUE(pets()->removePetByUID(2));
    ASSERT_EQ(pets()->find(2), dup);
    expect("the first of id 2 removed: the second answers");
    // adoptObject takes over the hold that new gave, so no release follows. The record put in with
    // insertObject below gets a hold of its own from the list and is released after it.
    auto* adopted = new QX_PetData();
    adopted->setPetID(4);
    adopted->setPetTypeID(3);
    list->adoptObject(adopted);
    expect("a record adopted by the list directly");
    // An index built earlier still files this record under 1. From here on 1 must find nothing and
    // 9 must find the record.
    one->setPetID(9);
    expect("an indexed record's id changed");
    auto* late = new QX_PetData();
    late->setPetTypeID(3);
    list->insertObject(late, 0);
    late->release();
    // The record was already in the list when it got this id. It stands before dup, so it must now
    // answer for id 2 although the index knew dup under it.
    late->setPetID(2);
    expect("a record put first, its id set before any lookup");
    // This moves late from the first place to the last, so dup becomes the first record of id 2
    // again. Removing dup in the next step hands the id back to late.
    list->exchangeObjectAtIndex(0, list->count() - 1);
    expect("the order changed directly");
    list->removeObject(dup);
    expect("removed directly");
    list->removeAllObjects();
    expect("the list emptied directly");
}

TEST_F(PetsTest, CountsOfATypeAndTheSaleFlags) {
    addPet(1, 1001, 0, 9);
    addPet(2, 1001, 0, 10);
    addPet(3, 1001, 1, 1);
    addPet(4, 1002, 0, 1);
    QX_PetData* inTeam = addPet(5, 1001, 0, 1);
    addPet(6, 1001, 0, 1);
    QX_TeamData::getInstance()->getTeamSlot(2)->pet = inTeam;
    // Pets 1 and 6 count. Pet 2 is level 10, pet 3 has quality 1, pet 4 is another type and pet 5
    // is in a team slot.
    EXPECT_EQ(pets()->getPetNumByType(1001), 2) << "out of the team, level 9 or below, quality 0";

    // Pets 2 and 3 are neighbours. When 2 is removed, 3 moves into its place, and a loop that
    // simply stepped on would pass over it.
    for (unsigned long long uid : {2ull, 3ull, 6ull}) pets()->getPetDataByUID(uid)->setReadyForSold(true);
    pets()->removePetAfterSell();
    EXPECT_EQ(order(), (std::vector<unsigned long long>{1, 4, 5})) << "flagged neighbours all go";
    pets()->getPetDataByUID(4)->setReadyForSold(true);
    pets()->clearPetForSell();
    pets()->removePetAfterSell();
    EXPECT_EQ(order(), (std::vector<unsigned long long>{1, 4, 5}));
    // The slot belongs to a singleton, so the pet is taken out again; otherwise the team would go
    // on pointing at a record of this test.
    QX_TeamData::getInstance()->getTeamSlot(2)->pet = nullptr;
}

TEST_F(PetsTest, DisplayNamesByFormWithTheRankSuffix) {
    addTemplate(500, 3, "N");
    struct Case {
        unsigned short quality;
        const char* name;
        const char* noSpace;
    };
    // Quality 0 to 9 gives form 1, 10 to 19 form 2 and 20 upwards form 3. The suffix is the last
    // digit and is left out when it is 0: 13 gives form 2 and +3, and 65535 gives form 3 and +5.
    const Case cases[] = {{0, "N1", "N1"}, {9, "N1 +9", "N1+9"}, {10, "N2", "N2"}, {13, "N2 +3", "N2+3"},
                          {19, "N2 +9", "N2+9"}, {20, "N3", "N3"}, {65535, "N3 +5", "N3+5"}};
    unsigned long long uid = 1;
    for (const Case& c : cases) {
        addPet(uid, 500, c.quality);
        EXPECT_EQ(pets()->getPetRealName(uid), c.name) << c.quality;
        EXPECT_EQ(pets()->getPetRealNameNoSpace(uid), c.noSpace) << c.quality;
        EXPECT_EQ(pets()->getPetRealName(500, c.quality), c.name) << c.quality;
        ++uid;
    }
    // A name that can't be found comes back as a single space, not as an empty string or null.
    // Code that tests for an empty name would miss it.
    addPet(100, 4242);
    EXPECT_EQ(pets()->getPetRealName(100), " ") << "no template";
    EXPECT_EQ(pets()->getPetRealName(101), " ") << "no pet";
    EXPECT_EQ(pets()->getPetRealNameNoSpace(101), " ");
    EXPECT_EQ(pets()->getPetRealName(4242, 13), " ");
    // Without a form the first one is meant. These names never carry a rank suffix, as no quality
    // is passed in.
    EXPECT_EQ(pets()->getPetRealNameWithType(500), "N1");
    EXPECT_EQ(pets()->getPetRealNameWithType(500, 2), "N2");
    EXPECT_EQ(pets()->getPetRealNameWithType(500, 0), " ") << "form 0 has no name";
    EXPECT_EQ(pets()->getPetRealNameWithType(4242, 1), " ");

    // A long name is given whole.
    const std::string long_name(300, 'x');
    // The empty name gives the forms "1", "2" and "3", of which the second is then replaced by 300
    // characters. Quality 12 picks that form and adds +2.
    QX_PetTemplate* t = addTemplate(501, 1, "");
    t->setPetName2(long_name.c_str());
    addPet(200, 501, 12);
    EXPECT_EQ(pets()->getPetRealName(200), long_name + " +2");
    EXPECT_EQ(pets()->getPetRealName(501, 12), long_name + " +2");
}

TEST_F(PetsTest, AReplyQueuedAsTheManagerGoesReachesNobody) {
    connect();
    ASSERT_TRUE(list(10402, 1, {Record{1, 1001, 0, 1, 1, 1, 0, 0}}));
    ASSERT_TRUE(queue(LoopbackGameServer::message(10402, [](QX_MsgBuffer& b) {
        b.writeU16(1);
        Record{2, 1001, 0, 1, 1, 1, 0, 0}.write(b);
    })));
    QX_PetMgr::destroyInstance();
    EXPECT_EQ(socket_->queuedResponseCount(), 0u) << "dropped with the registration";
    // Several frames run so that a message still waiting would be delivered. Neither pet 1 from
    // the old manager nor pet 2 from the dropped reply may appear afterwards.
    runFrames(5);
    EXPECT_TRUE(order().empty()) << "the next manager starts without pets";
}

TEST_F(PetsTest, AShownPetOutlivesTheManagerThatMadeIt) {
    QX_PetTemplate* tmpl = pets()->getPetTemplateByID(1001);
    ASSERT_NE(tmpl, nullptr);
    EXPECT_EQ(QX_PetMgr::createInstance(nullptr, 1, 1), nullptr);
    // createInstance takes quality before level, while calPetAttack and calPetHP take level before
    // quality: 13 is the quality and 11 the level in both. The RefPtr keeps the pet alive, as it
    // is in no list.
    kite::RefPtr<QX_PetData> shown(QX_PetMgr::createInstance(tmpl, 13, 11));
    EXPECT_EQ(shown->getPetID(), 0u);
    EXPECT_EQ(shown->getPetTypeID(), 1001);
    EXPECT_EQ(shown->getPetAttack(), QX_PetMgr::calPetAttack(120, 11, 13));
    EXPECT_EQ(shown->getPetHpMax(), QX_PetMgr::calPetHP(900, 11, 13));
    EXPECT_EQ(shown->getPetFightPower(), shown->getPetAttack());
    EXPECT_EQ(shown->getPetExp(), 0u);
    // The loading scene rebuilds the manager while a window still shows the pet.
    QX_PetMgr::destroyInstance();
    // Draining the pool lets go of objects that only a pending release kept alive. Without it the
    // template could seem to survive the manager just because the pool hadn't been emptied yet.
    kite::AutoreleasePool::drain();
    pets();
    ASSERT_NE(shown->petTemplate(), nullptr);
    EXPECT_STREQ(shown->petTemplate()->getPetName(2), "炎角兽");
    EXPECT_EQ(shown->getTemplateStar(), 3);
}

TEST_F(PetsTest, TheSampleRunsPetListFitsTheSampleTables) {
    // The 7 skips the leading "config/" of the table's name, so each entry of kTables has to start
    // with it. The files must be in place before connect, since the manager reads its tables when
    // it is built.
    for (const char* table : kTables)
        dirs_->writeResource(table, pettest::readFile(std::string(QX_SOURCE_ROOT "/config/") + (table + 7)));
    GameScenario common;
    std::string error;
    ASSERT_TRUE(common.load(std::string(QX_SOURCE_ROOT) + "/tools/game_server/scenarios/common.txt", error)) << error;
    ASSERT_EQ(common.onRequest[10401].size(), 1u);
    connect();
    // Capturing starts after connect, so messages from reading the tables don't count against the
    // reply.
    kite::LogCapture log;
    ASSERT_TRUE(push(GameScenario::frameOf(common.onRequest[10401].front(), 0)));
    EXPECT_FALSE(log.hasFragment("error")) << "every record whole";
    EXPECT_FALSE(log.hasFragment("not exist"));
    ASSERT_EQ(order().size(), 3u);
    int derived = 0;
    for (unsigned int i = 0; i < 3; ++i) {
        QX_PetData* pet = at(i);
        ASSERT_NE(pet->petTemplate(), nullptr) << pet->getPetTypeID();
        EXPECT_NE(pet->getPetHpMax(), 0u);
        // Each pet whose attack equals the template formula adds one. The check below asks for at
        // least one, since an attack sent by the server may happen to match the formula too.
        derived += pet->getPetAttack() == QX_PetMgr::calPetAttack(pet->petTemplate()->getPetAttack(),
                                                                  pet->getPetLevel(), pet->getPetQuallity());
    }
    EXPECT_GE(derived, 1) << "one record sends hit points 0";
    EXPECT_TRUE(NSGameHelper::checkIsExperienceCard(at(2)->getPetTypeID())) << "the experience card comes last";
}
