// The pet list, its rows and the growth windows, in declared-layout mode over
// the fixture tables: the material order, the list's filters, the stand-up
// request and its result, the rank-up targets and costs, and the level-up
// bar on a table without steps. Requests are read back as the loopback
// server got them.
#include <cstdio>
#include <string>
#include <vector>

#include "NSGameHelper.h"
#include "PetsFixture.h"
#include "QX_GuardInterface.h"
#include "QX_ItemData.h"
#include "QX_ItemMgr.h"
#include "QX_ItemTemplate.h"
#include "QX_LayerMonsterSelect.h"
#include "QX_LayerPetEnhance.h"
#include "QX_LayerPetUpdate.h"
#include "QX_Message.h"
#include "QX_MessageBox4.h"
#include "QX_NodeItemsSelect.h"
#include "QX_NodeMonsterSelect.h"
#include "QX_NodePetList.h"
#include "QX_NodePetUnit.h"
#include "QX_NodeSelect.h"
#include "QX_NodeUpdatePetList.h"
#include "QX_PetMaterialSort.h"
#include "QX_TeamData.h"
#include "TeamDataStruct.h"
#include "kite/layout/LayoutReader.h"
#include "kite/render/Sprite.h"
#include "kite/render/TtfLabel.h"
#include "kite/scene/Scene.h"
#include "kite/ui/ControlButton.h"
#include "kite/ui/TableViewCell.h"

namespace {

// The callback target of the pet picker.
struct PickTarget : kite::Object {
    // A list rather than a single id, so that a handler called twice would show up in the
    // comparison.
    std::vector<unsigned long long> picked;
    void pick(unsigned long long id) { picked.push_back(id); }
};

// Takes at most n bytes; shorter input is printed whole. Each byte becomes two upper-case digits,
// and b has room for these and the closing zero that snprintf writes.
std::string hex(const pettest::Bytes& bytes, size_t n) {
    std::string out;
    char b[4];
    for (size_t i = 0; i < bytes.size() && i < n; ++i) {
        std::snprintf(b, sizeof(b), "%02X", bytes[i]);
        out += b;
    }
    return out;
}

}  // namespace

// Declared-layout mode is switched by a static call and so outlives the fixture object. It goes on
// after the base has set up its scene and tables and off before the base takes them down, so that
// later tests do not inherit it.
class PetWindowsTest : public PetsTest {
protected:
    void SetUp() override {
        PetsTest::SetUp();
        kite::LayoutReader::setDeclaredLayoutMode(true);
    }
    void TearDown() override {
        kite::LayoutReader::setDeclaredLayoutMode(false);
        PetsTest::TearDown();
    }
    // The release gives up the reference that came from new, so from then on the manager's
    // reference keeps the pet alive. The returned pointer is borrowed: callers may set fields
    // through it, but must not release it.
    QX_PetData* own(unsigned long long uid, unsigned short type, unsigned short quality = 0, unsigned short level = 1) {
        QX_PetData* p = new QX_PetData();
        p->setPetID(uid);
        p->setPetTypeID(type);
        p->setPetQuallity(quality);
        p->setPetLevel(level);
        pets()->addPetData(p);
        p->release();
        return p;
    }
    // "-" stands for no toast, or for a toast without a label, so neither can be mistaken for a
    // toast with an empty text.
    std::string toastText() const {
        auto* t = dynamic_cast<QX_MessageBox4*>(scene()->childByTag(QX_Message::kToastTag));
        return t != nullptr && t->getTextLabel() != nullptr ? t->getTextLabel()->string() : "-";
    }
    // The cast is unchecked, so the list must hold nothing but QX_PetData. A pick list that also
    // holds items, as in the multi-choice test, must not be passed here.
    std::vector<unsigned long long> ids(kite::ObjectArray* list) const {
        std::vector<unsigned long long> out;
        for (kite::Object* o : list->items()) out.push_back(static_cast<QX_PetData*>(o)->getPetID());
        return out;
    }
};

// All keys sort upwards. In the second case (quality 0, level 2) comes before (0, 5), and (2, 1)
// is last although its level is lowest. In the third no pet has type 1001: the two of quality 0
// and level 1 are split by type id, 1003 before 1008, and quality 1 ends the list.
TEST_F(PetWindowsTest, MaterialOrderPutsTheSameTypeFirstThenQualityLevelAndTypeId) {
    struct Case {
        const char* what;
        std::vector<std::vector<unsigned short>> pets;  // type, quality, level
        unsigned short typeId;
        std::vector<unsigned long long> order;         // 1-based positions in the input
    } cases[] = {
        {"same type first, in the order met", {{1003, 0, 1}, {1001, 0, 1}, {1001, 0, 1}}, 1001, {2, 3, 1}},
        {"quality, then level", {{1001, 2, 1}, {1001, 0, 5}, {1001, 0, 2}}, 1001, {3, 2, 1}},
        {"others by quality, level, then type id", {{1008, 0, 1}, {1003, 0, 1}, {1003, 1, 1}}, 1001, {2, 1, 3}},
        {"one candidate keeps the order", {{1003, 3, 1}}, 1001, {1}},
    };
    for (const Case& c : cases) {
        kite::RefPtr<kite::ObjectArray> list(kite::ObjectArray::create());
        for (size_t i = 0; i < c.pets.size(); ++i) {
            kite::RefPtr<QX_PetData> p = kite::RefPtr<QX_PetData>::adopt(new QX_PetData());
            // The id is the position in the input counted from 1, so the sorted ids can be
            // compared directly with the expected order.
            p->setPetID(i + 1);
            p->setPetTypeID(c.pets[i][0]);
            p->setPetQuallity(c.pets[i][1]);
            p->setPetLevel(c.pets[i][2]);
            list->addObject(p.get());
        }
        sortPetMaterials(list.get(), c.typeId);
        EXPECT_EQ(ids(list.get()), c.order) << c.what;
    }
}

// Each pet stands for one reason to be left out. Types 1 and 2 drop the experience card 5; type 8
// drops 5 and the formation's pet 2 but keeps the homeland pet 4. Type 4 is the strictest: the
// other type 1003, the formation, the homeland, the card and the pet being ranked up all go, which
// leaves pet 1. An unknown type such as 42 filters nothing.
TEST_F(PetWindowsTest, ListFiltersByLayerType) {
    connect();
    own(1, 1001);                     // star 3
    own(2, 1001);                     // star 3, in the formation
    own(3, 1003);                     // star 4
    own(4, 1001)->setIsHomelandPet(true);
    own(5, 2);                        // an experience card
    own(6, 1001);                     // the pet being ranked up
    // The formation is filled before any list is created, since the filters for types 4 and 8
    // depend on it.
    QX_TeamData::getInstance()->getTeamSlot(0)->pet = pets()->getPetDataByUID(2);
    struct Case {
        int layerType;
        std::vector<unsigned long long> kept;
    } cases[] = {
        {0, {1, 2, 3, 4, 5, 6}}, {1, {1, 2, 3, 4, 6}}, {2, {1, 2, 3, 4, 6}}, {3, {1, 2, 3, 4, 5, 6}},
        {4, {1}},                {8, {1, 3, 4, 6}},    {42, {1, 2, 3, 4, 5, 6}},
    };
    for (const Case& c : cases) {
        // Type 4 needs two more values than the others: the type id that a material must have, and
        // the id of the pet being ranked up, which may not be its own material.
        QX_NodePetList* list = c.layerType == 4 ? QX_NodePetList::create(4, static_cast<unsigned short>(1001), 6ULL)
                                                : QX_NodePetList::create(c.layerType);
        ASSERT_NE(list, nullptr) << c.layerType;
        std::vector<unsigned long long> kept = ids(list->getPetArray());
        // Sorted because this test is about which pets are kept; the order in which the list shows
        // them is left open.
        std::sort(kept.begin(), kept.end());
        EXPECT_EQ(kept, c.kept) << "layer type " << c.layerType;
        EXPECT_EQ(list->getRowCount(), c.kept.size());
    }
    QX_NodePetList* guards = QX_NodePetList::create(8);
    EXPECT_EQ(std::string(guards->getTitle(1)->string()), "选择守护精灵");
    // With 1 as the third argument the count label is checked too: it gives the six pets owned.
    QX_NodePetList* room = QX_NodePetList::create(0, 0, 1);
    EXPECT_EQ(std::string(room->getCountLabel()->string()), "数量6");
}

TEST_F(PetWindowsTest, StandUpSendsTheSlotAndClosesOnSuccessOnly) {
    connect();
    own(0x0102030405060708ULL, 1001);
    QX_NodePetList* list = QX_NodePetList::create(1, 2, 0);
    ASSERT_NE(list, nullptr);
    scene()->addChild(list);
    // connect() has already sent the pet list request, so new frames are counted from here and not
    // from zero.
    const size_t before = server_->frames().size();
    list->sendpet_standup(0x0102030405060708ULL);
    ASSERT_TRUE(server_->waitForFrames(before + 1));
    // The bytes are 000E for the frame's length of 14, then 28A7 for message 10407, 03 for the
    // slot and the eight bytes of the pet id, high byte first. The slot byte is one above the 2
    // given to create.
    EXPECT_EQ(hex(server_->frames().back().bytes, 32), "000E0028A7030102030405060708");
    EXPECT_NE(scene()->childByTag(QX_Message::kPopupTag), nullptr) << "the waiting indicator";

    // The first byte of the reply is the result. 4 is a refusal, and 1 in the next reply is the
    // success that closes the list.
    ASSERT_TRUE(reply(10408, [](QX_MsgBuffer& b) { b.writeU8(4); }));
    EXPECT_EQ(list->parent(), scene()) << "a refusal leaves the list open";
    // Success takes the list out of the scene and may free it, so it is watched through a weak
    // reference. The check below accepts both a list that is gone and one that has merely lost its
    // parent.
    kite::WeakRef<QX_NodePetList> weak(list);
    ASSERT_TRUE(reply(10408, [](QX_MsgBuffer& b) {
        b.writeU8(1);
        b.writeU8(3);
        b.WriteUINT64(0x0102030405060708ULL);
    }));
    EXPECT_TRUE(weak.get() == nullptr || weak.get()->parent() == nullptr) << "success pops the list";

    // The indicator of the first request has to be cleared here. If it stayed, the popup check for
    // the second list would pass without that list raising anything.
    QX_Message::sharedQX_Message()->removeALLMessage();
    QX_NodePetList* other = QX_NodePetList::create(7, 0, 2);
    scene()->addChild(other);
    const size_t sent = server_->frames().size();
    other->sendpet_standup(0x0102030405060708ULL);
    // A frame that must not be sent cannot be waited for, so a few frames are run to give a wrong
    // one the chance to go out before the count is compared.
    runFrames(3);
    EXPECT_EQ(server_->frames().size(), sent) << "a Type 2 list sends nothing";
    EXPECT_NE(scene()->childByTag(QX_Message::kPopupTag), nullptr) << "but raises the indicator";
    EXPECT_EQ(other->parent(), scene());
}

// The rows follow q + m + 1 with stops at 9, 19 and 20. 12 + 3 + 1 gives 16, while 8 + 5 + 1 = 14
// is held at 9 and 18 + 4 + 1 = 23 at 19. A pet at 20 stays there.
TEST_F(PetWindowsTest, RankUpTargetsStopBeforeEachBreakthrough) {
    struct Case {
        int q, m, t;
    } cases[] = {{8, 5, 9}, {12, 3, 16}, {0, 0, 1}, {18, 4, 19}, {20, 3, 20}};
    for (const Case& c : cases) EXPECT_EQ(QX_LayerPetEnhance::targetQuality(c.q, c.m), c.t) << c.q << " + " << c.m;
}

TEST_F(PetWindowsTest, RankUpCostUsesTheCumulativeColumnWithItsFallbacks) {
    // Star 3's totals by quality; star 6 at the ends of the 64-bit range.
    dirs_->writeResource("config/card_rank.xml",
                         "<root><rank star=\"3\" quality=\"0\" coin=\"0\"/><rank star=\"3\" quality=\"1\" coin=\"1500\"/>"
                         "<rank star=\"3\" quality=\"2\" coin=\"1600\"/>"
                         "<rank star=\"6\" quality=\"0\" coin=\"-9223372036854775807\"/>"
                         "<rank star=\"6\" quality=\"1\" coin=\"9223372036854775807\"/>"
                         "<rank star=\"6\" quality=\"2\" coin=\"-9223372036854775807\"/></root>");
    // The table has to be written before this: the next use of the manager builds a new one, which
    // reads the rows above instead of the fixture's.
    QX_PetMgr::destroyInstance();
    struct Case {
        const char* what;
        // The pet's present quality and the target quality; each picks a row of the main star's
        // totals.
        int q, t;
        bool withMaterial;
        unsigned char materialStar;
        // The material's quality, looked up under materialStar and not under the main star.
        int m;
        unsigned char mainStar;
        long long cost;
    } cases[] = {
        {"the target's total less the pet's and the material's", 0, 2, true, 3, 1, 3, 100},
        {"1600 - 1500 - 1500 is clamped to 0", 1, 2, true, 3, 1, 3, 0},
        {"no row of the material: the target's total", 0, 1, true, 4, 0, 3, 1500},
        {"no row of the target either: 0", 0, 5, true, 3, 0, 3, 0},
        {"without a material", 0, 1, false, 0, 0, 3, 1500},
        {"without a material both rows are needed", 7, 1, false, 0, 0, 3, 0},
        {"past the largest coins: held there", 0, 1, false, 0, 0, 6, 9223372036854775807LL},
        {"past the largest coins with a material", 0, 1, true, 6, 2, 6, 9223372036854775807LL},
        {"below the smallest: 0", 1, 2, true, 6, 1, 6, 0},
    };
    // In the first case 1600 - 0 - 1500 leaves 100. For star 6, going from quality 0 to 1
    // subtracts a negative total, and the true result is about twice the largest 64-bit value, so
    // plain subtraction would overflow; the expected cost is held at the limit. From 1 to 2 the
    // same happens downwards and the cost is 0.
    for (const Case& c : cases)
        EXPECT_EQ(QX_LayerPetEnhance::coinCost(c.mainStar, c.q, c.t, c.withMaterial, c.materialStar, c.m), c.cost) << c.what;
}

// Quality 9 is the last step before a breakthrough. There the window swaps the commit button for
// the breakthrough node and proposes nothing, which a cost id of 0 stands for. Pet 2 at quality 0
// gets the ordinary window, with pet 1 proposed although its quality is higher.
TEST_F(PetWindowsTest, RankUpShowsTheBreakthroughNodesAndProposesNoMaterialThere) {
    connect();
    own(1, 1001, 9);
    own(2, 1001, 0);
    QX_LayerPetEnhance* at9 = QX_LayerPetEnhance::create(PetEnhanceEntr_Growth, 1);
    ASSERT_NE(at9, nullptr);
    EXPECT_TRUE(at9->node("m_pNodeGod")->isVisible());
    EXPECT_FALSE(at9->getCommitButton()->isVisible());
    EXPECT_EQ(at9->getCostID(), 0u);
    QX_LayerPetEnhance* low = QX_LayerPetEnhance::create(PetEnhanceEntr_Growth, 2);
    EXPECT_EQ(low->getCostID(), 1u) << "below 9 the other same-star card is proposed";
    EXPECT_TRUE(low->getCommitButton()->isVisible());
}

TEST_F(PetWindowsTest, LevelUpBarReadsZeroOnAnEmptyStep) {
    connect();
    EXPECT_EQ(QX_LayerPetUpdate::percentOf(150, 2), 25.0f) << "(150 - 100) / (300 - 100)";
    // With no row for the level the step has no width; the result must be 0 and not a division by
    // zero.
    EXPECT_EQ(QX_LayerPetUpdate::percentOf(50, 300), 0.0f) << "a level past the table: an empty step";
    // No pet has the id 0, so create returns null instead of a window without a pet.
    EXPECT_EQ(QX_LayerPetUpdate::create(0), nullptr);
}

// Pet 5 has no normal button but can be sold. The change button is missing for a pet in the
// formation, for the guard and for a pet of the guard's type. Type 3 lets the guard be chosen,
// types 4 and 8 do not, and type 8 also refuses pet 4 for sharing its type. An unknown type shows
// no group.
TEST_F(PetWindowsTest, RowButtonGroupsFollowTheUnitTypeAndTheCommonRules) {
    own(1, 1001);  // a plain pet
    own(2, 1001);  // in the formation
    own(3, 1006);  // a guard
    own(4, 1006);  // of the guard's type
    own(5, 2);     // an experience card
    own(9, 1008);  // in formation slot 0, which the guard at position 1 guards
    QX_TeamData::getInstance()->getTeamSlot(0)->pet = pets()->getPetDataByUID(9);
    QX_GuardInterface::setGuardPet(3, true);
    // One bit for each group, so that a single comparison catches a missing group as well as one
    // shown in excess.
    enum { N = 1, C = 2, S = 4, M = 8, O = 16 };  // normal, change, sale, multi-choice, one choice
    struct Case {
        unsigned long long pet;
        int unitType;
        int shown;
    } cases[] = {
        {1, 0, N}, {5, 0, 0},  {1, 1, C}, {1, 7, C}, {2, 1, 0}, {2, 7, 0}, {4, 1, 0}, {3, 7, 0},
        {1, 2, O}, {1, 3, O},  {3, 3, O}, {1, 4, O}, {3, 4, 0}, {1, 8, O}, {3, 8, 0}, {4, 8, 0},
        {1, 5, M}, {1, 6, S},  {5, 6, S}, {1, 42, 0},
    };
    for (const Case& c : cases) {
        // Pet 2 counts as in the formation through this flag alone; the team's slot 0 holds pet 9.
        QX_NodePetUnit* row = QX_NodePetUnit::create(c.pet, c.pet == 2);
        ASSERT_NE(row, nullptr);
        row->setUnitType(c.unitType);
        const int shown = (row->group(0)->isVisible() ? N : 0) | (row->group(1)->isVisible() ? C : 0) |
                          (row->group(6)->isVisible() ? S : 0) | (row->group(5)->isVisible() ? M : 0) |
                          (row->group(2)->isVisible() ? O : 0);
        EXPECT_EQ(shown, c.shown) << "pet " << c.pet << ", unit type " << c.unitType;
        EXPECT_EQ(row->getGuardNode()->isVisible(), c.pet == 3) << "pet " << c.pet;
    }
    QX_NodePetUnit* guard = QX_NodePetUnit::create(3, false);
    guard->setUnitType(0);
    // The label names the pet being guarded, here pet 9 in slot 0, and not the guard itself.
    EXPECT_EQ(std::string(guard->getGuardLabel()->string()), "八号的守护精灵");
}

TEST_F(PetWindowsTest, MultiChoiceRowTogglesThePetInThePickersListEightAtMost) {
    own(1, 1001);
    own(2, 1001);
    kite::RefPtr<kite::ObjectArray> chosen(kite::ObjectArray::create());
    // Seven items, 100 to 106, leave room for exactly one more choice. They also show that items
    // and pets count towards the same limit of eight.
    for (unsigned long long uid = 100; uid < 107; ++uid) {
        kite::RefPtr<QX_ItemData> item = kite::RefPtr<QX_ItemData>::adopt(new QX_ItemData(uid, 23001, 0));
        chosen->addObject(item.get());
    }
    QX_NodeUpdatePetList* picker = QX_NodeUpdatePetList::create(chosen.get(), 1);
    ASSERT_NE(picker, nullptr);
    scene()->addChild(picker);
    QX_NodePetUnit* first = QX_NodePetUnit::create(1, false);
    QX_NodePetUnit* second = QX_NodePetUnit::create(2, false);
    for (QX_NodePetUnit* row : {first, second}) {
        row->setUnitType(5);
        // The rows are put under the picker before they are clicked; nothing else here links them
        // to the chosen list.
        picker->addChild(row);
    }
    first->onChooseClick(nullptr);
    ASSERT_EQ(chosen->count(), 8u);
    EXPECT_EQ(chosen->lastObject(), pets()->getPetDataByUID(1));
    EXPECT_TRUE(first->getChoiceMark()->isVisible());
    second->onChooseClick(nullptr);
    EXPECT_EQ(toastText(), "只能选择8个材料");
    EXPECT_EQ(chosen->count(), 8u);
    EXPECT_FALSE(second->getChoiceMark()->isVisible()) << "a refused choice leaves the mark";
    first->onChooseClick(nullptr);
    EXPECT_EQ(chosen->count(), 7u);
    EXPECT_FALSE(chosen->containsObject(pets()->getPetDataByUID(1)));
    EXPECT_FALSE(first->getChoiceMark()->isVisible());
    // With seven entries left, the pet refused before is now taken, so the refusal left nothing
    // behind in its row.
    second->onChooseClick(nullptr);
    EXPECT_TRUE(chosen->containsObject(pets()->getPetDataByUID(2)));
    EXPECT_TRUE(second->getChoiceMark()->isVisible());
}

// All three pets are of type 1001. From quality 0 to 10 the name changes with the form, and the
// rank shown is what lies above 10: 13 reads "+3", while 10 and 0 get no suffix.
TEST_F(PetWindowsTest, SelectRowsNameFormsAndRanksAndThePickerMarksTheFormation) {
    own(1, 1001, 10);
    own(2, 1001, 13);
    own(3, 1001, 0);
    QX_TeamData::getInstance()->getTeamSlot(0)->pet = pets()->getPetDataByUID(2);
    struct Case {
        unsigned long long pet;
        const char* name;
    } cases[] = {{1, "炎角兽"}, {2, "炎角兽+3"}, {3, "炎苗兽"}};
    for (const Case& c : cases) {
        QX_NodeMonsterSelect* row = QX_NodeMonsterSelect::create(c.pet, QX_NodeSelect::kPetRow, false);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(std::string(row->getNameLabel()->string()), c.name) << c.pet;
    }
    // 3 is no kind of row: create gives null and the size is 0 x 0.
    EXPECT_EQ(QX_NodeSelect::create(3, 1, false), nullptr);
    EXPECT_EQ(QX_NodeSelect::getUintSize(3).width, 0);
    EXPECT_EQ(QX_NodeSelect::getUintSize(3).height, 0);

    // An item row reads "+rank", "+0" too, and shows its stars in place.
    QX_ItemTemplate* tmpl = new QX_ItemTemplate(801, 1);
    tmpl->setItemStar(3);
    tmpl->setItemName("短剑");
    QX_ItemMgr::getInstance()->addItemTemplate(tmpl);
    tmpl->release();
    QX_ItemData* item = new QX_ItemData(901, 801, 0);
    QX_ItemMgr::getInstance()->addItemData(item, true);
    item->release();
    QX_NodeItemsSelect* itemRow = QX_NodeItemsSelect::create(901, QX_NodeSelect::kItemRow);
    ASSERT_NE(itemRow, nullptr);
    EXPECT_EQ(std::string(itemRow->getNameLabel()->string()), "短剑+0");
    // The stars are set 20 apart by hand, so that any shift made by onResetWnd would show in the
    // positions checked below.
    for (int i = 0; i < QX_NodeSelect::kStars; ++i) itemRow->getStar(i)->setPosition(20.0f * static_cast<float>(i), 0);
    itemRow->onResetWnd();
    for (int i = 0; i < QX_NodeSelect::kStars; ++i) {
        EXPECT_EQ(itemRow->getStar(i)->isVisible(), i < 3) << i;
        EXPECT_EQ(itemRow->getStar(i)->positionX(), 20.0f * static_cast<float>(i)) << "star " << i << " stays in place";
    }

    // The pet picker: a pet in the formation reads "已上阵"; a choice calls back, then the picker closes.
    QX_ResWindow* below = QX_ResWindow::create();
    scene()->addChild(below);
    QX_LayerMonsterSelect* picker = QX_LayerMonsterSelect::create(0);
    ASSERT_NE(picker, nullptr);
    below->pushWindow(picker, false);
    kite::RefPtr<PickTarget> target = kite::RefPtr<PickTarget>::adopt(new PickTarget());
    // The cast turns a PickTarget member pointer into the picker's handler type. This holds only
    // as long as the object passed with it really is a PickTarget.
    picker->setSelectCallBack(target.get(), static_cast<QX_LayerMonsterSelect::PetHandler>(&PickTarget::pick));
    std::vector<QX_NodeMonsterSelect*> rows;
    for (unsigned int i = 0; i < picker->getPetArray()->count(); ++i) {
        kite::TableViewCell* cell = kite::TableViewCell::create();
        picker->addChild(cell);
        // The cells are filled by calling the picker directly, one for each pet, so every row is
        // reached without depending on which ones a table would show.
        picker->reloadCellData(cell, i);
        rows.push_back(dynamic_cast<QX_NodeMonsterSelect*>(cell->childByTag(QX_NodePetList::kRowTag)));
        ASSERT_NE(rows.back(), nullptr) << i;
        const bool inTeam = rows.back()->getSelectUID() == 2;
        EXPECT_EQ(std::string(rows.back()->getMenuTextLabel()->string()), inTeam ? "已上阵" : "") << i;
    }
    kite::WeakRef<QX_LayerMonsterSelect> weak(picker);
    rows.front()->onButton1Clicked(nullptr, 0);
    // The row's id is read before more frames run, because closing the picker may free its rows.
    EXPECT_EQ(target->picked, (std::vector<unsigned long long>{rows.front()->getSelectUID()}));
    runFrames(2);
    EXPECT_TRUE(weak.get() == nullptr || weak.get()->parent() == nullptr) << "the picker closes";
}
