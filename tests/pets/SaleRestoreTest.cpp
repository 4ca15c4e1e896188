// The breakthrough, restore, sale and pieces windows in declared-layout mode,
// over the fixture tables and the loopback game server: what each shows, what
// it sends (read back as the server got it) and what each reply does.
#include <cstdio>
#include <string>
#include <vector>

#include "PetsFixture.h"
#include "QX_ItemData.h"
#include "QX_ItemMgr.h"
#include "QX_ItemTemplate.h"
#include "QX_LayerPetEnhanceSpecial.h"
#include "QX_LayerPetRestore.h"
#include "QX_LayerPetSell.h"
#include "QX_LayerPetUnion.h"
#include "QX_LayerRewardMore.h"
#include "QX_LayerRewardOne.h"
#include "QX_Message.h"
#include "QX_MessageBox2.h"
#include "QX_MessageBox4.h"
#include "QX_NodePetUnit.h"
#include "QX_RoleData.h"
#include "QX_TeamData.h"
#include "TeamDataStruct.h"
#include "kite/layout/LayoutReader.h"
#include "kite/render/TtfLabel.h"
#include "kite/scene/Scene.h"
#include "kite/ui/TableView.h"
#include "kite/ui/TableViewCell.h"

namespace {

using pettest::hex;

// Sets the role record's counters (its fields are the test's to set).
struct RoleAccess : QX_RoleData {
    // Naming the members through the derived struct is what passes the protected access check; no
    // RoleAccess object is ever created, and the writes land on the QX_RoleData singleton.
    // m_GoldBoune is reset on each call, so a value from an earlier call does not survive.
    static void set(unsigned int coin, unsigned int reputation, int gems) {
        QX_RoleData* r = QX_RoleData::getInstance();
        r->*(&RoleAccess::m_Coin) = coin;
        r->*(&RoleAccess::m_Reputation) = reputation;
        r->*(&RoleAccess::m_Gold) = gems;
        r->*(&RoleAccess::m_GoldBoune) = 0;
    }
};

// A missing label reads as "-", which makes a comparison fail with a readable value instead of
// crashing, and keeps "no label" distinct from a label with empty text.
std::string text(const kite::TtfLabel* label) { return label != nullptr ? label->string() : "-"; }

// A breakthrough table: entry 1 of five items, entry 2 of two.
const char* kBreakthroughs =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<root>\n"
    "  <pet id=\"1\"><item typeid=\"30007\" num=\"100\"/><item typeid=\"30006\" num=\"5\"/>"
    "<item typeid=\"30008\" num=\"7\"/><item typeid=\"23001\" num=\"2\"/><item typeid=\"23002\" num=\"99\"/></pet>\n"
    "  <pet id=\"2\"><item typeid=\"23001\" num=\"2\"/><item typeid=\"30007\" num=\"10\"/></pet>\n"
    "</root>\n";

}  // namespace

// Fixture shared by the tests below. The helpers put pets and items straight into the managers,
// and windows go onto the live scene, so a test can send requests and feed replies without opening
// the game's menus.
class SaleRestoreTest : public PetsTest {
protected:
    void SetUp() override {
        PetsTest::SetUp();
        // The mode is a static switch that outlives the test, which is why TearDown turns it off
        // again.
        kite::LayoutReader::setDeclaredLayoutMode(true);
        // Written before a test builds its window, so the table is in place when the breakthrough
        // window needs its entries.
        dirs_->writeResource("config/card_breakthrough.xml", kBreakthroughs);
        connect();
        QX_ItemMgr* items = QX_ItemMgr::getInstance();
        for (unsigned short id : {30006, 30007, 30008, 23001, 23002}) {
            QX_ItemTemplate* t = new QX_ItemTemplate(id, 10);
            // The id is part of the name, so an expected slot text such as "物品30007* 100/100"
            // shows which template the slot picked.
            t->setItemName(("物品" + std::to_string(id)).c_str());
            t->setItemStar(3);
            items->addItemTemplate(t);
            t->release();
        }
    }
    void TearDown() override {
        kite::LayoutReader::setDeclaredLayoutMode(false);
        PetsTest::TearDown();
    }
    // The reference from new is released once the record is added, so the returned pointer is
    // borrowed and relies on the pet manager keeping the pet.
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
    void hold(unsigned long long uid, unsigned short type, unsigned short count) {
        QX_ItemData* item = new QX_ItemData(uid, type, 0);
        item->setItemNumber(count);
        QX_ItemMgr::getInstance()->addItemData(item, false);
        item->release();
    }
    // A cast of a null child gives null, so "-" covers no toast, a node of another type under that
    // tag, and a toast without a text label.
    std::string toastText() const {
        auto* t = dynamic_cast<QX_MessageBox4*>(scene()->childByTag(QX_Message::kToastTag));
        return t != nullptr && t->getTextLabel() != nullptr ? t->getTextLabel()->string() : "-";
    }
    std::string popupText() const {
        auto* p = dynamic_cast<QX_MessageBox2*>(scene()->childByTag(QX_Message::kPopupTag));
        return p != nullptr && p->getTextLabel() != nullptr ? p->getTextLabel()->string() : "-";
    }
    // Several toasts can carry the same tag and childByTag returns one at a time, so the loop
    // removes them until none is found. Without this, a toast from an earlier step could satisfy a
    // later check.
    void clearBoxes() {
        QX_Message::sharedQX_Message()->removeALLMessage();
        while (kite::Node* t = scene()->childByTag(QX_Message::kToastTag)) t->removeFromParent(true);
    }
    // The bytes of the request a call sends, or "" when it sends none.
    std::string sent(const std::function<void()>& act) {
        // Counted before the call, so frames already received are not taken for the new request.
        // If the call sends several frames, the last one is returned.
        const size_t before = server_->frameCount();
        act();
        // A few steps give the client loop a chance to push the request out before the server is
        // asked for it.
        for (int i = 0; i < 5; ++i) step();
        if (!server_->waitForFrames(before + 1)) return "";
        return hex(server_->frames().back().bytes);
    }
    // A null window is passed through untouched, leaving the caller's ASSERT_NE to report the
    // failed creation.
    template <class W>
    W* onScene(W* w) {
        if (w != nullptr) scene()->addChild(w);
        return w;
    }
};

// ---- Breakthrough

TEST_F(SaleRestoreTest, BreakthroughShowsFourItemsCountingTheRecordAndBlocksWhenShort) {
    own(5, 1001, 9, 3);  // template 1001: god entry 1 (five items)
    // These three numbers reappear below as the owned amounts of 30007 (100), 30006 (4) and 30008
    // (9), while 23001 is counted from the held item.
    RoleAccess::set(100, 4, 9);
    hold(900, 23001, 2);
    auto* w = onScene(QX_LayerPetEnhanceSpecial::create(5));
    ASSERT_NE(w, nullptr);
    // Each text is owned/needed. 30007 has 100 of 100 and so is enough, while 30006 has 4 of 5 and
    // is short. The entry's fifth item, 23002, gets no slot because the window shows four.
    const char* expected[] = {"物品30007* 100/100", "物品30006* 4/5", "物品30008* 9/7", "物品23001* 2/2"};
    const bool shortOf[] = {false, true, false, false};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(text(w->slotText(i)), expected[i]) << i;
        EXPECT_EQ(w->cover(i)->isVisible(), shortOf[i]) << i;
        EXPECT_EQ(w->slotText(i)->color(), shortOf[i] ? kite::Color3B(255, 0, 0) : kite::Color3B(0, 246, 142)) << i;
        EXPECT_TRUE(w->slot(i)->isVisible()) << i;
    }
    EXPECT_TRUE(w->node("m_pNodeGod")->isVisible());
    EXPECT_FALSE(w->node("m_pNodeRank")->isVisible());
    // A form spans ten quality steps: quality 9 is the last step of form 1, so the breakthrough
    // leads to form 2.
    EXPECT_EQ(w->getTargetForm(), 2);
    EXPECT_EQ(sent([&] { w->onGodClicked(nullptr, 0); }), "") << "a short item sends nothing";
    EXPECT_EQ(toastText(), "材料不足.");
}

TEST_F(SaleRestoreTest, BreakthroughOfTwoItemsSendsThenRedrawsAtTheNewQuality) {
    // The pet id has eight different bytes, so the request check below also proves their order on
    // the wire.
    own(0x0102030405060708ULL, 1001, 19, 3);  // saint entry 2 (two items)
    RoleAccess::set(50, 0, 0);
    hold(900, 23001, 3);
    auto* w = onScene(QX_LayerPetEnhanceSpecial::create(0x0102030405060708ULL));
    ASSERT_NE(w, nullptr);
    EXPECT_FALSE(w->slot(2)->isVisible());
    EXPECT_FALSE(w->cover(2)->isVisible()) << "an unused slot never blocks";
    EXPECT_FALSE(w->slot(3)->isVisible());
    // 0x0015 is the whole frame length of 21: two length bytes, three bytes ending in 0x28B8
    // (10424), the eight-byte pet id and eight zero bytes. The answer comes as 10425.
    EXPECT_EQ(sent([&] { w->onSaintClicked(nullptr, 0); }), "00150028B80102030405060708" "0000000000000000");
    // The server raises the quality first, then answers.
    ASSERT_TRUE(reply(10405, [](QX_MsgBuffer& b) {
        // This message updates the pet record by id. It has to arrive before 10425, because the
        // redraw after the timeline reads the quality from the record.
        b.WriteUINT64(0x0102030405060708ULL);
        b.writeU16(20);  // quality
        b.writeU16(3);   // level
        b.writeU32(1);
        b.writeU32(1);
        b.WriteUINT64(1);
        b.WriteUINT64(0);
    }));
    ASSERT_TRUE(reply(10425, [](QX_MsgBuffer& b) { b.writeU8(1); }));
    ASSERT_TRUE(w->getTimelines()->isRunning()) << "\"rankup\" runs";
    // Jumps the timeline to its end; the new state is checked after one more step.
    w->getTimelines()->finishNow();
    step();
    // Quality 20 is the first step of form 3, which has no further breakthrough here, so the
    // maximum tip replaces the button node and the four slots are hidden.
    EXPECT_EQ(w->getCurrentForm(), 3);
    EXPECT_TRUE(w->node("m_pNodeRankMaxTip")->isVisible());
    EXPECT_FALSE(w->node("m_pNodeSaint")->isVisible());
    for (int i = 0; i < 4; ++i) EXPECT_FALSE(w->slot(i)->isVisible()) << i;
}

TEST_F(SaleRestoreTest, BreakthroughFailureLeavesTheWindowAsItWas) {
    own(5, 1001, 9, 3);
    auto* w = onScene(QX_LayerPetEnhanceSpecial::create(5));
    ASSERT_NE(w, nullptr);
    // Codes other than 1 matter here: 2 must neither start the timeline nor change which button
    // node is shown.
    ASSERT_TRUE(reply(10425, [](QX_MsgBuffer& b) { b.writeU8(2); }));
    EXPECT_FALSE(w->getTimelines()->isRunning());
    EXPECT_TRUE(w->node("m_pNodeGod")->isVisible());
}

// ---- Restore

TEST_F(SaleRestoreTest, RestoreShowsBothSidesAndRefusesAtQualityZero) {
    own(1, 1001, 0, 4);
    own(2, 1001, 10, 4);
    auto* low = onScene(QX_LayerPetRestore::create(1));
    ASSERT_NE(low, nullptr);
    // The cost label doubles as the place for a refusal, both at quality 0 and for a pet that is
    // not owned.
    EXPECT_EQ(text(low->label("m_pTextCostName")), "已经退化到最小品阶，无法继续退化");
    EXPECT_FALSE(low->getCommitNode()->isVisible());
    auto* ten = onScene(QX_LayerPetRestore::create(2));
    ASSERT_NE(ten, nullptr);
    // Quality 10 sits on a form boundary: it is form 2 at +0, and one step down is quality 9,
    // shown as form 1 at +9. Both the name and the suffix change.
    EXPECT_EQ(text(ten->label("m_pPetNameSrc")), std::string(pets()->getPetTemplateByID(1001)->getPetName(2)) + "+0");
    EXPECT_EQ(text(ten->label("m_pPetNameDes")), std::string(pets()->getPetTemplateByID(1001)->getPetName(1)) + "+9");
    EXPECT_TRUE(ten->getCommitNode()->isVisible());
    // An unknown pet id still yields a window, so callers cannot use a null result to detect a
    // missing pet.
    auto* gone = onScene(QX_LayerPetRestore::create(77));
    ASSERT_NE(gone, nullptr);
    EXPECT_EQ(text(gone->label("m_pTextCostName")), "当前你不拥有该精灵");
}

TEST_F(SaleRestoreTest, RestoreBlocksCloseAndCommitUntilTheCardsShow) {
    own(0x11, 1001, 5, 4);
    auto* w = onScene(QX_LayerPetRestore::create(0x11));
    ASSERT_NE(w, nullptr);
    // 0x000D is 13 bytes: two for the length, three ending in 0x28EB (10475) and eight for the pet
    // id. The reply is 10476.
    EXPECT_EQ(sent([&] { w->onCommitClicked(nullptr, 0); }), "000D0028EB0000000000000011");
    ASSERT_TRUE(reply(10476, [](QX_MsgBuffer& b) {
        // Code 0 means success for this reply, unlike 10425 and 10415, where success is 1. A card
        // count and three 16-bit values per card follow, the last being the card's type.
        b.writeU8(0);
        b.writeU16(2);
        for (unsigned short t : {1001, 1002}) {
            b.writeU16(0);
            b.writeU16(1);
            b.writeU16(t);
        }
    }));
    EXPECT_FALSE(w->getCanClose());
    w->onCloseClick(nullptr);
    EXPECT_EQ(w->parent(), scene()) << "close waits for the timeline";
    EXPECT_EQ(sent([&] { w->onCommitClicked(nullptr, 0); }), "") << "so does a second commit";
    w->getTimelines()->finishNow();
    step();
    EXPECT_TRUE(w->getCanClose());
    auto* popup = dynamic_cast<QX_LayerRewardMore*>(w->getSubLayer());
    EXPECT_NE(popup, nullptr) << "the two cards";
    // The cards have been handed to the popup, so the window's own list is empty and they cannot
    // be shown twice.
    EXPECT_EQ(w->getCards()->count(), 0u);
}

TEST_F(SaleRestoreTest, RestoreWithoutCardsOpensNothingAndFailuresToast) {
    own(0x11, 1001, 5, 4);
    auto* w = onScene(QX_LayerPetRestore::create(0x11));
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(reply(10476, [](QX_MsgBuffer& b) {
        b.writeU8(0);
        // A success with zero cards still runs the timeline, but its end opens no popup.
        b.writeU16(0);
    }));
    w->getTimelines()->finishNow();
    step();
    EXPECT_EQ(w->getSubLayer(), nullptr);
    const char* toasts[] = {"卡牌不存在", "经验卡牌不能退化", "品阶为0, 无法退化", "宝石不足"};
    for (unsigned char code = 1; code <= 4; ++code) {
        // Clearing first ensures each toast belongs to the current code and not to the one before
        // it.
        clearBoxes();
        ASSERT_TRUE(reply(10476, [&](QX_MsgBuffer& b) { b.writeU8(code); }));
        EXPECT_EQ(toastText(), toasts[code - 1]) << int(code);
        // A failure starts no timeline, so the window must stay closable after each code.
        EXPECT_TRUE(w->getCanClose());
    }
}

// ---- Sale

TEST_F(SaleRestoreTest, SaleListsPetsOutsideTheTeamInReverseAndAutoSelectsThreeStarsOnce) {
    own(1, 1001);  // star 3
    own(2, 1002);
    own(3, 1001);
    own(4, 1001);
    // Pet 3 is put into a team slot, which is what keeps it out of the sale list.
    QX_TeamData::getInstance()->getTeamSlot(0)->pet = pets()->getPetDataByUID(3);
    // A mark left over from before must not survive into a new window, or the pet could be sold
    // without being chosen.
    pets()->getPetDataByUID(1)->setReadyForSold(true);
    auto* w = onScene(QX_LayerPetSell::create());
    ASSERT_NE(w, nullptr);
    EXPECT_FALSE(pets()->getPetDataByUID(1)->getReadyForSold()) << "building clears the flags";
    std::vector<unsigned long long> listed;
    for (kite::Object* o : w->getPets()->items()) listed.push_back(static_cast<QX_PetData*>(o)->getPetID());
    // Pets were added as 1, 2, 3, 4; reversed and without team member 3, that gives 4, 2, 1.
    EXPECT_EQ(listed, (std::vector<unsigned long long>{4, 2, 1}));
    const unsigned char star1002 = pets()->getPetTemplateByID(1002)->getPetStar();
    // Pets 1 and 4 share template 1001 with three stars. Pet 2 counts only if template 1002 has
    // three stars too, so the expectation follows the fixture table.
    const int threes = 2 + (star1002 == 3 ? 1 : 0);
    w->onAutoClicked(nullptr);
    // The second click must not count the same pets again.
    w->onAutoClicked(nullptr);
    EXPECT_EQ(w->getCount(), threes);
    EXPECT_EQ(text(w->getCountLabel()), std::to_string(threes));
    // Unmarking, marking and marking again ends at the same count, so a repeated mark adds
    // nothing.
    w->removeFromSell(4);
    w->addToSell(4);
    w->addToSell(4);
    EXPECT_EQ(w->getCount(), threes);
    // The body is a 16-bit count followed by the ids in list order, not in the order they were
    // marked: pet 4 was marked last yet comes first.
    const std::string ids = star1002 == 3 ? "0003" "0000000000000004" "0000000000000002" "0000000000000001"
                                          : "0002" "0000000000000004" "0000000000000001";
    char head[16];
    // Two hex digits make a byte, and five bytes are the length field and message id. Three pets
    // give 52 digits, so 5 + 26 = 31 (001F); two give 36 digits, so 23 (0017).
    std::snprintf(head, sizeof(head), "%04X0028AE", static_cast<unsigned>(5 + ids.size() / 2));
    EXPECT_EQ(sent([&] { w->onCommitClicked(nullptr); }), std::string(head) + ids);
}

TEST_F(SaleRestoreTest, SaleRowTogglesItsMarkWithTheRecord) {
    own(1, 1001);
    auto* w = onScene(QX_LayerPetSell::create());
    ASSERT_NE(w, nullptr);
    QX_NodePetUnit* row = QX_NodePetUnit::create(1, false);
    ASSERT_NE(row, nullptr);
    w->addChild(row);
    // The unit gets its type before the click, and the click then has to change both the pet
    // record's mark and the window's count.
    row->setUnitType(6);
    row->onSoldClick(nullptr);
    EXPECT_TRUE(pets()->getPetDataByUID(1)->getReadyForSold());
    EXPECT_EQ(w->getCount(), 1);
    row->onSoldClick(nullptr);
    EXPECT_FALSE(pets()->getPetDataByUID(1)->getReadyForSold());
    EXPECT_EQ(w->getCount(), 0);
}

TEST_F(SaleRestoreTest, SaleRefusesNothingMarkedAndNeverSendsAnEmptySaleAfterAFailure) {
    own(1, 1001);
    auto* w = onScene(QX_LayerPetSell::create());
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(sent([&] { w->onCommitClicked(nullptr); }), "");
    EXPECT_EQ(toastText(), "未选择任何精灵出售");
    const char* reasons[] = {"精灵不存在", "某个精灵不能卖", "未知原因"};
    for (unsigned char code = 2; code <= 4; ++code) {
        clearBoxes();
        // Marked anew each round, because a failure reply clears the marks; otherwise the zero
        // count below would prove nothing.
        w->addToSell(1);
        ASSERT_TRUE(reply(10415, [&](QX_MsgBuffer& b) { b.writeU8(code); }));
        // Sale failures appear in the popup box, while refusing an empty selection uses a toast.
        // Codes 2 to 4 map to reasons 0 to 2.
        EXPECT_EQ(popupText(), reasons[code - 2]) << int(code);
        EXPECT_EQ(w->getCount(), 0) << "the manager cleared the flags";
    }
    clearBoxes();
    // With the marks cleared by the failure, a retry is refused locally instead of sending a sale
    // with a count of zero.
    EXPECT_EQ(sent([&] { w->onCommitClicked(nullptr); }), "");
    EXPECT_EQ(toastText(), "未选择任何精灵出售");
}

TEST_F(SaleRestoreTest, SaleSuccessShowsTheRewardsAndReloads) {
    own(1, 1001);
    own(2, 1001);
    auto* w = onScene(QX_LayerPetSell::create());
    ASSERT_NE(w, nullptr);
    w->addToSell(1);
    ASSERT_TRUE(reply(10415, [](QX_MsgBuffer& b) {
        // Code 1 is success, followed by one reward entry naming item 30007, whose template SetUp
        // registered.
        b.writeU8(1);
        b.writeU16(1);
        b.writeU8(1);
        b.writeU16(30007);
        b.writeU32(500);
    }));
    EXPECT_NE(dynamic_cast<QX_LayerRewardMore*>(w->getSubLayer()), nullptr);
    // No separate removal message is sent: the success reply itself drops the marked pet, leaving
    // one of two in the reloaded list.
    EXPECT_EQ(w->getPets()->count(), 1u) << "the sold pet left";
    EXPECT_EQ(text(w->getCountLabel()), "0");
}

// ---- Pieces

TEST_F(SaleRestoreTest, PiecesComeInComposeOrderAndTheBadgeFollows) {
    QX_ItemMgr* items = QX_ItemMgr::getInstance();
    struct Kind {
        // With ten needed in each case, 23101 (12) and 23102 (10, exactly enough) can be composed,
        // 23103 and 23104 cannot, and 23105 has a count of zero and is not listed.
        unsigned short id, pet, need, count;
    } kinds[] = {{23101, 1002, 10, 12}, {23102, 1001, 10, 10}, {23103, 1001, 10, 3}, {23104, 1002, 10, 5}, {23105, 1001, 10, 0}};
    for (const Kind& k : kinds) {
        QX_ItemTemplate* t = new QX_ItemTemplate(k.id, 20);
        t->setItemName("碎片");
        t->setComposeNum(k.need);
        t->setComposeItemID(k.pet);
        items->addItemTemplate(t);
        t->release();
        hold(k.id, k.id, k.count);
    }
    // The pieces are held in table order, so they are sorted here before the window builds its
    // list.
    items->sortQX_ItemDataArray();
    auto* w = onScene(QX_LayerPetUnion::create());
    ASSERT_NE(w, nullptr);
    std::vector<unsigned short> order;
    for (kite::Object* o : w->getPieces()->items()) order.push_back(static_cast<QX_ItemData*>(o)->getItemID());
    // Composable by pet id (1001 before 1002), then the larger count.
    EXPECT_EQ(order, (std::vector<unsigned short>{23102, 23101, 23104, 23103}));
    // Four kinds are listed, while the badge below counts the two that can be composed.
    EXPECT_EQ(text(w->label("now_show_node")), "4");
    EXPECT_TRUE(w->getBadge()->isVisible());
    EXPECT_EQ(text(w->label("m_pPetNumber")), "2");

    // The reward popup is looked for among the scene's direct children, not as the window's sub
    // layer.
    auto popupCount = [this] {
        size_t n = 0;
        for (kite::Node* c : scene()->children())
            if (dynamic_cast<QX_LayerRewardOne*>(c) != nullptr) ++n;
        return n;
    };
    // Code 0 must open nothing; code 1 below carries the piece id and opens exactly one popup.
    ASSERT_TRUE(reply(10632, [](QX_MsgBuffer& b) { b.writeU8(0); }));
    EXPECT_EQ(popupCount(), 0u);
    size_t popups = 0;
    ASSERT_TRUE(reply(10632, [](QX_MsgBuffer& b) {
        b.writeU8(1);
        b.writeU16(23102);
    }));
    for (kite::Node* n : scene()->children())
        if (dynamic_cast<QX_LayerRewardOne*>(n) != nullptr) {
            ++popups;
            EXPECT_EQ(n->zOrder(), 4);
        }
    EXPECT_EQ(popups, 1u);
}

TEST_F(SaleRestoreTest, NoComposablePieceHidesTheBadge) {
    QX_ItemTemplate* t = new QX_ItemTemplate(23101, 20);
    t->setComposeNum(10);
    t->setComposeItemID(1001);
    QX_ItemMgr::getInstance()->addItemTemplate(t);
    t->release();
    // Two pieces of the ten needed: the piece is held but cannot be composed, so the badge has
    // nothing to count.
    hold(1, 23101, 2);
    auto* w = onScene(QX_LayerPetUnion::create());
    ASSERT_NE(w, nullptr);
    EXPECT_FALSE(w->getBadge()->isVisible());
}

TEST_F(SaleRestoreTest, RestoreLeftDuringTheTimelineWithoutAFeatureWindowDropsTheCards) {
    own(0x11, 1001, 5, 4);
    // The counted reference keeps the window alive after it leaves the scene, so its card list can
    // still be read.
    kite::RefPtr<QX_LayerPetRestore> w(onScene(QX_LayerPetRestore::create(0x11)));
    ASSERT_TRUE(w);
    ASSERT_TRUE(reply(10476, [](QX_MsgBuffer& b) {
        b.writeU8(0);
        b.writeU16(1);
        b.writeU16(3);
        b.writeU16(1);
        b.writeU16(1001);
    }));
    // The cards wait in the window while the timeline runs; removing the window now means the
    // timeline never gets to show them.
    ASSERT_EQ(w->getCards()->count(), 1u);
    w->removeFromParent(true);
    EXPECT_EQ(w->getCards()->count(), 0u) << "no feature window takes them (logged)";
    EXPECT_EQ(w->getSubLayer(), nullptr);
}
