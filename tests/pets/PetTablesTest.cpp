// The pet tables: the card table's cursor order and children, the rank costs,
// levels and breakthrough recipes, skills and destinies with their attribute
// names, and the card looks by star.
#include "PetsFixture.h"
#include "QX_Aescypt.h"
#include "QX_CardProperty.h"
#include "QX_CardPropertyMgr.h"
#include "QX_DestinyAttribute.h"
#include "QX_DestinyData.h"
#include "QX_DestinyMgr.h"
#include "QX_PetQualityCostSpecialTemplete.h"
#include "QX_PetQualityCostSpecialTempleteValue.h"
#include "QX_PetQualityCostTemplete.h"
#include "QX_SkillData.h"
#include "QX_SkillMgr.h"
#include "kite/base/Log.h"
#include "kite/layout/LayoutModel.h"
#include "kite/layout/LayoutRegistry.h"
#include "kite/scene/Node.h"
#include "kite/services/FileSystem.h"

namespace {

// Writes each attribute as type:name and keeps the list's order, so one comparison covers the
// order, the types and the names.
std::vector<std::string> names(kite::ObjectArray* attributes) {
    std::vector<std::string> out;
    for (unsigned int i = 0; i < attributes->count(); ++i) {
        auto* a = static_cast<QX_DestinyAttribute*>(attributes->objectAtIndex(i));
        out.push_back(std::to_string(a->getType()) + ":" + a->getName());
    }
    return out;
}

}  // namespace

TEST_F(PetsTest, CardTableTakesTheOrderUnderOneCursorAndReadsTheChildren) {
    // The capture has to exist before pets() is first called: the tables are read while the
    // manager is built, and the message about the empty row is logged then.
    kite::LogCapture log;
    QX_PetMgr* mgr = pets();
    EXPECT_TRUE(log.has("Error:empty general in templete."));

    QX_PetTemplate* a = mgr->getPetTemplateByID(1001);  // every field, and the first of its id
    ASSERT_NE(a, nullptr);
    EXPECT_STREQ(a->getPetName(), "炎苗兽");
    EXPECT_STREQ(a->getPetName(2), "炎角兽");
    // There is no form 7, yet a name comes back. A number that is too high still gets a form,
    // whereas 0 gets null, as checked further down.
    EXPECT_STREQ(a->getPetName(7), "炎翼兽");
    EXPECT_STREQ(a->getPetCard(3), "card_1001_3.png");
    EXPECT_STREQ(a->getPetDescription(), "火系");
    EXPECT_EQ(a->getPetStar(), 3);
    EXPECT_EQ(a->getPetKingdom(), 1);
    EXPECT_EQ(a->getPetCost(), 5);
    EXPECT_EQ(a->getRankGodID(), 1);
    EXPECT_EQ(a->getRankSaintID(), 2);
    EXPECT_EQ(a->getSkillIDByIndex(0), 11);

    // Attributes are taken in a fixed order, and the cursor moves on only when the name under it
    // is the one wanted. Here petname is wanted first but petname2 stands there, so petname is
    // given up and petname2 taken; when the cursor reaches petname, its turn is over.
    QX_PetTemplate* b = mgr->getPetTemplateByID(1002);  // petname after petname2: only name2
    ASSERT_NE(b, nullptr);
    EXPECT_STREQ(b->getPetName(1), "");
    EXPECT_STREQ(b->getPetName(2), "只有二阶");

    // The unknown name is never the one wanted, so the cursor stays on it and no later attribute
    // is reached. Child elements don't depend on that cursor.
    QX_PetTemplate* c = mgr->getPetTemplateByID(1005);  // an unknown name first: the type id only
    ASSERT_NE(c, nullptr);
    EXPECT_STREQ(c->getPetName(), "");
    EXPECT_EQ(c->getPetStar(), 0);
    EXPECT_EQ(c->getSkillIDByIndex(2), 33) << "the children are still read";

    // Numbers keep the low bits of a value saturated at 64 bits.
    QX_PetTemplate* d = mgr->getPetTemplateByID(1006);
    ASSERT_NE(d, nullptr);
    // Star and kingdom keep eight bits: 300 less 256 is 44, and 257 less 256 is 1.
    EXPECT_EQ(d->getPetStar(), 44);  // 300
    EXPECT_EQ(d->getPetKingdom(), 1);  // 257
    // Attack keeps 32 bits: 5000000000 less 4294967296 is 705032704. The hit points saturate
    // first, and the low 32 bits of the saturated value are all ones. The two rank ids keep 16
    // bits, so 65537 becomes 1 and -1 becomes 65535.
    EXPECT_EQ(d->getPetAttack(), 705032704u);  // 5 000 000 000
    EXPECT_EQ(d->getPetHpMax(), 0xFFFFFFFFu);  // past 64 bits
    EXPECT_EQ(d->getPetCost(), -5);
    EXPECT_EQ(d->getRankGodID(), 1);  // 65537
    EXPECT_EQ(d->getRankSaintID(), 65535);  // -1

    // Six destinies: five slots; skills by their element's name; pictures that leave the folders stay empty.
    QX_PetTemplate* e = mgr->getPetTemplateByID(1008);
    ASSERT_NE(e, nullptr);
    std::vector<int> destinies, skills;
    // The loop asks one slot beyond each end. Slots 0 to 4 exist and the others answer 0, so a 0
    // can mean an empty slot, like slot 2 here, or no slot at all.
    for (int slot = -1; slot <= 5; ++slot) destinies.push_back(e->getDestinyByIndex(slot));
    EXPECT_EQ(destinies, (std::vector<int>{0, 1, 2, 0, 4, 5, 0}));
    for (int slot = 0; slot <= 7; ++slot) skills.push_back(e->getSkillIDByIndex(slot));
    EXPECT_EQ(skills, (std::vector<int>{0, 22, 0, 0, 0, 0, 77, 0}));
    // Writing to a slot that doesn't exist must change nothing: skills end at slot 6 and destinies
    // begin at 0.
    e->setSkillIDByIndex(7, 5);
    e->setDestinyByindex(-1, 5);
    EXPECT_EQ(e->getSkillIDByIndex(7), 0);
    EXPECT_EQ(e->getDestinyByIndex(-1), 0);
    EXPECT_STREQ(e->getPetFace(1), "");
    EXPECT_STREQ(e->getPetFace(2), "");
    EXPECT_STREQ(e->getPetFace(3), "face_1008_3.png");
    EXPECT_STREQ(e->getPetCard(2), "");
    // Two dots inside a file name are harmless to the check, which turns away only paths that
    // climb out of the folders. A plain search for ".." would lose this picture.
    EXPECT_STREQ(e->getPetCard(3), "card..3.png");
    EXPECT_TRUE(log.hasFragment("\"../../secret.png\" leaves the resource folders"));
    // Talents in table order, named by the attribute-name walk (an element that writes its name
    // before its type names every type that reaches it).
    EXPECT_EQ(names(e->getTalentList()),
              (std::vector<std::string>{"11:攻击", "12:不看类型", "77:不看类型", "3:攻击加成"}));
    EXPECT_FLOAT_EQ(static_cast<QX_DestinyAttribute*>(e->getTalentList()->objectAtIndex(0))->getValue(), 0.25f);

    // Form 0: no name and no card, the form-1 face; each logged.
    log.clear();
    EXPECT_EQ(a->getPetName(0), nullptr);
    EXPECT_EQ(a->getPetCard(0), nullptr);
    // The three getters differ for form 0: name and card give null, which a caller must be ready
    // for, while the face falls back to that of form 1.
    EXPECT_STREQ(a->getPetFace(0), "face_1001_1.png");
    EXPECT_EQ(log.texts(), (std::vector<std::string>{"QX_PetTemplate::getPetName ERROR",
                                                     "QX_PetTemplate::getPetCard ERROR",
                                                     "QX_PetTemplate::getPetFace ERROR"}));
    EXPECT_EQ(mgr->getPetTemplateByID(4242), nullptr);
    EXPECT_TRUE(log.has("ID:4242 pet not exist."));
}

TEST_F(PetsTest, CostTablesKeepFileOrderAndTheCursorRule) {
    QX_PetMgr* mgr = pets();
    std::vector<std::string> rows;
    for (unsigned int i = 0; i < mgr->qualityCosts()->count(); ++i) {
        auto* r = static_cast<QX_PetQualityCostTemplete*>(mgr->qualityCosts()->objectAtIndex(i));
        // Each row reads star/quality/coin. For the third row the cursor stands on quality while
        // star is wanted, so star stays 0; quality 2 is taken, and then star blocks coin, which
        // gives 0/2/0. In the last row 300 becomes 44 and 70000 becomes 4464, while the coins are
        // kept beyond 32 bits.
        rows.push_back(std::to_string(r->getStar()) + "/" + std::to_string(r->getQuality()) + "/" +
                       std::to_string(r->getCoin()));
    }
    // quality written before star: neither the star nor the coin after it is taken; 300 and 70000
    // keep their low bits.
    EXPECT_EQ(rows, (std::vector<std::string>{"3/0/0", "3/1/1500", "0/2/0", "44/4464/99999999999"}));

    std::vector<std::string> recipes;
    for (unsigned int i = 0; i < mgr->godCosts()->count(); ++i) {
        auto* r = static_cast<QX_PetQualityCostSpecialTemplete*>(mgr->godCosts()->objectAtIndex(i));
        std::string text = std::to_string(r->getCostID()) + ":";
        for (unsigned int k = 0; k < r->values()->count(); ++k) {
            auto* v = static_cast<QX_PetQualityCostSpecialTempleteValue*>(r->values()->objectAtIndex(k));
            // Each material reads item x number. A num written before its typeid is still taken,
            // but the typeid behind it is not, which gives 0x3.
            text += " " + std::to_string(v->getItemTypeID()) + "x" + std::to_string(v->getNum());
        }
        recipes.push_back(text);
    }
    // A typeid without num counts 0; num first: no type id; an id not written first is no id.
    EXPECT_EQ(recipes, (std::vector<std::string>{"1: 30010x5 30011x0 0x3", "0: 30012x1"}));
}

TEST_F(PetsTest, LevelTableAndTheLevelOfATotal) {
    QX_PetMgr* mgr = pets();
    // The fixture's total for a level: 100 for level 1, 300 for level 2 and 2892000 for level 240.
    // The ull keeps the product in 64 bits.
    auto total = [](int level) { return 100ull * level * (level + 1) / 2; };
    EXPECT_EQ(mgr->getExpByLevel(0), 7u) << "a level without value writes entry 0";
    EXPECT_EQ(mgr->getExpByLevel(240), total(240)) << "241 and -1 write nothing";
    kite::LogCapture log;
    // Entries run from 0 to 240. One step outside on either side gives 0 and one log line each,
    // never a read past the table.
    EXPECT_EQ(mgr->getExpByLevel(-1), 0u);
    EXPECT_EQ(mgr->getExpByLevel(241), 0u);
    EXPECT_EQ(log.count(), 2u);
    struct Case {
        unsigned long long exp;
        int level;
    };
    // A total equal to a level's entry already belongs to the next level: 99 is level 1 and 100 is
    // level 2, 165299 is level 57 and 165300 is level 58. The pairs sit on both sides of such
    // borders to catch a comparison that is off by one.
    for (const Case& k : {Case{0, 1}, Case{total(1) - 1, 1}, Case{total(1), 2}, Case{total(57) - 1, 57},
                          Case{total(57), 58}, Case{total(240) - 1, 240}})
        EXPECT_EQ(mgr->calLevelByExp(k.exp), k.level) << k.exp;
    EXPECT_FALSE(log.hasFragment("Invalid exp"));
    // Reaching the entry of level 240 would mean level 241, which doesn't exist. The result is
    // held at 240 and the total is logged, unlike the total one below it, which logs nothing.
    EXPECT_EQ(mgr->calLevelByExp(total(240)), 240);
    EXPECT_EQ(mgr->calLevelByExp(~0ull), 240);
    EXPECT_TRUE(log.has("Invalid exp:" + std::to_string(total(240))));
}

TEST_F(PetsTest, AMissingTableLeavesItsPartEmptyAndTheOthersLoad) {
    // The file has to go before the first pets() call, as that call builds the manager and reads
    // the tables.
    kite::FileSystem::removeFile(dirs_->root() + "config/card_exp.xml");
    kite::LogCapture log;
    QX_PetMgr* mgr = pets();
    EXPECT_TRUE(log.has("init role exp failed."));
    EXPECT_FALSE(log.hasFragment("templete failed"));
    EXPECT_FALSE(log.has("init pet god cost failed."));
    // 240 is a valid level, so this 0 is an entry that was never filled and not the answer to a
    // level out of range.
    EXPECT_EQ(mgr->getExpByLevel(240), 0u);
    EXPECT_NE(mgr->getPetTemplateByID(1001), nullptr);
    EXPECT_EQ(mgr->qualityCosts()->count(), 4u);
    EXPECT_EQ(mgr->godCosts()->count(), 2u);
}

TEST_F(PetsTest, SkillsAndDestiniesAreReadOnceInAnyAttributeOrder) {
    QX_SkillData* fire = QX_SkillMgr::getInstance()->getSkillDataByID(11);
    ASSERT_NE(fire, nullptr);
    EXPECT_STREQ(fire->getSkillName(), "火花") << "the first of an id; name before id is read too";
    EXPECT_STREQ(fire->getSkillIcon(), "skill_11.png");
    EXPECT_STREQ(fire->getSkillDescription(), "单体火系伤害");
    ASSERT_NE(QX_SkillMgr::getInstance()->getSkillDataByID(12), nullptr);
    // A skill without an icon gives an empty string and not null, so the text can be used
    // unchecked once the skill itself is known to exist.
    EXPECT_STREQ(QX_SkillMgr::getInstance()->getSkillDataByID(12)->getSkillIcon(), "");
    kite::LogCapture log;
    EXPECT_EQ(QX_SkillMgr::getInstance()->getSkillDataByID(13), nullptr);
    EXPECT_TRUE(log.has("ID:13 skill not exist."));

    QX_DestinyData* bond = QX_DestinyMgr::getInstance()->getDestinyDataByID(101);
    ASSERT_NE(bond, nullptr);
    EXPECT_STREQ(bond->getDestinyName(), "水火相济");
    EXPECT_EQ(bond->getDestinyType(), 1);
    EXPECT_EQ((std::vector<int>{bond->getDestinyNeed1(), bond->getDestinyNeed2(), bond->getDestinyNeed3(),
                                bond->getDestinyNeed4()}),
              (std::vector<int>{1001, 1004, 6, 7}));
    EXPECT_EQ(names(bond->getDestinyAttributeArray()),
              (std::vector<std::string>{"3:攻击加成", "4:生命加成", "11:攻击"}));
    EXPECT_FLOAT_EQ(static_cast<QX_DestinyAttribute*>(bond->getDestinyAttributeArray()->objectAtIndex(2))->getValue(),
                    -3.5f);
    EXPECT_EQ(QX_DestinyMgr::getInstance()->getDestinyDataByID(102)->getDestinyType(), 2);
    EXPECT_EQ(QX_DestinyMgr::getInstance()->getDestinyDataByID(103), nullptr);
    EXPECT_TRUE(log.has("ID:103 destiny not exist."));

    // Kept for the run: a loading's rebuild of the pet manager reads neither table again.
    kite::FileSystem::removeFile(dirs_->root() + "config/Bond.xml");
    kite::FileSystem::removeFile(dirs_->root() + "config/skill/skill.xml");
    QX_PetMgr::destroyInstance();
    pets();
    // The comparison is by address: the same objects must still be there, so pointers that others
    // took before the rebuild stay good. With both files deleted, a second read would have come
    // back empty.
    EXPECT_EQ(QX_DestinyMgr::getInstance()->getDestinyDataByID(101), bond);
    EXPECT_EQ(QX_SkillMgr::getInstance()->getSkillDataByID(11), fire);
    // After this call fire may no longer be used. The lookup below gives null because the table is
    // read again and its file is gone, which shows that the purge really drops the data.
    QX_SkillMgr::purgeData();
    EXPECT_EQ(QX_SkillMgr::getInstance()->getSkillDataByID(11), nullptr) << "the tests' reset reads again";
}

TEST_F(PetsTest, CardLooksByStarFromTheScrambledTableOnly) {
    QX_CardPropertyMgr* looks = QX_CardPropertyMgr::getInstance();
    QX_CardProperty* one = looks->getCardPropertyByStar(1);
    ASSERT_NE(one, nullptr);
    EXPECT_STREQ(one->getCardFrame(), "card_frame_1.png");
    EXPECT_EQ(one->getHeadFrameColor(), kite::Color3B(10, 20, 30));
    EXPECT_STREQ(one->getHeadFrame(0), "pet_head_1.png");
    EXPECT_STREQ(one->getHeadFrame(1), "item_head_1.png");
    // For the circle, 7 gives the item picture and 0 the pet picture. getHeadFrame is stricter: it
    // knows 0 and 1, and the 2 passed further down is logged and gets the pet frame.
    EXPECT_STREQ(one->getHeadCircleFrame(7), "item_circle_1.png");
    EXPECT_STREQ(one->getHeadCircleFrame(0), "pet_circle_1.png");
    EXPECT_STREQ(one->getPetCircleFrame(), "pet_circle_1.png");
    EXPECT_STREQ(one->getItemCircleFrame(), "item_circle_1.png");
    std::vector<std::string> frames;
    // The values stand on both sides of each change of frame: 9 has the first, 10 and 19 the
    // second, 20 the third. 21 is back at the first frame.
    for (int quality : {9, 10, 19, 20, 21}) frames.push_back(one->getRankFrameByRank(quality));
    EXPECT_EQ(frames, (std::vector<std::string>{"rank_1_1.png", "rank_1_2.png", "rank_1_2.png", "rank_1_3.png",
                                                "rank_1_1.png"}));
    kite::LogCapture log;
    EXPECT_STREQ(one->getHeadFrame(2), "pet_head_1.png");
    EXPECT_TRUE(log.has("ERROR QX_CardProperty::getHeadFrame 2"));

    EXPECT_STREQ(looks->getCardPropertyByStar(2)->getCardFrame(), "card_frame_2.png") << "the first row of a star";
    EXPECT_EQ(looks->getCardPropertyByStar(2)->getHeadFrameColor(), kite::Color3B(0, 0, 0)) << "black when absent";
    EXPECT_EQ(looks->getCardPropertyByStar(300)->getHeadFrameColor(), kite::Color3B(44, 20, 0));
    // A star without a row gives null, not the looks of a neighbouring star, so callers have to
    // check.
    EXPECT_EQ(looks->getCardPropertyByStar(3), nullptr);

    // The shipped name is its own scrambled sibling: plain text under it reads no rows, and the
    // table is read again after each destruction.
    dirs_->writeResource("config/battle_card_color.cb",
                         pettest::readFile(QX_TEST_FIXTURES "/config/config/battle_card_color.xml"));
    // The table is read when the instance is made, so the file just written counts only after
    // this. Pointers such as one belong to the old instance and must not be used from here on.
    QX_CardPropertyMgr::destroyInstance();
    log.clear();
    EXPECT_EQ(QX_CardPropertyMgr::getInstance()->getCardPropertyByStar(1), nullptr);
    EXPECT_TRUE(log.hasFragment("no card looks in config/battle_card_color.cb"));
}

// Scrambles the readable table in memory and compares it byte for byte with the .cb beside it, for
// the shipped folder and the fixtures alike. After a change to battle_card_color.xml the .cb must
// be made anew, or this test fails.
TEST_F(PetsTest, TheShippedCardLooksAreTheirSourceScrambled) {
    for (const std::string& folder : {std::string(QX_SOURCE_ROOT "/config/"), std::string(QX_TEST_FIXTURES "/config/config/")}) {
        std::string plain = pettest::readFile(folder + "battle_card_color.xml");
        // An empty file has to stop here: the next line takes the address of the first byte, and
        // two missing files would compare as equal.
        ASSERT_FALSE(plain.empty()) << folder;
        QX_Aescypt::scrambleBytes(reinterpret_cast<unsigned char*>(&plain[0]), plain.size());
        EXPECT_EQ(plain, pettest::readFile(folder + "battle_card_color.cb")) << folder;
    }
}

TEST_F(PetsTest, TheGlowOfAQualityIsReadFromItsLayoutWithoutOwner) {
    kite::LogCapture log;
    EXPECT_EQ(QX_CardPropertyMgr::creatEffectByRank(9), nullptr);
    EXPECT_EQ(log.count(), 0u) << "no layout is looked for below 10";
    kite::LayoutDocument glow;
    // An empty layout is enough, as only the lookup by name matters. The two names end
    // differently, .ccb.ccbi and .ccbi, and must be spelled just as the code under test asks for
    // them.
    kite::LayoutRegistry::getInstance()->registerLayout("res/eff_monsterheadside_0.ccb.ccbi", glow);
    kite::LayoutRegistry::getInstance()->registerLayout("res/eff_monsterheadside_1.ccbi", glow);
    for (int quality : {10, 19, 20, 65535}) {
        kite::Node* node = QX_CardPropertyMgr::creatEffectByRank(quality);
        ASSERT_NE(node, nullptr) << quality;
        // The node carries the quality as its tag, uncut even for 65535.
        EXPECT_EQ(node->tag(), quality);
    }
    kite::LayoutRegistry::getInstance()->unregisterLayout("res/eff_monsterheadside_1.ccbi");
    // With the second layout gone, 19 still gets its glow and 20 gets null. This shows that 10 to
    // 19 use the first layout and 20 upwards the second, and that a missing layout gives null
    // instead of falling back to the other.
    EXPECT_NE(QX_CardPropertyMgr::creatEffectByRank(19), nullptr);
    EXPECT_EQ(QX_CardPropertyMgr::creatEffectByRank(20), nullptr);
    // The registry is shared, so the test takes its own entries out again.
    kite::LayoutRegistry::getInstance()->unregisterLayout("res/eff_monsterheadside_0.ccb.ccbi");
}
