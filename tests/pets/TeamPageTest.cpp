// The formation window's team page in declared-layout mode, over the
// loopback game server: lock labels and add signs by trainer level, the
// drag of a card (a finger through the touch dispatch) and the swap request, the swap
// result taken or refused, the fight-power refresh and a page switch from
// the page's own handler.
#include <cstdio>
#include <cstring>
#include <string>

#include "PetsFixture.h"
#include "QX_LayerPetCommand.h"
#include "QX_LayerPetEquipment.h"
#include "QX_LayerPetTeam.h"
#include "QX_Message.h"
#include "QX_NodePetTeam.h"
#include "QX_RoleData.h"
#include "QX_TeamData.h"
#include "TeamDataStruct.h"
#include "kite/layout/LayoutReader.h"
#include "kite/render/TtfLabel.h"
#include "kite/scene/Scene.h"
#include "kite/ui/Menu.h"
#include "kite/ui/MenuItem.h"

using pettest::hex;

// Drives the team page with simulated touches, reads the swap request back as raw bytes, then
// pushes the server's answer and compares the cards with QX_TeamData. Level and team are set
// before the page is built, and page() swaps the layout's positions for a known row of items so
// that at() can work out where to touch. A case that changes a slot by hand removes the old page
// and builds a new one. TearDown resets the global layout mode before the base teardown.
class TeamPageTest : public PetsTest {
protected:
    void SetUp() override {
        PetsTest::SetUp();
        kite::LayoutReader::setDeclaredLayoutMode(true);
        connect();
    }
    void TearDown() override {
        kite::LayoutReader::setDeclaredLayoutMode(false);
        PetsTest::TearDown();
    }
    // Pets 1..n with fight power 100 x uid, in slots 0..n-1.
    void team(int n) {
        for (int uid = 1; uid <= n; ++uid) {
            QX_PetData* p = new QX_PetData();
            p->setPetID(static_cast<unsigned long long>(uid));
            p->setPetTypeID(1001);
            p->setPetLevel(1);
            pets()->addPetData(p);
            // Gives up the creating reference; the store's own keeps the pet alive for the slot
            // assignment that follows.
            p->release();
            QX_TeamData::getInstance()->getTeamSlot(uid - 1)->pet = p;
        }
    }
    // The page, in the scene, with its six positions as 50 x 50 items in a row.
    QX_LayerPetTeam* page(int type = 1) {
        QX_LayerPetTeam* p = QX_LayerPetTeam::create(type);
        // Passed on as null instead of failing here, so each case asserts on the result before
        // using it.
        if (p == nullptr) return nullptr;
        scene()->addChild(p);
        kite::Menu* menu = p->getSelectMenu();
        if (menu != nullptr) {
            menu->removeAllChildren();
            menu->setPosition(0, 0);
            for (int i = 0; i < 6; ++i) {
                kite::MenuItem* item = kite::MenuItem::create(nullptr, nullptr);
                // The items have no images, so their size is set by hand. Anchored at the lower
                // left corner, item i covers x from 100i to 100i + 50, with a gap of 50 before the
                // next.
                item->setContentSize(kite::Size(50, 50));
                item->setAnchor(kite::Point(0, 0));
                item->setPosition(100.0f * static_cast<float>(i), 0);
                menu->addChild(item);
            }
        }
        return p;
    }
    // The middle of an item in the row: position 2 starts at x 200, so the finger goes to (225,
    // 25).
    static kite::Point at(int position) { return kite::Point(100.0f * static_cast<float>(position) + 25, 25); }
    // A finger on position `from`, moved to `to` and lifted there, through the director's touch dispatch.
    void drag(QX_LayerPetTeam*, int from, const kite::Point& to) {
        touchBegin(at(from), 1);
        touchMove(to, 1);
        touchEnd(to, 1);
    }
};

TEST_F(TeamPageTest, LockLabelsAndAddSignsFollowTheOpenPositions) {
    setLevel(9);
    team(3);
    // At level 9 three positions are open, so three pets fill the team and positions 3 to 5 show
    // the lock label.
    QX_LayerPetTeam* p = page();
    ASSERT_NE(p, nullptr);
    EXPECT_TRUE(p->isTeamFull());
    for (int i = 0; i < 6; ++i) {
        ASSERT_NE(p->getLockLabel(i), nullptr);
        // All six labels carry the same text, the locked and the open ones; only their visibility
        // tells them apart.
        EXPECT_STREQ(p->getLockLabel(i)->string(), "10级解锁");
        EXPECT_EQ(p->getLockLabel(i)->isVisible(), i >= 3) << i;
        EXPECT_FALSE(p->getAddSign(i)->isVisible()) << i;
        EXPECT_EQ(p->getCard(i) != nullptr, i < 3) << i;
    }
    p->removeFromParent();
    QX_TeamData::getInstance()->getTeamSlot(2)->pet = nullptr;
    p = page();
    ASSERT_NE(p, nullptr);
    EXPECT_FALSE(p->isTeamFull());
    // With one open position free no lock label shows at all, and add signs appear on 2 to 5, the
    // positions still closed included.
    for (int i = 0; i < 6; ++i) {
        EXPECT_FALSE(p->getLockLabel(i)->isVisible()) << i;
        EXPECT_EQ(p->getAddSign(i)->isVisible(), i >= 2) << i;
    }
}

TEST_F(TeamPageTest, LockTextByLevel) {
    EXPECT_STREQ(QX_LayerPetTeam::lockText(9), "10级解锁");
    EXPECT_STREQ(QX_LayerPetTeam::lockText(19), "20级解锁");
    EXPECT_STREQ(QX_LayerPetTeam::lockText(29), "25级解锁");
    // At level 30 the text is a single space, not an empty string.
    EXPECT_STREQ(QX_LayerPetTeam::lockText(30), " ");
}

TEST_F(TeamPageTest, DragOntoAnOpenPositionSendsTheSwapAndItsResultMovesTheCards) {
    setLevel(9);
    team(2);
    QX_LayerPetTeam* p = page();
    ASSERT_NE(p, nullptr);
    QX_NodePetTeam* first = p->getCard(0);
    ASSERT_NE(first, nullptr);
    // Counted before the drag, so that the wait below is for one further frame and not for the
    // traffic of connect().
    const size_t before = server_->frames().size();
    drag(p, 0, at(2));
    ASSERT_TRUE(server_->waitForFrames(before + 1));
    // Two bytes of total length (7), a zero byte, the ID 0x28A9 (10409), then the two positions.
    // Positions travel counted from 1, so a drag from 0 to 2 is sent as 1 and 3.
    EXPECT_EQ(hex(server_->frames().back().bytes), "00070028A90103");
    EXPECT_NE(scene()->childByTag(QX_Message::kPopupTag), nullptr) << "the waiting indicator";
    // The answer is a result of 1 followed by the same positions, again counted from 1.
    ASSERT_TRUE(reply(10410, [](QX_MsgBuffer& b) {
        b.writeU8(1);
        b.writeU8(1);
        b.writeU8(3);
    }));
    // The very same card object has moved to position 2; it was not rebuilt there.
    EXPECT_EQ(p->getCard(2), first);
    EXPECT_EQ(p->getCard(0), nullptr);
    EXPECT_EQ(QX_TeamData::getInstance()->getTeamSlot(2)->pet->getPetID(), 1u);
    EXPECT_TRUE(p->getAddSign(0)->isVisible());
    EXPECT_FALSE(p->getAddSign(2)->isVisible());
    EXPECT_EQ(p->getSelItem(), -1);
}

TEST_F(TeamPageTest, ARefusedSwapShowsTheTeamDataFormation) {
    setLevel(9);
    team(2);
    QX_LayerPetTeam* p = page();
    ASSERT_NE(p, nullptr);
    drag(p, 0, at(2));
    // A refusal is the result byte alone, with no positions after it.
    ASSERT_TRUE(reply(10410, [](QX_MsgBuffer& b) { b.writeU8(0); }));
    ASSERT_NE(p->getCard(0), nullptr);
    // Compared by UID and not by pointer, so the page may rebuild its cards when it returns to the
    // stored formation.
    EXPECT_EQ(p->getCard(0)->getPetUid(), 1u);
    EXPECT_EQ(p->getCard(2), nullptr);
    EXPECT_EQ(QX_TeamData::getInstance()->getTeamSlot(0)->pet->getPetID(), 1u);
}

TEST_F(TeamPageTest, DropsOutsideAndTypeZeroSendNothing) {
    setLevel(9);
    team(2);
    QX_LayerPetTeam* p = page();
    ASSERT_NE(p, nullptr);
    const size_t before = server_->frames().size();
    drag(p, 0, kite::Point(5000, 5000));
    p->removeFromParent();
    // The same drag from 0 to 2 sends a request on a page of type 1, so the silence here comes
    // from type 0.
    p = page(0);
    ASSERT_NE(p, nullptr);
    drag(p, 0, at(2));
    step();
    EXPECT_EQ(server_->frames().size(), before);
}

TEST_F(TeamPageTest, AnOwnPositionTapOpensTheEquipmentPageAndLeavesNoRegistration) {
    setLevel(9);
    team(2);
    QX_LayerPetCommand* c = QX_LayerPetCommand::create(QX_LayerPetCommand::kTeamPage);
    ASSERT_NE(c, nullptr);
    scene()->addChild(c);
    auto* p = dynamic_cast<QX_LayerPetTeam*>(c->getSubLayer());
    ASSERT_NE(p, nullptr);
    kite::Menu* menu = p->getSelectMenu();
    ASSERT_NE(menu, nullptr);
    // Only position 0 is needed, so one item at the origin replaces the layout's own; at(0) falls
    // inside it.
    menu->removeAllChildren();
    kite::MenuItem* item = kite::MenuItem::create(nullptr, nullptr);
    item->setContentSize(kite::Size(50, 50));
    menu->addChild(item);
    menu->setPosition(0, 0);
    item->setAnchor(kite::Point(0, 0));
    item->setPosition(0, 0);
    drag(p, 0, at(0));  // frees the page while its touch handler runs
    step();
    // The window is asked for its sub layer again, because p no longer points to a live page after
    // the drag.
    auto* equip = dynamic_cast<QX_LayerPetEquipment*>(c->getSubLayer());
    ASSERT_NE(equip, nullptr);
    EXPECT_EQ(equip->getPetUid(), 1u);
    EXPECT_EQ(c->getLayerPetType(), QX_LayerPetCommand::kEquipPage);
    ASSERT_TRUE(reply(10440, [](QX_MsgBuffer& b) { b.writeU16(0); }));  // no page left to answer
}
