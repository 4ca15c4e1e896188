// The formation slot node in declared-layout mode: a click of each kind
// reaches the page above it (or nothing without one), the unlock offer
// against the trainer's berries, heads only for a pet that exists, and the
// unlock result turning the slot into an add slot.
#include <cstring>
#include <string>

#include "PetsFixture.h"
#include "QX_LayerGuard.h"
#include "QX_LayerPetCommand.h"
#include "QX_LayerPetEquipment.h"
#include "QX_LayerPetTeam.h"
#include "QX_Message.h"
#include "QX_MessageBox2.h"
#include "QX_MessageBox4.h"
#include "QX_MsgBuffer.h"
#include "QX_NodePetAid.h"
#include "QX_NodePetList.h"
#include "QX_PetTemplate.h"
#include "QX_RoleData.h"
#include "QX_TeamData.h"
#include "TeamDataStruct.h"
#include "kite/layout/LayoutReader.h"
#include "kite/layout/LayoutRegistry.h"
#include "kite/render/TtfLabel.h"
#include "kite/scene/Scene.h"

// Builds slot nodes through their create functions, calls onIconClick or recvUnlock on them
// directly, and checks what changed in the page above, the scene or the node. Layout mode is a
// global switch: SetUp turns it on before connecting, and TearDown turns it off before the base
// teardown so that it cannot leak into other tests. Pets live in the shared pet store and
// formation slots in the QX_TeamData singleton, so the blocks of a case clear slots and remove
// pages to keep out of each other's way. Clicks that open or swap a page are judged after step()
// has run.
class SlotNodeTest : public PetsTest {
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
    // The creating reference is released once the store has the pet, so the returned pointer is
    // borrowed and good only while the store keeps that pet.
    QX_PetData* addPet(unsigned long long uid) {
        QX_PetData* p = new QX_PetData();
        p->setPetID(uid);
        p->setPetTypeID(1001);
        p->setPetLevel(1);
        p->setPetTemplate(pets()->getPetTemplateByID(1001));
        pets()->addPetData(p);
        p->release();
        return p;
    }
    // Hands a hand-built role info payload straight to the record, with no server involved. The
    // writes must follow the order in which the record reads its fields.
    static void setBerries(unsigned int berries) {
        QX_MsgBuffer b;
        b.writeU32(1);
        b.Write("a", 1);
        b.writeU8(1);
        b.Write("b", 1);
        b.writeU32(0);
        b.writeU16(30);
        // Two 32-bit zeros fill the 64-bit experience field and the third is the coins, which puts
        // the berries in the ninth field, the one the record calls reputation.
        b.writeU32(0);
        b.writeU32(0);
        b.writeU32(0);
        b.writeU32(berries);
        // The payload stops after the berries. The record applies the fields that came and reports
        // the reply as cut, so the result is not looked at here.
        QX_RoleData::getInstance()->recvrole_info(&b);
    }
    // The node under a holder tagged `holderTag` under `page`, tagged `ownTag`.
    static QX_NodePetAid* hang(kite::Node* page, QX_NodePetAid* node, int holderTag, int ownTag) {
        // Some kinds are placed by the holder's tag and others by the node's own, so the two
        // levels are tagged separately and a case can give them different values.
        kite::Node* holder = kite::Node::create();
        holder->setTag(holderTag);
        page->addChild(holder);
        node->setTag(ownTag);
        holder->addChild(node);
        return node;
    }
    // Searches the scene's direct children only and returns the first list found, so a list left
    // over from an earlier row would be taken for the new one.
    QX_NodePetList* shownList() const {
        for (kite::Node* child : scene()->children())
            if (auto* list = dynamic_cast<QX_NodePetList*>(child)) return list;
        return nullptr;
    }
    QX_MessageBox4* toast() const { return dynamic_cast<QX_MessageBox4*>(scene()->childByTag(QX_Message::kToastTag)); }
    // The waiting indicator sits under this tag too, so a tag match alone does not prove a confirm
    // box; the cast gives null for a node of another type.
    QX_MessageBox2* box() const { return dynamic_cast<QX_MessageBox2*>(scene()->childByTag(QX_Message::kPopupTag)); }
};

TEST_F(SlotNodeTest, AClickReachesThePageAboveByKind) {
    addPet(5);
    {  // kinds 0 and 2: the equipment page (of four members) moves to the holder's tag
        // Pets 20 to 23 fill slots 0 to 3, which makes index 3 a filled position for the page to
        // move to.
        for (int slot = 0; slot < 4; ++slot)
            QX_TeamData::getInstance()->getTeamSlot(slot)->pet = addPet(static_cast<unsigned long long>(20 + slot));
        for (unsigned char kind : {0, 2}) {
            QX_LayerPetEquipment* page = QX_LayerPetEquipment::create(5);
            scene()->addChild(page);
            // With 3 on the holder and 9 on the node, an index of 3 shows which of the two tags
            // was used.
            hang(page, QX_NodePetAid::create(5, kind, false), 3, 9)->onIconClick(nullptr);
            EXPECT_EQ(page->getIndex(), 3) << int(kind);
            scene()->removeChild(page);
        }
        // The team singleton outlives this block, so the slots are emptied for the blocks that set
        // up their own formation.
        for (int slot = 0; slot < 4; ++slot) QX_TeamData::getInstance()->getTeamSlot(slot)->pet = nullptr;
    }
    {  // kinds 1 and 4: the pet list 7 for the slot's index, sub 0 or 2, in the page's place
        const struct { unsigned char kind; int sub; } rows[] = {{1, 0}, {4, 2}};
        for (const auto& row : rows) {
            QX_LayerPetEquipment* page = QX_LayerPetEquipment::create(5);
            scene()->addChild(page);
            QX_NodePetAid* node = QX_NodePetAid::create(0, row.kind, false);
            // Both tags are 1 below, so a list position of 4 can be told apart as the value given
            // here.
            node->setIndex(4);
            hang(page, node, 1, 1)->onIconClick(nullptr);
            step();
            QX_NodePetList* list = shownList();
            ASSERT_NE(list, nullptr) << int(row.kind);
            EXPECT_EQ(list->getLayerType(), 7);
            EXPECT_EQ(list->getPos(), 4);
            EXPECT_EQ(list->getType(), row.sub);
            EXPECT_EQ(page->parent(), nullptr);
            // Removed so that shownList() finds the next row's list and the later checks for no
            // list start clean.
            scene()->removeChild(list);
        }
    }
    {  // kind 6: the guard window selects the node's own tag
        QX_TeamData::getInstance()->getTeamSlot(0)->pet = pets()->getPetDataByUID(5);
        QX_TeamData::getInstance()->getTeamSlot(2)->pet = pets()->getPetDataByUID(5);
        QX_LayerGuard* guard = QX_LayerGuard::create(0);
        scene()->addChild(guard);
        // Here the holder has 2 and the node 1, the reverse test to kinds 0 and 2: the expected
        // selection of 1 is the node's own tag.
        hang(guard, QX_NodePetAid::create(5, 6, false), 2, 1)->onIconClick(nullptr);
        EXPECT_EQ(guard->getSelectPetID(), 1);
        QX_TeamData::getInstance()->getTeamSlot(2)->pet = nullptr;
        scene()->removeChild(guard);
    }
    {  // kind 7: the formation window opens the equipment page of the slot's pet
        QX_TeamData::getInstance()->getTeamSlot(0)->pet = pets()->getPetDataByUID(5);
        QX_LayerPetCommand* c = QX_LayerPetCommand::create(QX_LayerPetCommand::kTeamPage);
        ASSERT_NE(c, nullptr);
        scene()->addChild(c);
        // createType takes the pet's data where create takes a number. Both tags are 0, the slot
        // that holds pet 5.
        hang(c, QX_NodePetAid::createType(pets()->getPetDataByUID(5), 7), 0, 0)->onIconClick(nullptr);
        step();
        EXPECT_EQ(QX_TeamData::getInstance()->getNowPet(), 5u);
        EXPECT_EQ(c->getLayerPetType(), QX_LayerPetCommand::kEquipPage);
        scene()->removeChild(c);
    }
    {  // kinds outside their page do nothing
        // The parent is a plain node, so the click finds no page to act on. Kinds 0, 1, 6 and 7 do
        // act under their pages above, which shows that the page and not the kind alone decides.
        for (unsigned char kind : {0, 1, 6, 7, 9, 11}) {
            kite::Node* bare = kite::Node::create();
            scene()->addChild(bare);
            hang(bare, QX_NodePetAid::createType(pets()->getPetDataByUID(5), kind), 0, 0)->onIconClick(nullptr);
            // Runs a frame first, so that a list opened late would still be caught.
            step();
            EXPECT_EQ(shownList(), nullptr) << int(kind);
            scene()->removeChild(bare);
        }
    }
}

TEST_F(SlotNodeTest, UnlockOfferShowsTheBoxFromExactlyThePrice) {
    for (unsigned char kind : {5, 10}) {
        setBerries(300);
        // For kinds 5 and 10 the first argument is the price and not a pet's UID. Holding 300
        // against a price of 300 gives the box, holding 299 gives the toast.
        QX_NodePetAid* node = QX_NodePetAid::create(300, kind, false);
        scene()->addChild(node);
        node->onIconClick(nullptr);
        ASSERT_NE(box(), nullptr) << int(kind);
        EXPECT_STREQ(box()->getTitleLabel()->string(), "解锁");
        EXPECT_STREQ(box()->getTextLabel()->string(), "训练师解锁需要300浆果,是否解锁？");
        // Clears the first half's box and runs a frame, so that the later check for no box speaks
        // about the second click.
        QX_Message::sharedQX_Message()->removeALLMessage();
        step();

        setBerries(299);
        node->onIconClick(nullptr);
        ASSERT_NE(toast(), nullptr) << int(kind);
        EXPECT_STREQ(toast()->getTextLabel()->string(), "浆果不足");
        EXPECT_EQ(box(), nullptr);
        scene()->removeChild(node);
        QX_Message::sharedQX_Message()->removeALLMessage();
        step();
    }
    QX_NodePetAid* price = QX_NodePetAid::create(300, 5, false);
    ASSERT_NE(price->getInfoLabel(), nullptr);
    EXPECT_STREQ(price->getInfoLabel()->string(), "  解锁  \n300浆果");
    // Kind 3 reads the same argument as a trainer level, so 20 becomes "Lv.20" and no price is
    // shown.
    QX_NodePetAid* locked = QX_NodePetAid::create(20, 3, false);
    ASSERT_NE(locked->getInfoLabel(), nullptr);
    EXPECT_STREQ(locked->getInfoLabel()->string(), "Lv.20\n开启");
}

TEST_F(SlotNodeTest, AHeadShowsOnlyForAPetThatExists) {
    addPet(5);
    QX_NodePetAid* shown = QX_NodePetAid::create(5, 0, false);
    EXPECT_TRUE(shown->hasHead());
    // 0 stands for no pet and 6 is a UID the store does not have; both must still give a node,
    // only without a head.
    for (unsigned long long uid : {0ull, 6ull}) {
        QX_NodePetAid* empty = QX_NodePetAid::create(uid, 0, false);
        ASSERT_NE(empty, nullptr);
        EXPECT_NE(empty->getFaceSprite(), nullptr) << uid;  // the head layout still shows
        EXPECT_FALSE(empty->hasHead()) << uid;
    }
    // A head kind without its own layout, made through create, has no members.
    QX_NodePetAid* bare = QX_NodePetAid::create(5, 8, false);
    EXPECT_EQ(bare->getFaceSprite(), nullptr);
    EXPECT_FALSE(bare->hasHead());
    QX_NodePetAid* seven = QX_NodePetAid::createType(pets()->getPetDataByUID(5), 7);
    EXPECT_TRUE(seven->hasHead());
    EXPECT_FALSE(seven->getSelectNode()->isVisible());
}

TEST_F(SlotNodeTest, AnUnlockResultOfOneMakesAnAddSlot) {
    // Each row is the kind before, the result byte and the kind after. A 1 turns kind 10 into 9
    // and kinds 5 and 3 into 4; the 0 and 2 rows leave the kind as it was.
    const struct { unsigned char kind; unsigned char result; unsigned char after; } rows[] = {
        {10, 1, 9}, {5, 1, 4}, {3, 1, 4}, {10, 0, 10}, {5, 2, 5}};
    for (const auto& row : rows) {
        QX_NodePetAid* node = QX_NodePetAid::create(300, row.kind, false);
        QX_MsgBuffer b;
        b.writeU8(row.result);
        node->recvUnlock(&b);
        EXPECT_EQ(node->getType(), row.after) << int(row.kind) << "/" << int(row.result);
        if (row.result == 1) {
            EXPECT_NE(node->getMenu(), nullptr);
        }
    }
    QX_NodePetAid* node = QX_NodePetAid::create(300, 10, false);
    // With no result byte to read, the node must stay locked at kind 10, as it does for a result
    // of 0.
    QX_MsgBuffer empty;
    node->recvUnlock(&empty);
    EXPECT_EQ(node->getType(), 10);
}

// The head layout's tutorial anchor binds only on the node made with the base-binding flag (the
// equipment page sets it on the current member's head alone).
TEST_F(SlotNodeTest, TutorialMembersBindOnlyWithTheBaseBindingFlag) {
    addPet(5);
    using kite::LayoutNodeDesc;
    using kite::LayoutNodeKind;
    // Declares the head's ordinary members by name plus tutorial_equip, the single member that
    // depends on the flag.
    LayoutNodeDesc root = LayoutNodeDesc::make(LayoutNodeKind::Layer);
    root.add(LayoutNodeDesc::make(LayoutNodeKind::Sprite, "sprite_face"));
    root.add(LayoutNodeDesc::make(LayoutNodeKind::Sprite, "sprite_quality"));
    root.add(LayoutNodeDesc::make(LayoutNodeKind::Menu, "m_pmenu"));
    root.add(LayoutNodeDesc::make(LayoutNodeKind::Node, "m_pNodActive"));
    root.add(LayoutNodeDesc::make(LayoutNodeKind::TtfLabel, "m_pInfo"));
    root.add(LayoutNodeDesc::make(LayoutNodeKind::Node, "m_pNodeSelect"));
    root.add(LayoutNodeDesc::make(LayoutNodeKind::Sprite, "tutorial_equip"));
    kite::LayoutDocument doc;
    doc.root = root;
    kite::LayoutRegistry::getInstance()->registerLayout(QX_NodePetAid::kHeadLayout, doc);
    QX_NodePetAid* current = QX_NodePetAid::create(5, 0, true);
    QX_NodePetAid* other = QX_NodePetAid::create(5, 0, false);
    // Both nodes are built by now. The registry is global and a failed ASSERT leaves the test at
    // once, so the layout is taken out before the first check.
    kite::LayoutRegistry::getInstance()->unregisterLayout(QX_NodePetAid::kHeadLayout);
    ASSERT_NE(current, nullptr);
    ASSERT_NE(other, nullptr);
    EXPECT_TRUE(current->hasTutorialMembers());
    EXPECT_EQ(current->tutorialMembers().size(), 1u);
    EXPECT_FALSE(other->hasTutorialMembers());
    EXPECT_NE(other->getFaceSprite(), nullptr) << "its own members still bind";
}
