// The team comparison view in declared-layout mode: its strip rule, the
// packing of the slots it is given, item names and destiny colours against
// the shown team, the bonus labels, its own copies (the caller's records
// gone, it still pages), the start index kept to the members, a head's tap
// and the close button through the touch dispatch.
#include <string>

#include "PetsFixture.h"
#include "QX_DestinyMgr.h"
#include "QX_ItemData.h"
#include "QX_ItemMgr.h"
#include "QX_ItemTemplate.h"
#include "QX_LayerEqCompare.h"
#include "QX_NodePetAid.h"
#include "QX_PetTemplate.h"
#include "TeamDataStruct.h"
#include "kite/layout/LayoutReader.h"
#include "kite/render/TtfLabel.h"
#include "kite/scene/Scene.h"
#include "kite/testing/UiTestDriver.h"
#include "kite/ui/MenuItem.h"

// The fixture builds another player's team from loose records, so nothing here is entered in the
// pet manager. Only the item template goes into a manager, because items refer to it by id 5001.
// Views are made through view(), which also puts them on the scene.
class EqCompareTest : public PetsTest {
protected:
    void SetUp() override {
        PetsTest::SetUp();
        // The mode is a static switch on the reader, so it has to be on before a test creates its
        // first view. TearDown turns it off again, as it would otherwise stay on for tests that
        // run later in the same process.
        kite::LayoutReader::setDeclaredLayoutMode(true);
        QX_ItemTemplate* t = new QX_ItemTemplate(5001, 1);
        t->setItemStar(4);
        t->setItemName("剑");
        QX_ItemMgr::getInstance()->addItemTemplate(t);
        t->release();
    }
    void TearDown() override {
        kite::LayoutReader::setDeclaredLayoutMode(false);
        PetsTest::TearDown();
    }
    // Another player's pet (not in the pet manager) of a type.
    static kite::RefPtr<QX_PetData> pet(unsigned long long uid, unsigned short type) {
        // The smart pointer takes its own reference and release() then drops the one that came
        // with new, leaving the smart pointer as the holder. Without the release the record would
        // never be freed; item() follows the same pattern.
        kite::RefPtr<QX_PetData> p(new QX_PetData());
        p->release();
        p->setPetID(uid);
        p->setPetTypeID(type);
        // The level repeats the uid, so a level label tells which member is on show: "3" means the
        // pet with uid 3.
        p->setPetLevel(static_cast<unsigned short>(uid));
        p->setPetTemplate(QX_PetMgr::getInstance()->getPetTemplateByID(type));
        return p;
    }
    // The rank decides how the name is written: rank 10 gives "[完美] 剑" and rank 9 gives just "剑".
    // The position given here should equal the index in the slot's items array where the test
    // stores the item.
    static kite::RefPtr<QX_ItemData> item(unsigned long long uid, unsigned short tid, int position, unsigned char rank) {
        kite::RefPtr<QX_ItemData> i(new QX_ItemData(uid, tid, static_cast<unsigned char>(position)));
        i->release();
        i->setItemRank(rank);
        return i;
    }
    // Returns null, with nothing added to the scene, when create refuses the slots, so callers
    // check the result first. Otherwise the scene holds the view, and the raw pointer is good
    // while the view stays its child.
    QX_LayerEqCompare* view(TeamDataStruct* slots[6], int start = 0, unsigned short atk = 0, unsigned short hp = 0) {
        kite::ObjectArray* items = kite::ObjectArray::create();
        QX_LayerEqCompare* v = QX_LayerEqCompare::create(slots, items, start, "对手", atk, hp);
        if (v != nullptr) scene()->addChild(v);
        return v;
    }
};

TEST_F(EqCompareTest, TheStripRule) {
    const float w = 120;
    // Each row gives the number of heads, the current index and the expected offset. With six
    // heads, indexes 0 and 1 leave the strip at 0, while 2, 3 and 5 shift it one cell to the left.
    // Three heads fit in the five visible cells and do not shift at index 2.
    const struct { int n, c; float x; } rows[] = {
        {6, 3, -w}, {6, 2, -w}, {6, 0, 0}, {6, 1, 0}, {3, 2, 0}, {6, 5, -w}, {7, 2, -w}, {3, 0, 0}};
    for (const auto& r : rows) EXPECT_FLOAT_EQ(QX_LayerEqCompare::stripOffset(r.n, r.c, w), r.x) << r.n << "," << r.c;
}

TEST_F(EqCompareTest, SlotsArePackedAndTheStartIndexIsKeptToTheMembers) {
    TeamDataStruct a, empty, b, c;
    a.pet = pet(1, 1001);
    b.pet = pet(2, 1003);
    c.pet = pet(3, 1001);
    // Both kinds of gap occur here: a null pointer and a record without a pet. Slots 0, 3 and 5
    // are left, and they become pages 0, 1 and 2 in that order.
    TeamDataStruct* slots[6] = {&a, nullptr, &empty, &b, nullptr, &c};
    // Start index 9 lies past the three packed members, so the view opens on the last one, index
    // 2.
    QX_LayerEqCompare* v = view(slots, 9);
    ASSERT_NE(v, nullptr);
    ASSERT_EQ(v->getPageCount(), 3);
    EXPECT_EQ(v->getShown(0).pet->getPetID(), 1u);
    EXPECT_EQ(v->getShown(1).pet->getPetID(), 2u);
    EXPECT_EQ(v->getShown(2).pet->getPetID(), 3u);
    EXPECT_NE(v->getShown(0).pet.get(), a.pet.get()) << "a copy of its own";
    EXPECT_EQ(v->getIndex(), 2);
    // Pet 3 has level 3, so the label confirms that the panel was filled for the corrected index
    // and not for the requested 9.
    EXPECT_STREQ(v->getLevelLabel()->string(), "3");
    EXPECT_STREQ(v->getOwnerLabel()->string(), "对手");
    EXPECT_FLOAT_EQ(v->getStrip()->container()->positionX(), 0) << "three heads fit";
    EXPECT_FLOAT_EQ(v->getCellWidth(), v->getStrip()->viewSize().width / 5);

    TeamDataStruct* none[6] = {&empty, nullptr, nullptr, nullptr, nullptr, nullptr};
    // A team with no pet at all gives no view. This calls create directly, so the null items array
    // is tried as well.
    EXPECT_EQ(QX_LayerEqCompare::create(none, nullptr, 0, "x", 0, 0), nullptr);
}

TEST_F(EqCompareTest, ItemNamesDestiniesAndBonuses) {
    QX_PetTemplate* tmpl = pets()->getPetTemplateByID(1003);
    ASSERT_NE(tmpl, nullptr);
    // The destinies are set on the manager's template before the views are built. An id of 0 means
    // there is no destiny at that index, and its label is hidden.
    tmpl->setDestinyByindex(0, 101);  // partner 1001, not in the shown team
    tmpl->setDestinyByindex(1, 102);  // item 5001, not worn
    tmpl->setDestinyByindex(2, 0);
    tmpl->setDestinyByindex(3, 0);
    TeamDataStruct a, b;
    a.pet = pet(1, 1003);
    a.items[1] = item(11, 5001, 1, 10);
    a.items[2] = item(12, 5001, 2, 9);
    // Clearing position 1 again leaves label 0 with the default name "武器". Labels count from 0 and
    // positions from 1, so the items at positions 2 and 3 appear in labels 1 and 2.
    a.items[1] = nullptr;  // 5001 worn at 2 only
    a.items[3] = item(13, 5001, 3, 10);
    b.pet = pet(2, 1003);
    TeamDataStruct* slots[6] = {&a, &b, nullptr, nullptr, nullptr, nullptr};
    // The two bonuses are in hundredths of a percent and are shown with one decimal: 1234 is 12.34
    // and reads "(+12.3%)", 50 reads "(+0.5%)".
    QX_LayerEqCompare* v = view(slots, 0, 1234, 50);
    ASSERT_NE(v, nullptr);
    EXPECT_STREQ(v->getItemName(0)->string(), "武器");
    EXPECT_STREQ(v->getItemName(1)->string(), "剑") << "rank 9: the name alone";
    EXPECT_STREQ(v->getItemName(2)->string(), "[完美] 剑");
    EXPECT_EQ(v->getItemHolder(2)->children().size(), 1u);
    EXPECT_STREQ(v->getAddAtkLabel()->string(), "(+12.3%)");
    EXPECT_STREQ(v->getAddHpLabel()->string(), "(+0.5%)");
    EXPECT_EQ(v->getDestinyName(0)->color(), kite::Color3B(127, 127, 127)) << "a partner destiny not met greys";
    EXPECT_EQ(v->getDestinyName(1)->color(), kite::Color3B(108, 29, 35)) << "5001 is worn here";
    EXPECT_FALSE(v->getDestinyName(2)->isVisible());
    // The second member wears nothing: its item destiny fails and keeps the colour it had.
    v->getDestinyName(1)->setColor(kite::Color3B(1, 2, 3));
    v->moveToIndex(1);
    EXPECT_EQ(v->getDestinyName(1)->color(), kite::Color3B(1, 2, 3));
    EXPECT_STREQ(v->getItemName(1)->string(), "头饰");
    // With a 1001 in the shown team the partner destiny holds.
    TeamDataStruct c;
    c.pet = pet(3, 1001);
    // The record a is used again with a pet of type 1001 beside it, so only the team differs from
    // the first view. The same destiny 101 now turns from grey to dark red.
    TeamDataStruct* withPartner[6] = {&a, &c, nullptr, nullptr, nullptr, nullptr};
    QX_LayerEqCompare* w = view(withPartner);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->getDestinyName(0)->color(), kite::Color3B(108, 29, 35));
    EXPECT_TRUE(w->IsFindInTeam(4242)) << "no template: passes";
    EXPECT_TRUE(w->IsFindInItem(4242, w->getShown(1)));
    // Item 5001 has a template, so here the member's items decide, and the second member wears
    // none. The unknown id 4242 passes without such a check.
    EXPECT_FALSE(w->IsFindInItem(5001, w->getShown(1)));
}

TEST_F(EqCompareTest, TheViewPagesOnItsOwnCopiesAfterTheSourcesAreGone) {
    QX_LayerEqCompare* v = nullptr;
    {
        // The array lives only in this block. When it ends the slots drop their pets and items, so
        // a view that kept the caller's pointers would read freed records in the paging below.
        TeamDataStruct slots[6];
        TeamDataStruct* ptrs[6];
        for (int i = 0; i < 6; ++i) {
            slots[i].pet = pet(static_cast<unsigned long long>(i + 1), 1001);
            // Ranks run from 0 to 5, below the 10 that adds a prefix, so each member's item reads
            // plain "剑".
            slots[i].items[1] = item(100 + i, 5001, 1, static_cast<unsigned char>(i));
            ptrs[i] = &slots[i];
        }
        v = view(ptrs, 3);
        ASSERT_NE(v, nullptr);
    }  // the caller's records are gone
    for (int i = 0; i < 12; ++i) step();  // near the end the strip moves there in 0.1 s
    // Six heads at index 3 give an offset of minus one cell, which leaves cells 1 to 5 in view.
    EXPECT_FLOAT_EQ(v->getStrip()->container()->positionX(), -v->getCellWidth()) << "the last five heads";
    v->moveToIndex(5);
    for (int i = 0; i < 12; ++i) step();
    EXPECT_EQ(v->getIndex(), 5);
    EXPECT_STREQ(v->getItemName(0)->string(), "剑");
    // Pages lie side by side, one view width each, so index 5 rests at minus five widths. Pages
    // carry their index as tag, and the page left behind, 3, is hidden.
    EXPECT_FLOAT_EQ(v->getPager()->container()->positionX(), -5 * v->getPager()->viewSize().width);
    EXPECT_TRUE(v->getPager()->container()->childByTag(5)->isVisible());
    EXPECT_FALSE(v->getPager()->container()->childByTag(3)->isVisible());
    v->moveToIndex(0);
    for (int i = 0; i < 12; ++i) step();
    EXPECT_FLOAT_EQ(v->getStrip()->container()->positionX(), 0) << "the first five heads";
}

TEST_F(EqCompareTest, AHeadTapPagesAndTheCloseButtonLeaves) {
    TeamDataStruct slots[3];
    TeamDataStruct* ptrs[6] = {&slots[0], &slots[1], &slots[2], nullptr, nullptr, nullptr};
    for (int i = 0; i < 3; ++i) slots[i].pet = pet(static_cast<unsigned long long>(i + 1), 1001);
    // The close button takes the view off the scene, which may hold the last other reference. This
    // one keeps the view alive so that its parent can still be read at the end.
    kite::RefPtr<QX_LayerEqCompare> hold(view(ptrs));
    QX_LayerEqCompare* v = hold.get();
    ASSERT_NE(v, nullptr);
    kite::Node* cell = v->getStrip()->container()->childByTag(2);
    ASSERT_NE(cell, nullptr);
    auto* head = dynamic_cast<QX_NodePetAid*>(cell->childByTag(QX_LayerEqCompare::kHeadTag));
    ASSERT_NE(head, nullptr);
    EXPECT_EQ(head->getType(), 11);
    // The handler is taken by its place in the declaration, so the head's tap must stay declared
    // first. The same holds for the view's close handler below.
    const kite::LayoutDeclaration::Handler& tap = QX_NodePetAid::declaration().handlers().at(0);
    auto* item = dynamic_cast<kite::MenuItem*>(kite::UiTestDriver::widgetFor(head, head, tap, true));
    ASSERT_NE(item, nullptr);
    kite::UiTestDriver::pressMenuItem(item);
    // The step lets the press take effect before the index is read. The tapped cell has tag 2, so
    // the view pages to index 2, whose pet has level 3.
    step();
    EXPECT_EQ(v->getIndex(), 2);
    EXPECT_STREQ(v->getLevelLabel()->string(), "3");

    const kite::LayoutDeclaration::Handler& close = QX_LayerEqCompare::declaration().handlers().at(0);
    auto* button = dynamic_cast<kite::MenuItem*>(kite::UiTestDriver::widgetFor(v, v, close, true));
    ASSERT_NE(button, nullptr);
    kite::UiTestDriver::pressMenuItem(button);
    step();
    EXPECT_EQ(v->parent(), nullptr);
}
