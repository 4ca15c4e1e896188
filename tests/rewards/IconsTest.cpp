// The item and pet icons: what each way of filling them shows, the listener
// held weakly, the pet icon's detail page, and icons that keep ids only.
#include <cstdio>
#include <string>

#include "QX_ItemMgr.h"
#include "QX_LayerPetDetail.h"
#include "QX_NodeItem.h"
#include "QX_NodeItemDelegate.h"
#include "QX_NodePet.h"
#include "QX_PetData.h"
#include "QX_PetTemplate.h"
#include "RewardsFixture.h"
#include "kite/render/Sprite.h"
#include "kite/render/TtfLabel.h"
#include "kite/testing/UiTestDriver.h"
#include "kite/ui/Menu.h"

using qxtest::RewardTables;

namespace {

// A missing node counts as hidden, so a false result alone does not prove that the node exists.
bool shown(kite::Node* n) { return n != nullptr && n->isVisible(); }
// The marker for a missing label differs from the empty string, so a test that expects "" also
// proves that the label is there.
std::string text(kite::TtfLabel* l) { return l ? l->string() : "<none>"; }

// It is reference counted so that a test can end its life with release() and watch what the icon's
// weak link does. The icon hands itself over as the argument, whatever sender its own handler was
// given.
class Listener : public kite::Object, public QX_NodeItemDelegate {
public:
    void onClicked(QX_NodeItem* icon) override { clicked = icon; }
    QX_NodeItem* clicked = nullptr;
};

}  // namespace

class IconsTest : public RewardsTest {};

TEST_F(IconsTest, ItemRecordShowsLevelAndCountByKind) {
    RewardTables::item(40010, 10, 2, "药水");
    struct Case {
        unsigned short tid;
        unsigned short level;
        unsigned int count;
        bool level_shown;
        const char* level_text;
        bool count_shown;
    } cases[] = {
        {10001, 1, 1, true, "LV.1", false},  // equipment (type 2) at level 1
        {40010, 1, 4, false, "", true},      // a stackable kind at level 1: count only
        {40010, 3, 4, true, "LV.3", true},   // both
        {40010, 0, 0, false, "", true},      // a record with count 0 still shows "数量:0"
    };
    // Each case takes a fresh id from 901 on, because three of them share template 40010 and would
    // otherwise meet under one id.
    unsigned long long uid = 900;
    for (const Case& c : cases) {
        QX_ItemData* item = RewardTables::ownedItem(++uid, c.tid, c.level, c.count);
        QX_NodeItem* icon = QX_NodeItem::create(item, false);
        ASSERT_NE(icon, nullptr);
        SCOPED_TRACE(std::to_string(c.tid) + " level " + std::to_string(c.level));
        EXPECT_EQ(shown(icon->getLevelLabel()), c.level_shown);
        // The text is compared only where the label is shown; what a hidden label holds is left
        // open.
        if (c.level_shown) {
            EXPECT_EQ(text(icon->getLevelLabel()), c.level_text);
        }
        EXPECT_EQ(shown(icon->getNumNode()), c.count_shown);
        if (c.count_shown) {
            EXPECT_EQ(text(icon->getNumLabel()), "数量:" + std::to_string(c.count));
        }
    }
}

// Filling by id differs from filling by record in one point: a count of 0 hides the count here,
// while the record form shows it as "数量:0".
TEST_F(IconsTest, OwnedItemByIdHidesCountZeroAndShowsTheEmptyFrameWithoutAnItem) {
    RewardTables::item(40010, 10, 2, "药水");
    RewardTables::ownedItem(5, 40010, 1, 0);
    // The cast chooses the overload: unsigned long long means an owned item's id, unsigned short a
    // template id. A plain int converts equally well to both and would not compile.
    QX_NodeItem* zero = QX_NodeItem::create(static_cast<unsigned long long>(5), false);
    ASSERT_NE(zero, nullptr);
    EXPECT_FALSE(shown(zero->getNumNode()));
    RewardTables::ownedItem(6, 40010, 1, 7);
    QX_NodeItem* seven = QX_NodeItem::create(static_cast<unsigned long long>(6), false);
    EXPECT_TRUE(shown(seven->getNumNode()));
    EXPECT_EQ(text(seven->getNumLabel()), "数量:7");
    // Neither id 0 nor an id that nobody owns is a failure: the caller still gets an icon, with
    // count and level hidden.
    for (unsigned long long id : {0ull, 4242ull}) {
        QX_NodeItem* empty = QX_NodeItem::create(id, true);
        ASSERT_NE(empty, nullptr);
        EXPECT_FALSE(shown(empty->getNumNode()));
        EXPECT_FALSE(shown(empty->getLevelLabel()));
    }
}

TEST_F(IconsTest, ByTemplateFillsNameAndFragmentAndSetNumAppendsEachCall) {
    QX_NodeItem* fragment = QX_NodeItem::create(static_cast<unsigned short>(20001), true);
    ASSERT_NE(fragment, nullptr);
    EXPECT_TRUE(shown(fragment->getDebrisMark()));
    EXPECT_FALSE(shown(fragment->getLevelLabel()));
    EXPECT_EQ(text(fragment->getNameLabel()), "碎片");
    RewardTables::item(40011, 10, 1, "A");
    QX_NodeItem* a = QX_NodeItem::create(static_cast<unsigned short>(40011), false);
    EXPECT_FALSE(shown(a->getDebrisMark()));
    // The count label is replaced by each call, but the name grows: "A" becomes "A*3" and then
    // "A*3*3". Whoever reuses an icon must therefore not call setNum twice on the same filling.
    a->setNum(3);
    a->setNum(3);
    EXPECT_EQ(text(a->getNameLabel()), "A*3*3");
    EXPECT_EQ(text(a->getNumLabel()), "数量:3");
    EXPECT_TRUE(shown(a->getNameLabel()));

    // No template: all hidden, no picture, the id kept.
    QX_NodeItem* unknown = QX_NodeItem::create(static_cast<unsigned short>(777), false);
    ASSERT_NE(unknown, nullptr);
    EXPECT_EQ(unknown->getItemType(), 777u);
    EXPECT_FALSE(shown(unknown->getNameLabel()));
    EXPECT_FALSE(shown(unknown->getLevelLabel()));
    EXPECT_FALSE(shown(unknown->getNumNode()));
    EXPECT_FALSE(shown(unknown->getDebrisMark()));
    EXPECT_FALSE(shown(unknown->getSelectMark()));
    // The picture and frame sprites exist even without a template; they just have no frame to
    // display, so callers may use them without a null check.
    ASSERT_NE(unknown->getIcon(), nullptr);
    ASSERT_NE(unknown->getFrame(), nullptr);
    EXPECT_EQ(unknown->getIcon()->displayFrame(), nullptr);
    EXPECT_EQ(unknown->getFrame()->displayFrame(), nullptr);
}

TEST_F(IconsTest, ListenerIsCalledWhileAliveAndNotAfterItHasGone) {
    QX_NodeItem* icon = QX_NodeItem::create(static_cast<unsigned short>(30007), false);
    kite::RefPtr<QX_NodeItem> keep(icon);
    // The new object starts with one reference, owned by this test. As the icon takes none, the
    // release() below destroys the listener; an icon that retained it would keep it alive and
    // still report a delegate.
    Listener* listener = new Listener();
    icon->setDelegate(listener);
    icon->onClicked(nullptr);
    EXPECT_EQ(listener->clicked, icon);
    listener->release();  // the listener goes
    EXPECT_EQ(icon->getDelegate(), nullptr);
    icon->onClicked(nullptr);  // nothing to call (ASan: no use after free)
}

TEST_F(IconsTest, TheClickItemLiesInTheIconsMenuSoItsSwitchesReachIt) {
    // Cards and cells switch the click off and let a window's buttons under the icon take the touch.
    QX_NodeItem* icon = QX_NodeItem::create(static_cast<unsigned short>(30007), false);
    ASSERT_NE(icon, nullptr);
    // The tap travels through the scene's touch handling, so the icon has to be in the scene
    // first. The other tests call the handler directly and need no scene for it.
    scene()->addChild(icon);
    kite::Menu* menu = icon->getMenu();
    ASSERT_NE(menu, nullptr);
    ASSERT_EQ(menu->children().size(), 1u);
    kite::Node* item = menu->children()[0];
    EXPECT_FALSE(menu->swallowsTouches());
    // adopt() takes over the reference that new already gave; a plain RefPtr would add a second
    // one and the listener would leak.
    kite::RefPtr<Listener> listener = kite::RefPtr<Listener>::adopt(new Listener());
    icon->setDelegate(listener.get());
    tap(kite::UiTestDriver::worldCentre(item));
    EXPECT_EQ(listener->clicked, icon);
    // Cleared so that the second tap is judged by itself and not by what the first one left
    // behind.
    listener->clicked = nullptr;
    icon->setOnClickEnable(false);
    tap(kite::UiTestDriver::worldCentre(item));
    EXPECT_EQ(listener->clicked, nullptr);
    icon->removeFromParent();
}

TEST_F(IconsTest, ItemIconKeepsIdsNotTheRecord) {
    // A later bag reply frees the record: the icon only holds its id.
    kite::RefPtr<QX_NodeItem> icon(QX_NodeItem::create(RewardTables::ownedItem(31, 10001, 5, 1), false));
    EXPECT_EQ(icon->getItemId(), 31u);
    // Frees every record, item 31 included. The tables are then filled anew, so the calls that
    // follow can rest only on the ids the icon kept.
    QX_ItemMgr::destroyInstance();  // the record goes with the manager
    RewardTables::standard();
    icon->setNum(2);  // still usable
    EXPECT_EQ(icon->getItemType(), 10001u);
}

TEST_F(IconsTest, PetIconByTemplateLevelTextAndDetailAtZ4) {
    // The arguments after the template id are level and rank. Level 0 gives an empty label, not
    // "LV.0".
    QX_NodePet* zero = QX_NodePet::create(1001, 0, 0, false);
    ASSERT_NE(zero, nullptr);
    EXPECT_EQ(text(zero->getLevelLabel()), "");
    QX_NodePet* icon = QX_NodePet::create(1001, 7, 12, true);
    EXPECT_EQ(text(icon->getLevelLabel()), "LV.7");
    // The form follows from the tens of the rank: 12 / 10 + 1 = 2. The remaining 2 would be the
    // "+2" that the reward popups print, which the icon leaves out.
    EXPECT_EQ(text(icon->getNameLabel()), "龙2");  // form 2 of rank 12, no suffix
    icon->onIconClick(nullptr);
    QX_LayerPetDetail* page = newest<QX_LayerPetDetail>();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->zOrder(), 4);
    ASSERT_NE(page->getPetData(), nullptr);
    EXPECT_EQ(page->getPetData()->getPetQuallity(), 12);
    EXPECT_EQ(page->getPetData()->getPetLevel(), 7);
    // The page gets pet data made up from the icon's template, level and rank. It belongs to no
    // owned pet, hence the id 0.
    EXPECT_EQ(page->getPetData()->getPetID(), 0u);
    EXPECT_EQ(page->getMode(), 1);
    page->removeFromParent(true);
}

TEST_F(IconsTest, PetIconNegativeRankAndUnknownTemplate) {
    QX_NodePet* negative = QX_NodePet::create(1001, 3, -5, false);
    ASSERT_NE(negative, nullptr);
    // A negative rank is raised to 0 and not carried into the form, so -5 names form 1.
    EXPECT_EQ(negative->getRank(), 0);
    EXPECT_EQ(text(negative->getNameLabel()), "龙1");
    QX_NodePet* unknown = QX_NodePet::create(4444, 3, 0, false);
    ASSERT_NE(unknown, nullptr);
    unknown->onIconClick(nullptr);
    EXPECT_EQ(newest<QX_LayerPetDetail>(), nullptr);
}

TEST_F(IconsTest, PetIconByIdNeedsPetAndTemplateAndNeverOpensTheDetail) {
    // Pet icons by id are stricter than item icons: without the pet, or without its template,
    // there is no icon at all, so callers must check for null.
    EXPECT_EQ(QX_NodePet::create(static_cast<unsigned long long>(404), false), nullptr);
    RewardTables::ownedPet(405, 9999, 3, 0);  // a pet without template
    EXPECT_EQ(QX_NodePet::create(static_cast<unsigned long long>(405), false), nullptr);
    RewardTables::ownedPet(406, 1002, 33, 11);
    QX_NodePet* icon = QX_NodePet::create(static_cast<unsigned long long>(406), false);
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->getData(), 406u);
    EXPECT_EQ(text(icon->getLevelLabel()), "LV.33");
    // Rank 11 is form 2 by the same rule: 11 / 10 + 1.
    EXPECT_EQ(text(icon->getNameLabel()), "虎2");
    icon->onIconClick(nullptr);
    EXPECT_EQ(newest<QX_LayerPetDetail>(), nullptr);
    QX_NodePet* byTemplate = QX_NodePet::create(1001, 1, 0, false);
    // Passing true leaves the menu disabled. The direct call below goes past the menu, and still
    // no page opens.
    byTemplate->setMenuTouch(true);
    EXPECT_FALSE(byTemplate->getMenu()->isEnabled());
    byTemplate->onIconClick(nullptr);
    EXPECT_EQ(newest<QX_LayerPetDetail>(), nullptr);
}

TEST_F(IconsTest, CardTableReaderKeepsTheFieldsInOrderAndTheFirstOfAnId) {
    // Dropping the manager discards the templates loaded by the fixture, so what is found later
    // can only come from the file written below.
    QX_PetMgr::destroyInstance();
    EXPECT_FALSE(QX_PetMgr::getInstance()->initTemplete());  // no table under this root
    FILE* f = std::fopen(QX_TEST_FIXTURES "/config/config/card.xml", "rb");
    ASSERT_NE(f, nullptr);
    std::string table;
    char buf[4096];
    // fread may return less than a full buffer, so just the n bytes read are appended; 0 ends the
    // loop. Binary mode keeps the bytes unchanged on their way into this test's resource folder.
    for (size_t n; (n = std::fread(buf, 1, sizeof buf, f)) > 0;) table.append(buf, n);
    std::fclose(f);
    dirs_->writeResource("config/card.xml", table);
    QX_PetMgr* mgr = QX_PetMgr::getInstance();
    // The same manager that failed to load above succeeds now, so a failed attempt does not block
    // a later one.
    ASSERT_TRUE(mgr->initTemplete());
    QX_PetTemplate* a = mgr->getPetTemplateByID(1001);
    ASSERT_NE(a, nullptr);
    EXPECT_STREQ(a->getPetNameByShape(2), "炎角兽");
    EXPECT_STREQ(a->getPetFaceByShape(3), "face_1001_3.png");
    EXPECT_EQ(a->getPetStar(), 3);
    EXPECT_EQ(a->getPetAttack(), 120u);
    EXPECT_EQ(a->getPetHpMax(), 900u);
    QX_PetTemplate* b = mgr->getPetTemplateByID(1002);  // petname after petname2: ignored, and so is the rest
    ASSERT_NE(b, nullptr);
    EXPECT_STREQ(b->getPetName(), "");
    EXPECT_STREQ(b->getPetNameByShape(2), "只有二阶");
    // Fields that were not reached keep their defaults: 0 for the star, an empty string for the
    // name. The template itself is still registered with what was read before the stop.
    EXPECT_EQ(b->getPetStar(), 0);
    QX_PetTemplate* c = mgr->getPetTemplateByID(1003);  // an unknown name ends the reading
    ASSERT_NE(c, nullptr);
    EXPECT_STREQ(c->getPetName(), "雷兽");
    EXPECT_EQ(c->getPetStar(), 0);
    // The table feeds the views.
    EXPECT_EQ(text(QX_NodePet::create(1001, 1, 10, false)->getNameLabel()), "炎角兽");
}
