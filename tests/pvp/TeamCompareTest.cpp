// The team comparison: the two columns, back, the pet row's detail request and
// the formation detail it reads into six slots for the equipment view.
#include "PvpFixture.h"
#include "QX_DataTeamCompare.h"
#include "QX_ItemData.h"
#include "QX_LayerEqCompare.h"
#include "QX_NodeTeamCompare_Old.h"
#include "QX_PetData.h"
#include "QX_PetMgr.h"
#include "QX_SceneTeamCompare.h"
#include "QX_TeamCompareDetail.h"
#include "QX_TeamData.h"
#include "kite/base/ObjectArray.h"

namespace {

struct Pet {
    unsigned long long uid;
    unsigned short type;
};
// The position is the place sent by the server, which is not always the index the item ends up at:
// 9 is read into place 10.
struct Item {
    unsigned short templateId;
    unsigned long long wearer;
    unsigned char position;
};
// The position counts from 1 to 6; the reader refuses 0 and 7.
struct Order {
    unsigned long long pet;
    unsigned char position;
};

// Writes the body of reply 10443 in the order the reader takes it: a header, then pets, items and
// orders, each list behind its 16-bit count, then the closing values. The field widths matter
// beyond this function, since the cut test adds them up by hand.
void detailBody(QX_MsgBuffer& b, const std::vector<Pet>& pets, const std::vector<Item>& items,
                const std::vector<Order>& order) {
    b.writeU32(9);
    // Two characters of three UTF-8 bytes each. With the 16-bit length in front the name takes 8
    // bytes, which is the 8 in the cut test's sum.
    b.Write("对手", 6);
    b.writeU16(1);
    b.WriteUINT64(2);
    b.writeU16(static_cast<unsigned short>(pets.size()));
    for (const Pet& p : pets) {
        b.WriteUINT64(p.uid);
        b.writeU16(p.type);
        b.writeU16(3);
        b.writeU16(20);
        b.writeU32(100);
        b.writeU32(1000);
        b.WriteUINT64(500);
        b.WriteUINT64(0);
    }
    b.writeU16(static_cast<unsigned short>(items.size()));
    for (const Item& i : items) {
        // The same id for every item, so the tests tell items apart by their template id, which is
        // what getItemID() gives back.
        b.WriteUINT64(77);
        b.writeU16(i.templateId);
        b.writeU8(2);
        b.writeU8(1);
        b.WriteUINT64(i.wearer);
        b.writeU8(i.position);
        b.writeU32(0);
        b.writeU16(0);
    }
    b.writeU16(static_cast<unsigned short>(order.size()));
    for (const Order& o : order) {
        b.WriteUINT64(o.pet);
        b.writeU8(o.position);
    }
    b.writeU16(15);
    b.writeU16(25);
    b.writeU16(2);
    b.writeU16(1);
    b.writeU16(1);
}

// Builds the record of another role with pets of types 2001, 2002 and so on. The caller's hold
// owns the only reference, so the returned pointer is good only while hold keeps the record.
QX_DataTeamCompare* otherTeam(kite::RefPtr<QX_DataTeamCompare>& hold, unsigned int roleId, int pets) {
    hold = kite::RefPtr<QX_DataTeamCompare>::adopt(new QX_DataTeamCompare());
    hold->setRoleID(roleId);
    hold->setRoleName("对手");
    hold->setRoleFightPower(4321);
    for (int i = 0; i < pets; ++i) {
        QX_PetData* p = new QX_PetData();
        p->setPetTypeID(static_cast<unsigned short>(2001 + i));
        // The array takes over the reference from new, so no release follows, unlike in addPet
        // below.
        hold->getPetArray()->adoptObject(p);
    }
    return hold.get();
}

}  // namespace

TEST(TeamCompareDetail, SixSlotsItemsByPlaceOrderSwapsAndTheStartIndex) {
    kite::LogCapture log;
    QX_MsgBuffer b;
    // Seven pets for six slots, items at valid, shared and unknown places, and one good order
    // between two bad ones, so that a single read passes through every rule checked below.
    detailBody(b,
               {{11, 1001}, {12, 1002}, {13, 1003}, {14, 1004}, {15, 1005}, {16, 1006}, {17, 1007}},
               {{501, 11, 1}, {509, 11, 9}, {510, 12, 10}, {512, 11, 12}, {599, 99, 2}, {508, 12, 8}, {511, 13, 11}},
               {{12, 1}, {13, 0}, {14, 7}});
    QX_TeamCompareDetail d;
    // The touched type 1003 belongs to pet 13, from which the start index is worked out.
    ASSERT_TRUE(d.read(&b, 1003));
    EXPECT_EQ(d.name, "对手");
    EXPECT_EQ(d.firstValue, 15);
    EXPECT_EQ(d.secondValue, 25);
    // Pet 12 moved to the first slot (swapped with 11); the seventh pet and the order positions 0 and 7 dropped.
    std::vector<unsigned long long> order;
    // An empty slot would show as 0, so the comparison also proves that all six are filled.
    for (const TeamDataStruct& s : d.slots) order.push_back(s.pet ? s.pet->getPetID() : 0);
    EXPECT_EQ(order, (std::vector<unsigned long long>{12, 11, 13, 14, 15, 16}));
    EXPECT_TRUE(log.hasFragment("pet 6 is past the six slots"));
    EXPECT_TRUE(log.hasFragment("order position 0 of pet 13"));
    EXPECT_TRUE(log.hasFragment("order position 7 of pet 14"));
    EXPECT_TRUE(log.has("pet pos 5"));
    // Items: 1 at its place, 9 in the place of 10, 12 and the stranger's dropped.
    const TeamDataStruct& eleven = d.slots[1];
    ASSERT_TRUE(eleven.items[1]);
    EXPECT_EQ(eleven.items[1]->getItemID(), 501);
    EXPECT_FALSE(eleven.items[9]);
    ASSERT_TRUE(eleven.items[10]);
    EXPECT_EQ(eleven.items[10]->getItemID(), 509);
    EXPECT_EQ(d.slots[0].items[10]->getItemID(), 510);
    EXPECT_EQ(d.slots[0].items[8]->getItemID(), 508);
    EXPECT_EQ(d.slots[2].items[11]->getItemID(), 511);
    EXPECT_TRUE(log.hasFragment("item 512 at position 12 has no place"));
    EXPECT_TRUE(log.hasFragment("item 599 is worn by pet 99 of no slot"));
    // After the swap the slots begin 12, 11, 13, so pet 13 has two filled slots in front of it.
    EXPECT_EQ(d.startIndex, 2) << "two filled slots before the touched type";

    // Cut lists end the reading; nothing after the cut is read.
    QX_MsgBuffer cut;
    detailBody(cut, {{11, 1001}, {12, 1002}}, {}, {});
    // Header 4 + 8 + 2 + 8, the pet count 2, one whole pet of 38 (8 + 2 + 2 + 2 + 4 + 4 + 8 + 8)
    // and 20 bytes of the second. Those 20 end two bytes into its second 32-bit value. Changing a
    // width in detailBody means changing this sum.
    const unsigned int keep = 4 + 8 + 2 + 8 + 2 + 38 + 20;
    QX_MsgBuffer part;
    for (unsigned int i = 0; i < keep; ++i) part.writeU8(cut.data()[i]);
    QX_TeamCompareDetail d2;
    EXPECT_FALSE(d2.read(&part, 1001));
    // The pet read whole before the cut stays in its slot although read() reports failure, so a
    // caller has to look at the result and not only at the slots.
    EXPECT_TRUE(d2.slots[0].pet);
    EXPECT_FALSE(d2.slots[1].pet);
    EXPECT_TRUE(log.hasFragment("pet 2 of 2 is cut"));
}

class TeamCompareTest : public PvpTest {
protected:
    // Puts a pet into the player's own manager. The returned pointer is used after this function's
    // reference is released, so it relies on the manager keeping the pet.
    QX_PetData* addPet(unsigned long long uid, unsigned short type) {
        QX_PetData* p = new QX_PetData();
        p->setPetID(uid);
        p->setPetTypeID(type);
        p->setPetLevel(5);
        QX_PetMgr::getInstance()->addPetData(p);
        p->release();
        return p;
    }
};

TEST_F(TeamCompareTest, ColumnsArePackedAndBackPopsOnce) {
    role()->setUID(4242);
    QX_TeamData* team = QX_TeamData::getInstance();
    // Own slots 1, 3, 4 and 6 hold pets: 2 and 5 are empty.
    const int filled[] = {1, 3, 4, 6};
    for (int i = 0; i < 4; ++i) {
        // Pets 101 to 104 go to slots 1, 3, 4 and 6 in turn. A pet has to be in the manager before
        // it can be put up by its id.
        addPet(101 + i, static_cast<unsigned short>(1001 + i));
        ASSERT_TRUE(team->petUpByPetID(filled[i], 101 + i));
    }
    kite::RefPtr<QX_DataTeamCompare> record;
    // Set before the scene is built, because the layer is expected to carry this server id as soon
    // as it exists.
    team->setLastServerID(7);
    // Kept now, since scene() gives the running scene and that changes with the push below.
    kite::Scene* base = scene();
    kite::Scene* s = QX_SceneTeamCompare::scene(otherTeam(record, 9, 3));
    ASSERT_NE(s, nullptr);
    auto* layer = dynamic_cast<QX_SceneTeamCompare*>(s->childByTag(QX_SceneTeamCompare::kLayerTag));
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(layer->getCompareData(), record.get());
    EXPECT_EQ(layer->getServerID(), 7);
    kite::Director::getInstance()->pushScene(s);
    runFrames(1);

    const kite::Size room = layer->getOwnColumn()->contentSize();
    std::vector<float> ys;
    for (kite::Node* c : layer->getOwnColumn()->children()) {
        auto* row = dynamic_cast<QX_NodeTeamCompare_Old*>(c);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->getRoleID(), 4242u);
        ys.push_back(row->children().front()->position().y);
    }
    // Each row lies one height below the last, starting at half a height: for a height of 100 that
    // is 50, -50, -150, -250. Were the empty slot 2 given room, the second row would be at -150.
    EXPECT_EQ(ys, (std::vector<float>{room.height / 2, -room.height / 2, -3 * room.height / 2, -5 * room.height / 2}));
    EXPECT_EQ(layer->getEnemyColumn()->children().size(), 3u);
    EXPECT_TRUE(shows(layer, "4321"));
    EXPECT_TRUE(shows(layer, "对手"));

    // Back twice: one pop.
    const size_t depth = kite::Director::getInstance()->sceneCount();
    layer->onBackClicked(nullptr);
    layer->onBackClicked(nullptr);
    runFrames(1);
    EXPECT_EQ(kite::Director::getInstance()->sceneCount(), depth - 1);
    EXPECT_EQ(scene(), base);
}

TEST_F(TeamCompareTest, APetRowAsksForItsRolesFormationAndOpensTheViewOverTheLayer) {
    role()->setUID(4242);
    QX_TeamData* team = QX_TeamData::getInstance();
    team->setLastServerID(7);
    kite::RefPtr<QX_DataTeamCompare> record;
    QX_SceneTeamCompare* layer = QX_SceneTeamCompare::create(otherTeam(record, 9, 2));
    ASSERT_NE(layer, nullptr);
    scene()->addChild(layer);
    auto* other = dynamic_cast<QX_NodeTeamCompare_Old*>(layer->getEnemyColumn()->children().at(1));
    ASSERT_NE(other, nullptr);
    EXPECT_EQ(other->getTypeID(), 2002);

    // Another role: the server last viewed.
    size_t sent = server.frameCount();
    other->onDel2Clicked(nullptr);
    // The last six bytes are the role in four and the server in two, high byte first: 9 and the
    // last server 7.
    EXPECT_EQ(requestsFrom(sent), (std::vector<Bytes>{{0x00, 0x0B, 0x00, 0x28, 0xCA, 0, 0, 0, 9, 0, 7}}));
    EXPECT_TRUE(other->isWaitingForDetail());
    ASSERT_TRUE(replyWith(10443, [](QX_MsgBuffer& b) { detailBody(b, {{11, 2001}, {12, 2002}}, {}, {}); }));
    EXPECT_FALSE(other->isWaitingForDetail()) << "the reply ends the row's listening";
    QX_LayerEqCompare* view = nullptr;
    for (kite::Node* c : layer->children())
        if (auto* v = dynamic_cast<QX_LayerEqCompare*>(c)) view = v;
    ASSERT_NE(view, nullptr);
    // The row shows type 2002, the second pet of the reply, so one filled slot comes before it.
    EXPECT_EQ(view->getIndex(), 1) << "the touched row's pet";
    // Taken away so that the search after the next reply can't find this view again.
    view->removeFromParent();

    // No pet in the detail: no view.
    other->onDel1Clicked(nullptr);
    ASSERT_TRUE(replyWith(10443, [](QX_MsgBuffer& b) { detailBody(b, {}, {}, {}); }));
    for (kite::Node* c : layer->children()) EXPECT_EQ(dynamic_cast<QX_LayerEqCompare*>(c), nullptr);

    // The player's own role: server 0. A row outside a comparison layer shows nothing.
    QX_PetData* pet = new QX_PetData();
    pet->setPetTypeID(1001);
    kite::RefPtr<QX_NodeTeamCompare_Old> own = QX_NodeTeamCompare_Old::create(pet, kite::Point(), 0);
    pet->release();
    // The same id as the player's uid, which makes the request carry server 0 although the last
    // server viewed is still 7.
    own->setRoleID(4242);
    scene()->addChild(own.get());
    sent = server.frameCount();
    own->onDel1Clicked(nullptr);
    // 0x1092 is 4242, the player's own uid.
    EXPECT_EQ(requestsFrom(sent), (std::vector<Bytes>{{0x00, 0x0B, 0x00, 0x28, 0xCA, 0, 0, 0x10, 0x92, 0, 0}}));
    kite::LogCapture log;
    ASSERT_TRUE(replyWith(10443, [](QX_MsgBuffer& b) { detailBody(b, {{11, 1001}}, {}, {}); }));
    EXPECT_TRUE(log.hasFragment("in no comparison layer"));
}
