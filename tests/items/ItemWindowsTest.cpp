// The item windows: the detail window's lines and moves, the item cell's
// groups, uses and picks, the refine window's preview and commit, the change
// list's order, the level-up steps, the refill offer, the select row and the
// draw card. Requests are read back as the loopback server got them.
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "ItemsFixture.h"
#include "QX_DrawCardData.h"
#include "QX_DrawEquip.h"
#include "QX_FunctionMgr.h"
#include "QX_ItemQualityCostTemplete.h"
#include "QX_LayerItemDetail.h"
#include "QX_LayerItemEnhance.h"
#include "QX_LayerItemList.h"
#include "QX_LayerItemUpdate.h"
#include "QX_LayerListEquipChange.h"
#include "QX_LayerRechargeItemList.h"
#include "QX_NodeItemUnit.h"
#include "QX_NodeItemsSelect.h"
#include "QX_NodeUpdatePetList.h"
#include "QX_RechargeSystem.h"
#include "QX_ResWindow.h"
#include "QX_RoleData.h"
#include "QX_ToyShopInterface.h"
#include "QX_UseItemRule.h"
#include "kite/ui/ControlButton.h"
#include "kite/ui/TableViewCell.h"

namespace {

// Sets the role record's counters (its fields are the test's to set).
struct RoleAccess : QX_RoleData {
    // &RoleAccess::m_Level has the type "member of QX_RoleData", so the derived struct lends its
    // access to the protected fields while the write lands on the real singleton. No RoleAccess
    // object is made.
    static void set(unsigned short level, unsigned int coin) {
        QX_RoleData* r = QX_RoleData::getInstance();
        r->*(&RoleAccess::m_Level) = level;
        r->*(&RoleAccess::m_Coin) = coin;
    }
    // Writes the current values and their maxima together, because the potion checks compare the
    // two: 50 of 50 is full, 10 of 50 is not.
    static void counters(unsigned short energy, unsigned short energyMax, unsigned char pvp, unsigned char pvpMax) {
        QX_RoleData* r = QX_RoleData::getInstance();
        r->*(&RoleAccess::m_Energy) = energy;
        r->setEnergyMax(energyMax);
        r->setPVPTimes(pvp);
        r->setPVPTimesMax(pvpMax);
    }
};

// Prints at most n bytes, two upper-case digits apiece. A message shorter than n gives a shorter
// text, so the compare fails instead of reading past the end.
std::string hex(const Bytes& bytes, size_t n) {
    std::string out;
    char b[4];
    for (size_t i = 0; i < bytes.size() && i < n; ++i) {
        std::snprintf(b, sizeof(b), "%02X", bytes[i]);
        out += b;
    }
    return out;
}

std::string text(kite::TtfLabel* l) { return l != nullptr ? l->string() : "<none>"; }

}  // namespace

class ItemWindowsTest : public ItemsTest {
protected:
    // The base runs first because it writes the item tables to the resource root, and the manager
    // is asked for after that. Declared layout mode is global and is switched off again in the
    // base's TearDown.
    void SetUp() override {
        ItemsTest::SetUp();
        kite::LayoutReader::setDeclaredLayoutMode(true);
        mgr();
    }
    // A template made in code with the given attributes (type, value).
    QX_ItemTemplate* tmpl(unsigned short id, unsigned char type, unsigned char star,
                          std::initializer_list<std::pair<int, int>> attributes) {
        // The new template starts with this helper's own reference. The release gives that up
        // after the manager has taken the template, and the lookup hands back the manager's
        // pointer, which the caller must not release.
        QX_ItemTemplate* t = new QX_ItemTemplate(id, type);
        t->setItemStar(star);
        t->setItemName(("物品" + std::to_string(id)).c_str());
        for (const auto& a : attributes) t->setAttribute(a.first, a.second);
        mgr()->addItemTemplate(t);
        t->release();
        return mgr()->getItemTemplateByID(id);
    }
    // Makes an item and files it with the manager, as equipment by default; bag items such as
    // potions pass false last. The lists are sorted after every add, so tests meet the manager's
    // order and not the order of their own() calls.
    QX_ItemData* own(unsigned long long uid, unsigned short id, unsigned char level = 1, unsigned char rank = 0,
                     unsigned short number = 1, unsigned long long wearer = 0, bool equipment = true) {
        QX_ItemData* item = new QX_ItemData(uid, id, 0);
        item->setItemLevel(level);
        item->setItemRank(rank);
        item->setItemNumber(number);
        item->setItemPetID(wearer);
        mgr()->addItemData(item, equipment);
        item->release();
        mgr()->sortQX_ItemDataArray();
        return mgr()->getItemDataByUID(uid);
    }
    template <class W>
    W* shown(W* window) {
        // A null window is passed through unshown, so the caller's ASSERT_NE can report it.
        // Otherwise the scene becomes the parent and keeps the window alive.
        if (window != nullptr) scene()->addChild(window);
        return window;
    }
};

TEST_F(ItemWindowsTest, DetailLinesAndMoves) {
    tmpl(801, 1, 3, {{7, 150}});
    tmpl(802, 19, 2, {});
    tmpl(803, 1, 3, {{1, 100}});
    // Five attributes, but none of type 1 or 2, to see which of them reach the window's lines.
    tmpl(804, 1, 3, {{3, 1}, {4, 2}, {5, 3}, {13, 1250}, {16, 5}});
    QX_LayerItemDetail* one = shown(QX_LayerItemDetail::createByType(801));
    ASSERT_NE(one, nullptr);
    EXPECT_EQ(text(one->propertyLine(0)), "暴击 : 150");
    EXPECT_EQ(text(one->propertyLine(1)), "");

    QX_LayerItemDetail* none = shown(QX_LayerItemDetail::createByType(802));
    const float y = none->getDescProperty()->positionY();
    none->onResetWnd();  // a second redraw does not move it again
    EXPECT_EQ(none->getDescProperty()->positionY(), y);
    // Template 801 has an attribute, so its window gives the unlifted position. The bare
    // template's description must sit exactly one lift above it, even after two draws.
    QX_LayerItemDetail* plain = shown(QX_LayerItemDetail::createByType(801));
    EXPECT_EQ(y, plain->getDescProperty()->positionY() + QX_LayerItemDetail::kNoAttributeLift);

    own(901, 803, 11);
    QX_LayerItemDetail* owned = shown(QX_LayerItemDetail::create(901ULL));
    // Level 11 is ten levels above the first, and these double the base attack of 100. An owned
    // item's line has a bare colon, while a line made from a template has spaces around it.
    EXPECT_EQ(text(owned->propertyLine(0)), "攻击:200");

    QX_LayerItemDetail* five = shown(QX_LayerItemDetail::createByType(804));
    EXPECT_EQ(text(five->propertyLine(0)), "破甲 : 1");
    EXPECT_EQ(text(five->propertyLine(1)), "护甲 : 2");
    // Types 3 and 4 fill the first two lines. The third stays empty although the template also has
    // types 5, 13 and 16.
    EXPECT_EQ(text(five->propertyLine(2)), "");

    // The item goes (a delete reply): the redraw draws nothing and keeps the lines.
    mgr()->removeItemByUID(901);
    owned->onResetWnd();
    EXPECT_EQ(text(owned->propertyLine(0)), "攻击:200");
    // A uid that finds no item still gives a window, with empty lines instead of a null result.
    EXPECT_EQ(QX_LayerItemDetail::create(901ULL)->propertyLine(0)->string(), std::string(""));
}

TEST_F(ItemWindowsTest, CellGroupsSlotsAndBoxes) {
    tmpl(805, 1, 4, {{1, 100}, {2, 50}, {13, 1250}, {15, 7}, {16, 9}});
    tmpl(806, 24, 2, {});
    own(902, 805);
    own(903, 806, 1, 0, 25, 0, false);
    own(904, 806, 1, 0, 1, 0, false);
    QX_NodeItemUnit* equip = shown(QX_NodeItemUnit::create(1, 902, false));
    ASSERT_NE(equip, nullptr);
    EXPECT_TRUE(equip->group("normal1")->isVisible());
    EXPECT_EQ(text(equip->slotLabel(0)), "100");
    EXPECT_EQ(text(equip->slotLabel(1)), "50");
    // Type 13 is kept in hundredths of a percent: 1250 / 100 gives 12.50%. The other slots checked
    // here print the plain number.
    EXPECT_EQ(text(equip->slotLabel(2)), "12.50%");
    EXPECT_EQ(text(equip->slotLabel(3)), "7");

    QX_NodeItemUnit* one = shown(QX_NodeItemUnit::create(3, 904, false));
    EXPECT_TRUE(one->group("openone")->isVisible());
    EXPECT_FALSE(one->group("openmore")->isVisible());
    // The stack size picks the group: the single 904 gets "openone", the 25 of 903 get "openmore".
    QX_NodeItemUnit* many = shown(QX_NodeItemUnit::create(3, 903, false));
    EXPECT_TRUE(many->group("openmore")->isVisible());
    EXPECT_EQ(std::string(many->getOpenMoreButton()->titleForState(kite::ControlState::Normal)), "开10次");

    connect();
    const size_t from = server.frameCount();
    many->onOpenMoreClicked(nullptr, 0);
    std::vector<Bytes> sent = requestsFrom(from);
    ASSERT_EQ(sent.size(), 1u);
    // Length 8, a zero byte, id 12001 (2EE1), then template 806 (0326) and the count 10 (0A). The
    // request names the template, not the stack's uid, and the limit of 16 would let surplus bytes
    // show.
    EXPECT_EQ(hex(sent[0], 16), "0008002EE1" "0326" "0A");
}

TEST_F(ItemWindowsTest, CellUseChecksAndRequest) {
    tmpl(807, 38, 2, {});
    tmpl(25003, 38, 2, {});
    tmpl(808, 38, 2, {});
    tmpl(809, 38, 2, {});
    own(905, 807, 1, 0, 3, 0, false);
    own(906, 25003, 1, 0, 1, 0, false);
    own(907, 808, 1, 0, 1, 0, false);
    own(908, 809, 1, 0, 1, 0, false);
    // The rule's arguments are the template, the kind of refill and the uses left today. Kind 1 is
    // energy and kind 3 the arena, as the toasts below show.
    for (QX_UseItemRule* r : {new QX_UseItemRule(807, 1, 2), new QX_UseItemRule(25003, 1, 0),
                              new QX_UseItemRule(808, 3, 1), new QX_UseItemRule(809, 0, 1)}) {
        mgr()->addUseItemRule(r);
        r->release();
    }
    RoleAccess::counters(50, 50, 5, 5);  // energy and arena both full
    struct Case {
        unsigned long long uid;
        const char* toast;
    } cases[] = {{905, "精力值已满, 使用失败"}, {907, "竞技场战斗次数已满，使用失败"}, {908, "-"}};
    connect();
    for (const Case& k : cases) {
        // Boxes left from the case before would otherwise be read as this case's toast.
        clearBoxes();
        const size_t from = server.frameCount();
        QX_NodeItemUnit* cell = shown(QX_NodeItemUnit::create(3, k.uid, false));
        cell->onUseClicked(nullptr);
        // "-" is what toastText() gives without a toast, so item 908, whose rule has kind 0, is
        // refused silently.
        EXPECT_EQ(toastText(), k.toast) << k.uid;
        runFrames(3);
        EXPECT_EQ(server.frameCount(), from) << k.uid;  // refused: nothing sent
    }
    // 25003 is used although energy is full and no use is left today.
    const size_t from = server.frameCount();
    QX_LayerItemList* list = shown(QX_LayerItemList::create());
    list->setItems({906});
    QX_NodeItemUnit* free = QX_NodeItemUnit::create(3, 906, false);
    // The cell hangs under the list because using it also has to change that list's items.
    list->addChild(free);
    free->onUseClicked(nullptr);
    std::vector<Bytes> sent = requestsFrom(from);
    ASSERT_EQ(sent.size(), 1u);
    // Length 14, a zero byte, id 10617 (2979), then the item's uid 906 (38A) and the count 1.
    // Unlike the multi-open request, this one goes by uid.
    EXPECT_EQ(hex(sent[0], 14), "000E002979" "000000000000038A" "01");
    // This list lets the item go when the request is made, before any reply. The refill list
    // further down waits for the server's answer.
    EXPECT_TRUE(list->getItems().empty());  // the last of its template leaves the list

    // A use reply that shows the manager's box (code 9): the box stays.
    QX_Message::sharedQX_Message()->showMessage("提示", "框", "确定");
    ASSERT_TRUE(reply(10618, [](QX_MsgBuffer& b) { b.writeU8(9); }));
    EXPECT_NE(popup(), nullptr);
}

TEST_F(ItemWindowsTest, PetPickerTakesEightAtMost) {
    tmpl(810, 39, 2, {});
    // The caller's array is handed to the picker and receives the picks, so its count is the
    // number of picked cells.
    kite::ObjectArray* chosen = kite::ObjectArray::create();
    QX_NodeUpdatePetList* picker = shown(QX_NodeUpdatePetList::create(chosen, 1));
    std::vector<QX_NodeItemUnit*> cells;
    // Nine items, 910 to 918, which is one more than the picker takes.
    for (unsigned long long uid = 910; uid < 919; ++uid) {
        own(uid, 810, 1, 0, 1, 0, false);
        cells.push_back(QX_NodeItemUnit::create(13, uid, false));
        picker->addChild(cells.back());
    }
    for (int i = 0; i < 8; ++i) cells[static_cast<size_t>(i)]->onTreChooseClicked(nullptr);
    EXPECT_EQ(chosen->count(), 8u);
    cells[8]->onTreChooseClicked(nullptr);
    EXPECT_EQ(chosen->count(), 8u);
    EXPECT_EQ(toastText(), "只能选择8个材料");
    // A second tap on a picked cell takes the pick back. The limit must not block this, or a full
    // selection could not be changed.
    cells[0]->onTreChooseClicked(nullptr);  // un-picking is always allowed
    EXPECT_EQ(chosen->count(), 7u);
    EXPECT_FALSE(cells[0]->getPickMark()->isVisible());
}

TEST_F(ItemWindowsTest, RefinePreviewCostAndCommit) {
    tmpl(811, 1, 3, {{1, 100}, {2, 80}});
    tmpl(812, 3, 3, {{1, 100}});
    own(920, 811, 10, 3);
    own(921, 811, 1, 2);
    RoleAccess::set(25, 1000000);
    // No material is named, so the window picks one itself; 921 is the candidate it finds.
    QX_LayerItemEnhance* refine = shown(QX_LayerItemEnhance::create(920));
    ASSERT_NE(refine, nullptr);
    EXPECT_EQ(text(refine->label("m_pTextRank1")), "品阶:3");
    // The preview adds the material's rank and one for the step: 3 + 2 + 1 = 6.
    EXPECT_EQ(text(refine->label("m_pTextRank2")), "品阶:6");
    EXPECT_EQ(text(refine->label("m_pItemName2")), "物品811 +6");

    // Without a material the cost of the step alone, never below 0.
    mgr()->removeItemByUID(921);
    refine->onResetWnd();
    // The colon is full-width here and plain ASCII in the text shown with a material. The two
    // texts differ by that character, so a compare must keep it.
    EXPECT_EQ(text(refine->label("m_pTextRank1")), "品阶：3");
    EXPECT_EQ(text(refine->label("m_pTextCostName")), "3星装备不足");
    EXPECT_EQ(text(refine->label("m_pTextCostCoin")), "金币:0");
    EXPECT_EQ(QX_LayerItemEnhance::refineCost(3, 3, 4, false, 0, 0), 0);  // no rows for ranks 3, 4

    // Type 3 is not refined: the window stays as it was.
    own(922, 812);
    refine->resetItemUID(922);
    EXPECT_EQ(text(refine->label("m_pTextRank1")), "品阶：3");

    // Two level-5 and level-1 candidates of rank 0: the level-1 one is taken.
    own(923, 811, 5, 0);
    own(924, 811, 1, 0);
    EXPECT_EQ(QX_LayerItemEnhance::autoPick(920), 924u);

    // A level-30 material previews at the trainer level (25); "继续" sends.
    own(925, 811, 30, 0);
    refine->resetItemUID(920);
    // The material is set after the item and replaces the automatic choice: the request below
    // carries 925, although autoPick gave 924.
    refine->resetCostItemUID(925);
    connect();
    const size_t from = server.frameCount();
    // A material above level 1 makes the commit ask first. The request belongs to onContinue.
    refine->onCommitClicked(nullptr, 0);
    EXPECT_EQ(popupTitle(), "消耗提示");
    EXPECT_EQ(popupText(), "训练师, 消耗的材料等级大于1级, 您是否需要继续?");
    refine->onContinue(nullptr);
    std::vector<Bytes> sent = requestsFrom(from);
    ASSERT_EQ(sent.size(), 1u);
    // Length 37, a zero byte, id 10625 (2981), then four 64-bit uids: the item 920 (398), the
    // material 925 (39D) and two zeros.
    EXPECT_EQ(hex(sent[0], 37), "0025002981" "0000000000000398" "000000000000039D" "0000000000000000"
                                "0000000000000000");
}

TEST_F(ItemWindowsTest, ChangeListOrderChangeAndClose) {
    tmpl(813, 1, 3, {});
    own(930, 813, 1, 0, 1, 7);  // worn by this pet
    own(931, 813, 1, 2, 1, 8);  // worn by another pet, rank 2
    own(932, 813, 1, 5, 1, 9);  // worn by a third, rank 5
    own(933, 813, 1, 0);
    own(934, 813, 1, 3);
    // The manager's order: worn first, then star and rank, highest first.
    ASSERT_EQ(uids(mgr()->getEquipArray()), (std::vector<unsigned long long>{932, 931, 930, 934, 933}));
    QX_ResWindow* page = shown(QX_ResWindow::create());
    // The second argument is the place, the third the item worn there now and the fourth the pet.
    QX_LayerListEquipChange* list = QX_LayerListEquipChange::create(5, 1, 930, 7);
    ASSERT_NE(list, nullptr);
    page->pushWindow(list, true);
    EXPECT_EQ(list->getCandidates(), (std::vector<unsigned long long>{934, 933, 932, 931}))
        << "unworn in list order, then worn in list order; never the item worn here";
    // Nothing owned fits place 7, which gives an empty list and not a null one.
    EXPECT_EQ(QX_LayerListEquipChange::create(5, 7, 0, 7)->getCandidates().size(), 0u);
    // With 0 as the current item nothing is left out, so 930 is offered too although pet 7 wears
    // it.
    EXPECT_EQ(QX_LayerListEquipChange::create(5, 1, 0, 7)->getCandidates().size(), 5u);

    // A candidate another pet wears: 10611 {this pet, this place, the item, its wearer}.
    connect();
    // Row 3 is the last of {934, 933, 932, 931}, the item worn by pet 8. The cell is asked for
    // directly, so it has to be added to the list by hand.
    kite::TableViewCell* cell = list->tableCellAtIndex(list->getTable(), 3);
    ASSERT_NE(cell, nullptr);
    list->addChild(cell);
    auto* change = dynamic_cast<QX_NodeItemUnit*>(cell->children().empty() ? nullptr : cell->children()[0]);
    ASSERT_NE(change, nullptr);
    ASSERT_EQ(change->getItemUID(), 931u);
    const size_t from = server.frameCount();
    change->onChangeClicked(nullptr);
    std::vector<Bytes> sent = requestsFrom(from);
    ASSERT_EQ(sent.size(), 1u);
    // Length 30, id 10611 (2973), pet 7, place 1, item 931 (3A3) and its present wearer 8.
    EXPECT_EQ(hex(sent[0], 30), "001E002973" "0000000000000007" "01" "00000000000003A3" "0000000000000008");
    EXPECT_NE(scene()->childByTag(QX_Message::kPopupTag), nullptr) << "the waiting indicator";

    // A refused change closes the list with the manager's failure text.
    kite::WeakRef<QX_LayerListEquipChange> weak(list);
    ASSERT_TRUE(reply(10612, [](QX_MsgBuffer& b) { b.writeU8(0); }));
    EXPECT_TRUE(weak.get() == nullptr || weak.get()->parent() == nullptr);
    EXPECT_EQ(toastText(), QX_ItemMgr::kEquipFailedText);
    EXPECT_EQ(scene()->childByTag(QX_Message::kPopupTag), nullptr);

    // A change taken closes the next list without a word.
    clearBoxes();
    QX_LayerListEquipChange* next = QX_LayerListEquipChange::create(5, 1, 930, 7);
    ASSERT_NE(next, nullptr);
    shown(QX_ResWindow::create())->pushWindow(next, true);
    kite::WeakRef<QX_LayerListEquipChange> weakNext(next);
    // A taken change is answered with 1, the pet, the place and the item's uid.
    ASSERT_TRUE(reply(10612, [](QX_MsgBuffer& b) {
        b.writeU8(1);
        b.WriteUINT64(7);
        b.writeU8(1);
        b.WriteUINT64(931);
    }));
    EXPECT_TRUE(weakNext.get() == nullptr || weakNext.get()->parent() == nullptr);
    // The failure toast of the refused change was cleared above, so "-" shows that this reply
    // brought none.
    EXPECT_EQ(toastText(), "-");
    // The reply also moves the item: 931 now belongs to pet 7 instead of pet 8.
    EXPECT_EQ(item(931)->getItemPetID(), 7u);
}

TEST_F(ItemWindowsTest, LevelUpStepsMarkersAndClose) {
    tmpl(814, 1, 3, {{1, 100}});
    own(940, 814, 10);
    RoleAccess::set(30, 1000000);
    QX_LayerItemUpdate* window = shown(QX_LayerItemUpdate::create(940));
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(text(window->getWearerLabel()), "未被装备");
    connect();
    // Three steps of 1, 2 and 1 levels.
    ASSERT_TRUE(reply(10623, [](QX_MsgBuffer& b) {
        b.writeU8(1);
        b.WriteUINT64(940);
        b.writeU16(3);
        // The levels are absolute. From level 10 the gains are 11 - 10 = 1, 13 - 11 = 2 and 14 -
        // 13 = 1, and these gains choose the markers.
        for (unsigned short level : {11, 13, 14}) b.writeU16(level);
    }));
    std::vector<int> markers, levels;
    // The test on empty markers keeps the loop going until the first step has begun. The limit of
    // 200 frames ends it if the sequence hangs.
    for (int frame = 0; frame < 200 && (window->isAnimating() || markers.empty()); ++frame) {
        step();
        // A sample is taken when the shown level changes while a timeline runs, so a step that
        // lasts many frames is recorded once.
        if (window->getTimelines()->isRunning() && (levels.empty() || levels.back() != window->getShownLevel())) {
            for (int n = 1; n <= 5; ++n)
                if (window->marker(n)->isVisible()) markers.push_back(n);
            levels.push_back(window->getShownLevel());
        }
    }
    EXPECT_EQ(markers, (std::vector<int>{1, 2, 1}));
    EXPECT_EQ(levels, (std::vector<int>{11, 13, 14}));
    EXPECT_FALSE(window->isAnimating());
    // The steps must be used up by now, or the next reply's levels would follow old ones.
    EXPECT_TRUE(mgr()->getEnhanceLevelList().empty());

    // Closing mid-sequence stops it: the window, kept and shown again, plays no further step.
    ASSERT_TRUE(reply(10623, [](QX_MsgBuffer& b) {
        b.writeU8(1);
        b.WriteUINT64(940);
        b.writeU16(3);
        for (unsigned short level : {15, 16, 17}) b.writeU16(level);
    }));
    for (int frame = 0; frame < 10 && window->getShownLevel() != 15; ++frame) step();
    ASSERT_EQ(window->getShownLevel(), 15) << "the first step plays";
    ASSERT_TRUE(window->getTimelines()->isRunning());
    // The close takes the window off its parent, which could be its last owner. This reference
    // keeps it alive for the checks after that.
    kite::RefPtr<QX_LayerItemUpdate> kept(window);
    window->onCloseClick(nullptr);
    EXPECT_EQ(window->parent(), nullptr);
    scene()->addChild(window);
    runFrames(120);
    EXPECT_EQ(window->getShownLevel(), 15) << "no step after the close";
    EXPECT_TRUE(window->marker(1)->isVisible()) << "the closed step's marker stays as it was";
    EXPECT_FALSE(window->marker(2)->isVisible());
}

TEST_F(ItemWindowsTest, RefillOfferSelectRowAndDrawCard) {
    tmpl(815, 38, 2, {});
    own(950, 815, 1, 0, 3, 0, false);
    QX_UseItemRule* spent = new QX_UseItemRule(815, 2, 0);
    mgr()->addUseItemRule(spent);
    spent->release();
    QX_ResWindow* home = shown(QX_ResWindow::create());
    EXPECT_FALSE(QX_RechargeSystem::getInstance()->showRechargeWndByType(2, home));  // no use left today
    // This test adds no rule of kind 4, so there is nothing to offer. A refused offer is a false
    // result, not an empty window.
    EXPECT_FALSE(QX_RechargeSystem::getInstance()->showRechargeWndByType(4, home));

    tmpl(816, 1, 3, {{1, 100}, {2, 50}, {5, 3}, {13, 500}, {16, 1}});
    own(951, 816);
    QX_NodeItemsSelect* row = shown(QX_NodeItemsSelect::create(951, 2));
    ASSERT_NE(row, nullptr);
    // Pair 2 holds type 5 and pair 3 holds type 13, whose 500 prints as 5.00%.
    EXPECT_EQ(text(row->pairLabel(2)), "3");
    EXPECT_EQ(text(row->pairLabel(3)), "5.00%");

    QX_DrawEquip* empty = shown(QX_DrawEquip::create(nullptr));
    // Null data makes a blank, face-down card, not a null result.
    ASSERT_NE(empty, nullptr);
    EXPECT_EQ(text(empty->getNameCount()), "");
    EXPECT_FALSE(empty->getisDraw());
    QX_FunctionMgr::getInstance();
    NSGameFunction::CCFunctionInterface* function = nullptr;
    ASSERT_TRUE(QX_FunctionMgr::getInstance()->queryFunctionByType(203, &function));
    auto* shop = dynamic_cast<QX_ToyShopInterface*>(function);
    ASSERT_NE(shop, nullptr);
    shop->setPriceList({10, 20, 30});
    shop->setOpendCount(4);
    tmpl(30007, 19, 1, {});
    QX_DrawEquip* card = shown(QX_DrawEquip::create(QX_DrawCardData::create(4, 500, false)));
    card->FlipBack(true);
    // Face down, the card shows a price taken from the list at the opened count. Index 4 lies past
    // {10, 20, 30} and gives 0. The text is cut from the '*', and substr throws if there is none.
    EXPECT_EQ(text(card->getNameCount()).substr(text(card->getNameCount()).find('*')), "*0");
    shop->setOpendCount(1);
    card->onResetWnd();
    // Index 1 of {10, 20, 30} is 20; the card takes up the new count with the redraw.
    EXPECT_EQ(text(card->getNameCount()).substr(text(card->getNameCount()).find('*')), "*20");
    card->FlipFont(true);
    const std::string faceUp = text(card->getNameCount());
    card->FlipFont(false);  // face-up already: nothing
    EXPECT_EQ(text(card->getNameCount()), faceUp);
    // Face up, the label holds the prize's name and amount: card kind 4 stands for template 30007,
    // here 500 of it.
    EXPECT_EQ(faceUp, "物品30007*500");
}

TEST_F(ItemWindowsTest, AHighRankHoldsItsAttributesAtTheIntRange) {
    // Attack grows 4^(rank / 10): rank 200 on 100 is about 1.1e14.
    tmpl(817, 1, 3, {{1, 100}, {2, -100}});
    own(960, 817, 1, 200);
    own(961, 817, 1, 10);
    struct Case {
        unsigned long long uid;
        const char* attack;
        const char* hp;
        const char* described;
    } cases[] = {{960, "2147483647", "-2147483648", " 2147483647 "}, {961, "400", "-400", " 400 "}};
    for (const Case& c : cases) {
        QX_NodeItemUnit* cell = shown(QX_NodeItemUnit::create(1, c.uid, false));
        ASSERT_NE(cell, nullptr);
        EXPECT_EQ(text(cell->slotLabel(0)), c.attack) << c.uid;
        EXPECT_EQ(text(cell->slotLabel(1)), c.hp) << c.uid;
        QX_NodeItemsSelect* row = shown(QX_NodeItemsSelect::create(c.uid, 2));
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(text(row->pairLabel(0)), c.attack) << c.uid;
        // Passing the item applies its rank to the template's value. The cell, the select row and
        // this text must agree on the held number.
        EXPECT_EQ(mgr()->attrConvertToDesValue(1, mgr()->getItemTemplateByID(817)->getAtrribute(1, item(c.uid))),
                  c.described)
            << c.uid;
    }
}

TEST_F(ItemWindowsTest, RefineCostStaysInsideTheCoinRange) {
    // Star 6's totals at the ends of the signed 64-bit range.
    for (const auto& row : std::vector<std::pair<unsigned short, long long>>{
             {0, 9223372036854775807LL}, {1, 9223372036854775807LL}, {2, -9223372036854775807LL}}) {
        kite::RefPtr<QX_ItemQualityCostTemplete> cost =
            kite::RefPtr<QX_ItemQualityCostTemplete>::adopt(new QX_ItemQualityCostTemplete());
        // The RefPtr takes over the reference from new and drops it at the end of the pass,
        // leaving the row to the array.
        cost->setStar(6);
        cost->setQuality(row.first);
        cost->setCoin(row.second);
        mgr()->getQualityCostArray()->addObject(cost.get());
    }
    // The cost is the target rank's total minus the item's own total and, with a material, minus
    // the material's total too. With M as the largest value, this is M - (M + M), which is
    // negative and becomes 0.
    EXPECT_EQ(QX_LayerItemEnhance::refineCost(6, 0, 1, true, 6, 0), 0) << "the sum of the two passes the total";
    // Here the totals taken off are negative: M - (-M - M) is 3M, which does not fit and is held
    // at M.
    EXPECT_EQ(QX_LayerItemEnhance::refineCost(6, 2, 1, true, 6, 2), 9223372036854775807LL) << "held at the top";
    // Without a material it is M - (-M) = 2M, still too large. The next line's -M - M falls below
    // the range and gives 0.
    EXPECT_EQ(QX_LayerItemEnhance::refineCost(6, 2, 1, false, 0, 0), 9223372036854775807LL);
    EXPECT_EQ(QX_LayerItemEnhance::refineCost(6, 1, 2, false, 0, 0), 0);
}

TEST_F(ItemWindowsTest, RefillListOffersTheUsablePotionsAndDropsTheLastOnlyWhenItsUseIsTaken) {
    tmpl(818, 38, 2, {});
    tmpl(819, 38, 2, {});
    tmpl(820, 38, 2, {});
    own(970, 818, 1, 0, 1, 0, false);
    own(971, 819, 1, 0, 1, 0, false);
    own(972, 820, 1, 0, 1, 0, false);
    // One potion that fits, one energy potion with no use left, and one of another kind, so a
    // single item passes both filters.
    for (QX_UseItemRule* r : {new QX_UseItemRule(818, 1, 2), new QX_UseItemRule(819, 1, 0), new QX_UseItemRule(820, 2, 5)}) {
        mgr()->addUseItemRule(r);
        r->release();
    }
    // Energy stands at 10 of 50, so the full-energy refusal does not get in the way of the use.
    RoleAccess::counters(10, 50, 5, 5);
    QX_ResWindow* home = shown(QX_ResWindow::create());
    ASSERT_TRUE(QX_RechargeSystem::getInstance()->showRechargeWndByType(1, home));
    auto* list = dynamic_cast<QX_LayerRechargeItemList*>(home->getSubLayer());
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(text(list->getTitleLabel()), "补充精力");
    EXPECT_EQ(text(list->getTitleLabel1()), "补充精力");
    EXPECT_EQ(text(list->getDescLabel()), "亲！使用精力药剂可以恢复精力哟");
    EXPECT_EQ(list->getItems(), std::vector<unsigned long long>{970}) << "no use left of 819; 820 refills another";
    EXPECT_TRUE(home->getShowRoleInfoPanel());

    connect();
    QX_NodeItemUnit* cell = QX_NodeItemUnit::create(3, 970, false);
    list->addChild(cell);
    const size_t from = server.frameCount();
    cell->onUseClicked(nullptr);
    std::vector<Bytes> sent = requestsFrom(from);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(hex(sent[0], 14), "000E002979" "00000000000003CA" "01");
    EXPECT_EQ(list->getItems(), std::vector<unsigned long long>{970}) << "kept until the server answers";
    // Code 4 is the daily limit. It carries no fields after the code, unlike the accepted reply
    // below, which adds the uid and the count.
    ASSERT_TRUE(reply(10618, [](QX_MsgBuffer& b) { b.writeU8(4); }));
    EXPECT_EQ(toastText(), "今日使用次数已达上限, 请明日再使用");
    EXPECT_EQ(list->getItems(), std::vector<unsigned long long>{970}) << "a refused use keeps the row";
    // The refusal leaves the cell usable, so the same potion can be tried again.
    cell->onUseClicked(nullptr);
    ASSERT_TRUE(reply(10618, [](QX_MsgBuffer& b) {
        b.writeU8(1);
        b.WriteUINT64(970);
        b.writeU8(1);
    }));
    EXPECT_TRUE(list->getItems().empty()) << "the last potion's row goes once its use is taken";
}
