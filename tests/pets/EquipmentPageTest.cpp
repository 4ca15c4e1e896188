// The formation window's equipment page in declared-layout mode, over the
// loopback game server: the strip of heads, add and locked cells by trainer
// level, a team without pets, the pager's settling (the rule alone and a
// finger through the touch dispatch), the main panel (stars, destinies,
// items), the equip-all request and its three results, and the buttons'
// windows and arguments pressed through the touch dispatch.
#include <cstdio>
#include <string>

#include "PetsFixture.h"
#include "QX_DestinyMgr.h"
#include "QX_ItemData.h"
#include "QX_ItemMgr.h"
#include "QX_ItemTemplate.h"
#include "QX_LayerDressedEquip.h"
#include "QX_LayerGuard.h"
#include "QX_LayerListEquipChange.h"
#include "QX_LayerPetCommand.h"
#include "QX_LayerPetEquipment.h"
#include "QX_LayerPetTeam.h"
#include "QX_Message.h"
#include "QX_MessageBox4.h"
#include "QX_NodePetAid.h"
#include "QX_PetTemplate.h"
#include "QX_RoleData.h"
#include "QX_TeamData.h"
#include "TeamDataStruct.h"
#include "kite/layout/LayoutReader.h"
#include "kite/render/CharMapLabel.h"
#include "kite/render/TtfLabel.h"
#include "kite/scene/Scene.h"
#include "kite/testing/TouchDriver.h"
#include "kite/testing/UiTestDriver.h"
#include "kite/ui/ControlButton.h"
#include "kite/ui/MenuItem.h"

namespace {

using pettest::hex;

// A place far outside the screen, where the strip of heads cannot take a touch meant for a button.
const kite::Point kAside(-3000, -3000);

}  // namespace

// The fixture owns a real team: its pets sit in the pet manager and in the slots of the team data,
// and worn items in the item manager. The page is built from that shared state, so a test sets the
// level, the team and the items first and creates the page afterwards.
class EquipmentPageTest : public PetsTest {
protected:
    void SetUp() override {
        PetsTest::SetUp();
        kite::LayoutReader::setDeclaredLayoutMode(true);
        // Tests that count or read server frames need this connection, so it is made before any
        // page exists.
        connect();
    }
    void TearDown() override {
        kite::LayoutReader::setDeclaredLayoutMode(false);
        PetsTest::TearDown();
    }
    // Pets 1..n (type 1001, star 3), pet i in slot slots[i - 1].
    void team(std::initializer_list<int> slots) {
        // Uids follow the order of the list and not the slot number: team({0, 2}) puts pet 1 in
        // slot 0 and pet 2 in slot 2. That lets tests tell a member's index from its slot.
        unsigned long long uid = 1;
        for (int slot : slots) {
            QX_PetData* p = new QX_PetData();
            p->setPetID(uid);
            p->setPetTypeID(1001);
            // Levels are 10 plus the uid, so pet 2 shows "12". This is the pet's level; the
            // trainer level that unlocks slots comes from setLevel.
            p->setPetLevel(static_cast<unsigned short>(10 + uid));
            p->setPetTemplate(pets()->getPetTemplateByID(1001));
            pets()->addPetData(p);
            // The reference from new is dropped as soon as the manager has the pet. The pointer
            // stays good for the next line only because the pet is held there, so the add must
            // come first.
            p->release();
            QX_TeamData::getInstance()->getTeamSlot(slot)->pet = p;
            ++uid;
        }
    }
    // An owned item of a new template, worn at a position of a slot.
    static QX_ItemData* wear(int slot, int position, unsigned long long uid, unsigned short tid, unsigned char rank = 0) {
        // Every call registers a template of its own, so the tests give each worn item a different
        // template id.
        QX_ItemTemplate* t = new QX_ItemTemplate(tid, 1);
        t->setItemStar(4);
        t->setItemName("剑");
        QX_ItemMgr::getInstance()->addItemTemplate(t);
        t->release();
        QX_ItemData* item = new QX_ItemData(uid, tid, static_cast<unsigned char>(position));
        item->setItemRank(rank);
        QX_ItemMgr::getInstance()->addItemData(item, true);
        item->release();
        // The position serves twice, as the item's own field and as the index in the slot's array.
        // Index 0 is not used by these tests; the page shows positions 1 to 6.
        QX_TeamData::getInstance()->getTeamSlot(slot)->items[position] = item;
        return item;
    }
    // The page on the scene, its strip and pager away from the buttons.
    QX_LayerPetEquipment* page(unsigned long long uid = 1) {
        // The uid picks the member the page opens on, and 0 stands for no pet. A null result goes
        // back to the test unchanged, with nothing added to the scene.
        QX_LayerPetEquipment* p = QX_LayerPetEquipment::create(uid);
        if (p == nullptr) return nullptr;
        scene()->addChild(p);
        if (p->getHeadLayer() != nullptr && p->getHeadLayer()->parent() != nullptr)
            p->getHeadLayer()->parent()->setPosition(kAside);
        // The pager is moved and not put aside, because the settling test drags a finger across
        // it. That test works out the pager's centre after this move.
        if (p->getPager() != nullptr) p->getPager()->parent()->setPosition(kite::Point(0, 400));
        return p;
    }
    // A strip cell carries its index as tag and the head sits inside it under kHeadTag. The result
    // is null when the cell is missing or holds no such head.
    static QX_NodePetAid* head(QX_LayerPetEquipment* p, int at) {
        kite::Node* cell = p->getHeadLayer()->childByTag(at);
        return cell != nullptr ? dynamic_cast<QX_NodePetAid*>(cell->childByTag(QX_LayerPetEquipment::kHeadTag)) : nullptr;
    }
    // Presses the widget of a declared handler through the touch dispatch.
    void press(QX_ResWindow* w, const char* name) {
        // Handlers are found by their declared name, so a renamed handler ends in the FAIL below
        // and does not pass unnoticed.
        for (const kite::LayoutDeclaration::Handler& h : QX_LayerPetEquipment::declaration().handlers()) {
            if (h.name != name) continue;
            kite::Node* widget = kite::UiTestDriver::widgetFor(w, w, h, true);
            // A fatal assertion in a helper leaves only the helper. The test goes on, so its own
            // checks after press() still run.
            ASSERT_NE(widget, nullptr) << name;
            if (auto* item = dynamic_cast<kite::MenuItem*>(widget)) kite::UiTestDriver::pressMenuItem(item);
            if (auto* button = dynamic_cast<kite::ControlButton*>(widget)) kite::UiTestDriver::pressButton(button);
            step();
            return;
        }
        FAIL() << "no handler " << name;
    }
    // Null when no toast is up, which the tests use to show that nothing was said.
    QX_MessageBox4* toast() const { return dynamic_cast<QX_MessageBox4*>(scene()->childByTag(QX_Message::kToastTag)); }
    template <class T>
    T* shown() const {
        // Looks at the scene's direct children and gives the first of the wanted type. A page
        // inside a container window is not found this way and has to be fetched with
        // getSubLayer().
        for (kite::Node* child : scene()->children())
            if (auto* w = dynamic_cast<T*>(child)) return w;
        return nullptr;
    }
};

TEST_F(EquipmentPageTest, TheStripShowsHeadsAddCellsAndLockedLevels) {
    setLevel(15);
    team({0, 1, 2, 3});
    QX_LayerPetEquipment* p = page();
    ASSERT_NE(p, nullptr);
    // At level 15 two of the six slots are locked, the next one opening at 20. The four pets fill
    // the open slots, so the strip holds 4 heads and 2 locked cells.
    EXPECT_EQ(p->getLockedCount(), 2);
    EXPECT_EQ(p->getNextLevel(), 20);
    EXPECT_EQ(p->getPageCount(), 4);
    EXPECT_EQ(p->getStripCount(), 6);
    for (int i = 0; i < 4; ++i) {
        ASSERT_NE(head(p, i), nullptr) << i;
        // Type 0 is a member's head, 1 an add cell and 3 a locked cell. A member's head carries
        // the pet's uid as its data.
        EXPECT_EQ(head(p, i)->getType(), 0) << i;
        EXPECT_EQ(head(p, i)->getData(), static_cast<unsigned long long>(i + 1));
    }
    ASSERT_NE(head(p, 4), nullptr);
    EXPECT_EQ(head(p, 4)->getType(), 3);
    EXPECT_STREQ(head(p, 4)->getInfoLabel()->string(), "Lv.20\n开启");
    EXPECT_STREQ(head(p, 5)->getInfoLabel()->string(), "Lv.25\n开启");
    p->removeFromParent();

    // Emptying slot 3 leaves three members and one open slot without a pet. The strip keeps six
    // cells: three heads, one add cell and two locked ones. The old page was removed first, and a
    // new one reads the changed team.
    QX_TeamData::getInstance()->getTeamSlot(3)->pet = nullptr;
    p = page();
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->getPageCount(), 3);
    ASSERT_NE(head(p, 3), nullptr);
    EXPECT_EQ(head(p, 3)->getType(), 1);
    EXPECT_EQ(head(p, 3)->getIndex(), 3) << "the empty slot it stands for";
    EXPECT_EQ(head(p, 4)->getType(), 3);
    EXPECT_EQ(head(p, 5)->getType(), 3);

    // Level table of the locked count.
    const struct { int level, locked, next; } rows[] = {{9, 3, 10}, {10, 2, 20}, {24, 1, 25}, {25, 0, 40}};
    for (const auto& r : rows) {
        int next = 0;
        // The levels lie on both sides of the steps: 9 still has three locked slots and 10 has
        // two, 24 has one and 25 has none. With nothing left to unlock, the next level is given as
        // 40.
        EXPECT_EQ(QX_LayerPetEquipment::lockedCount(r.level, &next), r.locked) << r.level;
        EXPECT_EQ(next, r.next) << r.level;
    }
}

TEST_F(EquipmentPageTest, ATeamWithoutPetsShowsNoPageAndItsButtonsDoNothing) {
    setLevel(9);
    // At level 9 three slots are open and three locked. Without pets the first three cells are add
    // cells, and cell 3 is the first locked one.
    QX_LayerPetEquipment* p = page(0);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->getPageCount(), 0);
    EXPECT_EQ(p->getPetUid(), 0u);
    EXPECT_EQ(p->getStripCount(), 6);
    EXPECT_EQ(head(p, 0)->getType(), 1);
    EXPECT_EQ(head(p, 3)->getType(), 3);
    EXPECT_STREQ(p->getItemName(0)->string(), "武器");
    // The count is taken before the presses, so one request sent by any of the eight buttons would
    // show in the comparison at the end.
    const size_t before = server_->frames().size();
    for (const char* name : {"onEquipAllClicked", "onWeapon1Click", "onWeapon4Click", "onChangeClick",
                             "onGuardClicked", "onCardClick", "onSkillClick", "onQualityUpClick"})
        press(p, name);
    // With no pages there is no last index to fall back to, so the index stays 0.
    p->moveToIndex(3);
    EXPECT_EQ(p->getIndex(), 0);
    EXPECT_EQ(p->parent(), scene()) << "nothing took the page's place";
    EXPECT_EQ(server_->frames().size(), before);
}

TEST_F(EquipmentPageTest, ThePagerSettlesByTheRule) {
    const float w = 640;
    // The position is compared with where the starting page rests, minus its index times the
    // width. From page 2 that is -2w, so -1.7w is 30 % back and -1.4w is 60 % back. A finger at
    // rest must have covered half a page, while a fling needs only a fifth.
    const struct { float at; bool stopped; int from, count, expect; } rows[] = {
        {-0.3f * w, true, 0, 3, 0},   // 30 % and at rest: stays
        {-0.5f * w, true, 0, 3, 1},   // 50 %: moves
        {-0.3f * w, false, 0, 3, 1},  // a fling past 20 %: moves
        {-0.1f * w, false, 0, 3, 0},  // a fling inside 20 %: stays
        {-1.7f * w, true, 2, 3, 2},   // back by 30 % at rest: stays
        {-1.4f * w, true, 2, 3, 1},   // back by 60 %: moves back
        {-2.3f * w, false, 2, 3, 2},  // never past the last
        {0.3f * w, false, 0, 3, 0},   // never before the first
        {-0.6f * w, true, 0, 0, 0},   // no pages
    };
    for (const auto& r : rows)
        EXPECT_EQ(QX_LayerPetEquipment::snapIndex(r.at, w, r.from, r.stopped, r.count), r.expect)
            << r.at << " " << r.stopped << " " << r.from;

    // A finger on the pager, through the touch dispatch.
    setLevel(30);
    // Level 30 leaves no slot locked, so all three pets stand in open slots and the pager has
    // pages 0 to 2.
    team({0, 1, 2});
    QX_LayerPetEquipment* p = page();
    ASSERT_NE(p, nullptr);
    kite::ScrollView* pager = p->getPager();
    ASSERT_NE(pager, nullptr);
    const float pw = pager->viewSize().width;
    const kite::Point start = kite::UiTestDriver::worldCentre(pager);
    // 30 % and the finger rests before lifting: the page stays.
    kite::TouchDriver::begin(start, 3);
    kite::TouchDriver::move(start - kite::Point(0.3f * pw, 0), 3);
    // The second move to the same point is what makes the finger rest: it covers no distance
    // before the lift. Without it the drag would count as a fling, and 30 % would turn the page.
    kite::TouchDriver::move(start - kite::Point(0.3f * pw, 0), 3);
    kite::TouchDriver::end(start - kite::Point(0.3f * pw, 0), 3);
    // Settling is animated, so the frames have to run before the container's position is compared.
    for (int i = 0; i < 12; ++i) step();
    EXPECT_EQ(p->getIndex(), 0);
    EXPECT_FLOAT_EQ(pager->container()->positionX(), 0);
    // 30 % in a fling: one page on, the head selection and the panel follow.
    kite::TouchDriver::drag(start, start - kite::Point(0.3f * pw, 0), 3, 3);
    for (int i = 0; i < 12; ++i) step();
    EXPECT_EQ(p->getIndex(), 1);
    // Pet 2 stands on page 1. The uid shows that the panel's pet changed with the pager and not
    // just the offset.
    EXPECT_EQ(p->getPetUid(), 2u);
    EXPECT_FLOAT_EQ(pager->container()->positionX(), -pw);
    EXPECT_TRUE(head(p, 1)->getSelectNode()->isVisible());
    EXPECT_FALSE(head(p, 0)->getSelectNode()->isVisible());
    // After settling, the page reached is visible and the one left behind is hidden.
    EXPECT_TRUE(pager->container()->childByTag(1)->isVisible());
    EXPECT_FALSE(pager->container()->childByTag(0)->isVisible());
    // A head's tap moves too; past the members it stays on the last.
    p->moveToIndex(5);
    for (int i = 0; i < 12; ++i) step();
    // Index 5 is past the three members, so the page goes to the last one, 2, and the container
    // rests at minus two widths.
    EXPECT_EQ(p->getIndex(), 2);
    EXPECT_FLOAT_EQ(pager->container()->positionX(), -2 * pw);
}

TEST_F(EquipmentPageTest, TheMainPanelShowsStarsDestiniesAndItems) {
    setLevel(30);
    team({0, 2});
    QX_PetTemplate* tmpl = pets()->getPetTemplateByID(1001);
    ASSERT_NE(tmpl, nullptr);
    // The star checks below rest on three stars. This stops the test here if the pet table
    // changes, before the row's position gives a puzzling failure.
    ASSERT_EQ(tmpl->getPetStar(), 3);
    // Pet 1 is of type 1001, so destiny 101 is met. Its other partners have no templates and do
    // not stand in the way.
    tmpl->setDestinyByindex(0, 101);  // partners 1001 (in the team), 1004, 6, 7 (no templates)
    tmpl->setDestinyByindex(1, 102);  // item 5001
    tmpl->setDestinyByindex(2, 0);
    // A destiny id without a record hides its label, just as id 0 does at the index before it.
    tmpl->setDestinyByindex(3, 999);  // no record
    // Item 5001 gets a template but nobody wears it, so destiny 102 names a known item and is
    // shown grey as not met.
    QX_ItemTemplate* need = new QX_ItemTemplate(5001, 1);
    QX_ItemMgr::getInstance()->addItemTemplate(need);
    need->release();
    wear(2, 2, 9002, 5101, 3);
    QX_LayerPetEquipment* p = page(2);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->getIndex(), 1) << "pet 2 is the second member (slot 2)";
    for (int i = 0; i < 7; ++i) EXPECT_EQ(p->getStar(i)->isVisible(), i < 3) << i;
    const float width = p->getStarRow()->contentSize().width;
    // Seven star nodes share the row and four of them are hidden. Moving the row right by half of
    // their width, 4 * 0.5 / 7 or two sevenths of the row, centres the three that remain.
    EXPECT_FLOAT_EQ(p->getStarRow()->positionX(), p->getStarStartX() + 4 * 0.5f / 7 * width);
    EXPECT_STREQ(p->getLevelLabel()->string(), "12");
    EXPECT_STREQ(p->getLevelLabel()->charMapFile().c_str(), "fonts/num_02.png");
    ASSERT_TRUE(p->getDestinyName(0)->isVisible());
    EXPECT_STREQ(p->getDestinyName(0)->string(), "[水火相济]");
    EXPECT_EQ(p->getDestinyName(0)->color(), kite::Color3B(108, 29, 35));
    ASSERT_TRUE(p->getDestinyName(1)->isVisible());
    EXPECT_EQ(p->getDestinyName(1)->color(), kite::Color3B(127, 127, 127)) << "item 5001 is not worn";
    EXPECT_FALSE(p->getDestinyName(2)->isVisible());
    EXPECT_FALSE(p->getDestinyName(3)->isVisible());
    // The item at position 2 appears in label 1, and its rank 3 is added as "+3". Positions
    // without an item keep their default names, such as "武器" for the first.
    EXPECT_STREQ(p->getItemName(1)->string(), "剑 +3");
    EXPECT_EQ(p->getItemHolder(1)->children().size(), 1u);
    EXPECT_STREQ(p->getItemName(0)->string(), "武器");
    EXPECT_EQ(p->getItemName(0)->color(), kite::Color3B(255, 255, 255));
    EXPECT_STREQ(p->getItemName(5)->string(), "项链");
    EXPECT_STREQ(p->getAddAtkLabel()->string(), "(+0.0%)");
}

TEST_F(EquipmentPageTest, EquipAllSendsThePetAndItsResultsRedrawOrTell) {
    setLevel(30);
    team({0});
    QX_LayerPetEquipment* p = page();
    ASSERT_NE(p, nullptr);
    const size_t before = server_->frames().size();
    press(p, "onEquipAllClicked");
    ASSERT_TRUE(server_->waitForFrames(before + 1));
    // The frame reads as a length of 13 (000D), then 00 2990, which carries message id 10640, then
    // the pet's uid in eight bytes. The length counts its own two bytes: 2 + 3 + 8.
    EXPECT_EQ(hex(server_->frames().back().bytes), "000D0029900000000000000001");
    EXPECT_NE(scene()->childByTag(QX_Message::kPopupTag), nullptr) << "the waiting indicator";

    // The item is put on behind the page's back, between the request and its reply. The name can
    // change only if result 0 makes the page read the team again.
    wear(0, 1, 9001, 5201);  // the server put it on: a redraw shows it
    ASSERT_TRUE(reply(10641, [](QX_MsgBuffer& b) { b.writeU8(0); }));
    EXPECT_EQ(scene()->childByTag(QX_Message::kPopupTag), nullptr);
    EXPECT_STREQ(p->getItemName(0)->string(), "剑");
    EXPECT_EQ(toast(), nullptr);
    const struct { unsigned char result; const char* text; } rows[] = {{1, "没有可穿戴装备"}, {2, "装备已佩戴齐全"}};
    for (const auto& r : rows) {
        ASSERT_TRUE(reply(10641, [&](QX_MsgBuffer& b) { b.writeU8(r.result); }));
        ASSERT_NE(toast(), nullptr) << int(r.result);
        EXPECT_STREQ(toast()->getTextLabel()->string(), r.text);
        // The toast is taken away by hand so that the next check cannot find this one and pass by
        // mistake.
        toast()->removeFromParent();
    }
    ASSERT_TRUE(reply(10641, [](QX_MsgBuffer&) {}));  // short: logged, nothing shown
    EXPECT_EQ(toast(), nullptr);
}

TEST_F(EquipmentPageTest, EnhanceWithNothingWornTellsSo) {
    setLevel(30);
    team({0});
    // Both enhance buttons lead to the same answer, so each gets a new page and the same checks.
    for (const char* name : {"onEnhanceClicked", "onEnhance2Clicked"}) {
        QX_LayerPetEquipment* p = page();
        ASSERT_NE(p, nullptr);
        press(p, name);
        ASSERT_NE(toast(), nullptr) << name;
        EXPECT_STREQ(toast()->getTextLabel()->string(), "没有穿戴装备");
        EXPECT_EQ(p->parent(), scene());
        p->removeFromParent();
        // Clears what the first round left, so the toast found in the second round belongs to its
        // own button.
        QX_Message::sharedQX_Message()->removeALLMessage();
        step();
    }
    EXPECT_EQ(getFirstItemID(nullptr), 0u);
    TeamDataStruct slot;
    EXPECT_EQ(getFirstItemID(&slot), 0u);
    slot.items[5] = new QX_ItemData(77, 1, 5);
    slot.items[5]->release();
    slot.items[7] = new QX_ItemData(78, 1, 7);
    slot.items[7]->release();
    // The search goes through the positions in order and takes the first item, here the one at
    // position 5. A null slot or one with nothing worn gives 0.
    EXPECT_EQ(getFirstItemID(&slot), 77u) << "positions 1 to 6 only";
}

TEST_F(EquipmentPageTest, TheSixPositionsOpenTheirChangeLists) {
    setLevel(30);
    // Pet 2 stands in slot 3 but is member 1. The worn uids 9001 and 9004 can be found only if the
    // page goes from the member's index to its slot.
    team({1, 3});
    wear(3, 1, 9001, 5301);
    wear(3, 4, 9004, 5304);
    // Positions 1 to 3 have kinds 5, 6 and 7, while 4 to 6 share kind 8, so for those the position
    // is what tells the lists apart. An empty position passes 0 as the worn uid.
    const struct { const char* handler; int kind; unsigned char position; unsigned long long worn; } rows[] = {
        {"onWeapon1Click", 5, 1, 9001}, {"onWeapon2Click", 6, 2, 0}, {"onWeapon3Click", 7, 3, 0},
        {"onWeapon4Click", 8, 4, 9004}, {"onWeapon5Click", 8, 5, 0}, {"onWeapon6Click", 8, 6, 0}};
    for (const auto& r : rows) {
        QX_LayerPetEquipment* p = page(2);  // the second member: slot 3
        ASSERT_NE(p, nullptr);
        press(p, r.handler);
        auto* list = shown<QX_LayerListEquipChange>();
        ASSERT_NE(list, nullptr) << r.handler;
        EXPECT_EQ(list->getSubType(), r.kind) << r.handler;
        EXPECT_EQ(list->getItemPos(), r.position) << r.handler;
        EXPECT_EQ(list->getItemUID(), r.worn) << r.handler;
        EXPECT_EQ(list->getPetUID(), 2u) << r.handler;
        // The list is removed before the next round, because shown() gives the first one it meets
        // and would return this one again.
        list->removeFromParent();
        step();
    }
    // A type other than 0: the first three positions do not react.
    QX_LayerPetEquipment* p = page(2);
    ASSERT_NE(p, nullptr);
    // The type is changed after the page is built, so the check is made when the button is pressed
    // and not at creation.
    p->setType(1);
    press(p, "onWeapon2Click");
    EXPECT_EQ(shown<QX_LayerListEquipChange>(), nullptr);
    EXPECT_EQ(p->parent(), scene());
}

TEST_F(EquipmentPageTest, TheGuardAndTeamButtonsReachTheirWindows) {
    setLevel(30);
    team({0, 2});
    QX_LayerPetEquipment* p = page(2);
    ASSERT_NE(p, nullptr);
    press(p, "onGuardClicked");
    auto* guard = shown<QX_LayerGuard>();
    ASSERT_NE(guard, nullptr);
    EXPECT_EQ(guard->getSlot(), 2) << "the slot of the member's index (1): the second member stands in slot 2";
    guard->removeFromParent();
    step();

    // The current pet is set to 2 on purpose: the container still opens its page on pet 1, so this
    // value does not choose the member.
    QX_TeamData::getInstance()->setNowPet(2);
    QX_LayerPetCommand* c = QX_LayerPetCommand::create(QX_LayerPetCommand::kEquipPage);
    ASSERT_NE(c, nullptr);
    scene()->addChild(c);
    // The page is a child of the container here and not of the scene, so it is fetched from the
    // container.
    auto* equip = dynamic_cast<QX_LayerPetEquipment*>(c->getSubLayer());
    ASSERT_NE(equip, nullptr);
    EXPECT_EQ(equip->getPetUid(), 1u) << "the container opens with no pet chosen: the first member";
    equip->getHeadLayer()->parent()->setPosition(kAside);
    // After this press the pointer to the page must not be used again, which is why every later
    // check goes through the container.
    press(equip, "onTeamClick");  // frees the page inside its own handler
    EXPECT_NE(dynamic_cast<QX_LayerPetTeam*>(c->getSubLayer()), nullptr);
    EXPECT_EQ(c->getLayerPetType(), QX_LayerPetCommand::kTeamPage);
    ASSERT_TRUE(server_->push(LoopbackGameServer::message(10641, [](QX_MsgBuffer& b) { b.writeU8(1); })));
    // Result 1 would raise a toast if a page were listening. The steps give the message time to
    // arrive, so the missing toast means that the page no longer answers.
    for (int i = 0; i < 10; ++i) step();
    EXPECT_EQ(toast(), nullptr) << "no page left to answer";
}

TEST_F(EquipmentPageTest, TheWornItemsListFollowsItsTeamSlot) {
    setLevel(30);
    team({0});
    // Position 4 is filled before position 1, so the order 9001, 9004 in the list comes from the
    // positions and not from the order in which the items were put on.
    wear(0, 4, 9004, 5404);
    wear(0, 1, 9001, 5401);
    QX_ItemData* beyond = new QX_ItemData(9008, 5401, 8);
    QX_TeamData::getInstance()->getTeamSlot(0)->items[8] = beyond;  // not listed: positions 1 to 6 only
    // The slot's array has the item by now, so the reference from new can be given up. The item
    // stays in the slot during the test, yet it must not be counted.
    beyond->release();
    QX_LayerDressedEquip* w = QX_LayerDressedEquip::create(QX_TeamData::getInstance()->getTeamSlot(0));
    ASSERT_NE(w, nullptr);
    scene()->addChild(w);
    EXPECT_STREQ(w->getTitle()->string(), "装备提升");
    ASSERT_EQ(w->getItems()->count(), 2u);
    EXPECT_EQ(static_cast<QX_ItemData*>(w->getItems()->objectAtIndex(0))->getItemUID(), 9001u);
    EXPECT_EQ(static_cast<QX_ItemData*>(w->getItems()->objectAtIndex(1))->getItemUID(), 9004u);
    // The window is already built when the item goes. Its list drops to one entry after
    // onResetWnd() reads the same slot again.
    QX_TeamData::getInstance()->getTeamSlot(0)->items[4] = nullptr;
    w->onResetWnd();
    EXPECT_EQ(w->getItems()->count(), 1u) << "read again from the team data";
    // A null slot still gives a window, with an empty list, unlike a create that returns null.
    QX_LayerDressedEquip* empty = QX_LayerDressedEquip::create(nullptr);
    ASSERT_NE(empty, nullptr);
    EXPECT_EQ(empty->getItems()->count(), 0u);
}
