// The pet manager's growth and sale messages, the detail and restore readers,
// and the guard manager with its rules, through the loopback server.
#include <array>
#include <cstdio>
#include <memory>

#include "JavaCallArgs.h"
#include "PetsFixture.h"
#include "QX_DestinyAttribute.h"
#include "QX_GuardInterface.h"
#include "QX_ItemData.h"
#include "QX_Message.h"
#include "QX_MessageBox2.h"
#include "QX_MessageBox3.h"
#include "QX_MessageBox4.h"
#include "QX_PetDetailReply.h"
#include "QX_PetGuardAttr.h"
#include "QX_PetGuardData.h"
#include "QX_PetQualityCostSpecialTemplete.h"
#include "QX_PetQualityCostSpecialTempleteValue.h"
#include "QX_PetRestoreReply.h"
#include "QX_PetView.h"
#include "kite/base/Log.h"
#include "kite/render/TtfLabel.h"
#include "kite/scene/Scene.h"
#include "kite/services/SettingsStore.h"
#include "kite/testing/FakeJavaBridge.h"
#include "kite/ui/ControlButton.h"

namespace {

// Holds uids in the order the pet manager keeps them, to be compared with order().
typedef std::vector<unsigned long long> Ids;

// Writes the number with its highest byte first, as the frames carry it. The shift goes from 56
// down to 0 and the cast keeps the low byte, so 5 becomes seven zero bytes and then 5.
pettest::Bytes u64(unsigned long long v) {
    pettest::Bytes b;
    for (int s = 56; s >= 0; s -= 8) b.push_back(static_cast<unsigned char>(v >> s));
    return b;
}
// Takes the first part by value and returns it extended, so calls can be nested to build a frame
// from left to right.
pettest::Bytes cat(pettest::Bytes a, const pettest::Bytes& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

struct Attr {
    unsigned char type;
    unsigned int value;
};
// A 16-bit count comes first, then five bytes for each attribute: one for the type and four for
// the value. Two attributes take 2 + 10 = 12 bytes. The cut replies below write this by hand and
// stop early.
void writeAttrs(QX_MsgBuffer& b, const std::vector<Attr>& attrs) {
    b.writeU16(static_cast<unsigned short>(attrs.size()));
    for (const Attr& a : attrs) {
        b.writeU8(a.type);
        b.writeU32(a.value);
    }
}
// Writes one guard record in the order the reader takes it: position, uid, two fixed fields, the
// base list and the high list. The byte 3 is the rank that getRank() gives back later.
void writeGuard(QX_MsgBuffer& b, unsigned char pos, unsigned long long uid, const std::vector<Attr>& base,
                const std::vector<Attr>& high) {
    b.writeU8(pos);
    b.WriteUINT64(uid);
    b.writeU16(9);
    b.writeU8(3);
    writeAttrs(b, base);
    writeAttrs(b, high);
}
// Makes a list comparable with a plain vector. A null list gives an empty one, so a test cannot
// tell the two apart through this helper.
std::vector<unsigned int> values(kite::ObjectArray* list) {
    std::vector<unsigned int> out;
    for (unsigned int i = 0; list && i < list->count(); ++i)
        out.push_back(static_cast<QX_PetGuardAttr*>(list->objectAtIndex(i))->getAddValue());
    return out;
}

}  // namespace

// The fixture adds two things to the pet tests: a fake Java bridge that records the consumption
// reports, and the message box layouts, so that toasts and popups can be built and read. Tests
// send a request or feed in a server reply, then compare the pet order, the reports and the box
// texts.
class GrowthTest : public PetsTest {
protected:
    void SetUp() override {
        PetsTest::SetUp();
        java_ = kite::FakeJavaBridge::installNew();
        // The reports go to a Java class under this path, and consumed() looks for exactly that
        // class name. If the two differ, every list of reports comes back empty.
        kite::SettingsStore::getInstance()->setStringForKey("PACKEAGE", "com/quenor/common/");
        for (const char* layout : {QX_MessageBox2::kLayoutFile, QX_MessageBox3::kLayoutFile, QX_MessageBox4::kLayoutFile})
            dirs_->writeResource(layout, pettest::readFile(std::string(QX_TEST_FIXTURES "/layouts/") + layout));
        // The guard manager reads this table when its instance is created, so the table must be in
        // place before a test first asks for the instance.
        useTable("config/partner.xml");
        connect();
    }

    // The quality matters in the rank-up test, where it chooses the recipe. The pointer returned
    // is good only while the manager keeps the pet.
    QX_PetData* addPet(unsigned long long uid, unsigned short type, unsigned short quality = 0) {
        QX_PetData* p = new QX_PetData();
        p->setPetID(uid);
        p->setPetTypeID(type);
        p->setPetQuallity(quality);
        pets()->addPetData(p);
        p->release();
        return p;
    }
    // The item is autoreleased, so it has to go into a list at once if it is to outlive the
    // current pool.
    static QX_ItemData* item(unsigned long long uid) {
        QX_ItemData* i = new QX_ItemData();
        i->autorelease();
        i->setItemUID(uid);
        return i;
    }
    std::vector<std::string> consumed() const {
        return qxtest::javaCallArgs(*java_, "com/quenor/common/DataEyeSDKManager", "consumeItem");
    }
    QX_MessageBox2* popup() const { return dynamic_cast<QX_MessageBox2*>(scene()->childByTag(QX_Message::kPopupTag)); }
    QX_MessageBox4* toast() const { return dynamic_cast<QX_MessageBox4*>(scene()->childByTag(QX_Message::kToastTag)); }
    // A dash stands for no box at all, which keeps that case apart from a box whose title is the
    // empty string. The failure tables below use both.
    std::string popupTitle() const { return popup() ? popup()->getTitleLabel()->string() : "-"; }
    std::string popupText() const { return popup() ? popup()->getTextLabel()->string() : "-"; }
    std::string toastText() const { return toast() ? toast()->getTextLabel()->string() : "-"; }
    void clearBoxes() {
        // Popup, toasts and recorded Java calls are all cleared, so each table row sees only what
        // its own reply caused. More than one toast can be up, hence the loop that follows.
        QX_Message::sharedQX_Message()->removeALLMessage();
        while (kite::Node* t = scene()->childByTag(QX_Message::kToastTag)) t->removeFromParent(true);
        java_->clearCalls();
    }
    // The bytes of the last request the server got.
    pettest::Bytes lastRequest() {
        const size_t before = server_->frameCount();
        EXPECT_TRUE(server_->waitForFrames(before == 0 ? 1 : before));
        return server_->frames().back().bytes;
    }
    pettest::Bytes sent(const std::function<bool()>& send) {
        // The count is read before sending, so the wait is for one new frame and the last frame is
        // the one just sent.
        const size_t before = server_->frameCount();
        EXPECT_TRUE(send());
        EXPECT_TRUE(server_->waitForFrames(before + 1));
        return server_->frames().back().bytes;
    }

    kite::FakeJavaBridge* java_ = nullptr;
};

TEST_F(GrowthTest, RequestsAreFramedByteForByte) {
    addPet(1, 1001);
    addPet(2, 1006);
    addPet(3, 1001);
    // Pets 1 and 2 are flagged and pet 3 is not, so the sale frame must carry two uids and leave
    // the third out.
    for (unsigned long long uid : {1ull, 2ull}) pets()->getPetDataByUID(uid)->setReadyForSold(true);
    QX_GuardInterface* guards = QX_GuardInterface::getInstance();
    // The frames share one head: a 16-bit length that counts itself, a zero byte and a 16-bit
    // message id. The sale has length 0x17, or 23: 5 for the head, 2 for the count and 16 for two
    // uids. Its id 0x28AE is 10414, one below that of its reply, 10415.
    struct Case {
        std::function<bool()> send;
        pettest::Bytes bytes;
    } cases[] = {
        {[this] { return pets()->sendpet_sell(); }, cat(cat({0x00, 0x17, 0x00, 0x28, 0xAE, 0x00, 0x02}, u64(1)), u64(2))},
        {[] { return QX_PetMgr::sendpet_up_rank(7, 0); }, cat(cat({0x00, 0x15, 0x00, 0x28, 0xB8}, u64(7)), u64(0))},
        {[] { return QX_GuardInterface::send_PetGuardInfo(); }, {0x00, 0x05, 0x00, 0x28, 0xCC}},
        {[guards] { return guards->send_PetGuardSet(0x0102030405060708ull, 3); },
         {0x00, 0x0E, 0x00, 0x28, 0xCE, 1, 2, 3, 4, 5, 6, 7, 8, 3}},
        {[guards] { return guards->send_PetGuardRefresh(2, QX_GuardInterface::Locks{1, 0, 0, 1, 0, 0}); },
         {0x00, 0x0E, 0x00, 0x28, 0xD0, 0x02, 0x00, 0x06, 1, 0, 0, 1, 0, 0}},
        {[this] {
             kite::ObjectArray* m = kite::ObjectArray::create();
             // The materials are sent by uid after a count of their own, so one item gives 5 + 8 +
             // 2 + 8 = 23 bytes, again 0x17.
             m->addObject(item(9));
             return pets()->sendpet_eat(5, m);
         },
         cat(cat(cat({0x00, 0x17, 0x00, 0x28, 0xB6}, u64(5)), {0x00, 0x01}), u64(9))},
        {[] { return QX_PetMgr::sendpet_detail(4); }, cat({0x00, 0x0D, 0x00, 0x28, 0xB0}, u64(4))},
        {[] { return QX_PetMgr::sendpet_restore(4); }, cat({0x00, 0x0D, 0x00, 0x28, 0xEB}, u64(4))},
    };
    // The cases run in order and leave state behind: the re-roll sets the current position and the
    // feeding leaves one held material. Both are checked further down.
    for (const Case& c : cases) EXPECT_EQ(sent(c.send), c.bytes);
    EXPECT_EQ(guards->getCurPos(), 2) << "the re-roll's position is the current one";

    // More ids than a frame carries: not sent, and the materials held stay.
    const size_t before = server_->frameCount();
    kite::LogCapture log;
    EXPECT_FALSE(QX_PetMgr::sendpet_sell(Ids(QX_PetMgr::kMaxSellIds + 1, 1)));
    kite::ObjectArray* many = kite::ObjectArray::create();
    // The loop runs up to and including the limit, which gives one material too many.
    for (unsigned int i = 0; i <= QX_PetMgr::kMaxEatIds; ++i) many->addObject(item(i));
    EXPECT_FALSE(pets()->sendpet_eat(1, many));
    // The single material is the one from the feeding request sent above. A refused request must
    // not replace it, since the reply to the first one still has to work on that list.
    EXPECT_EQ(pets()->getEatMaterials()->count(), 1u);
    EXPECT_TRUE(log.hasFragment("not sent"));
    EXPECT_EQ(server_->frameCount(), before);
}

TEST_F(GrowthTest, RankUpRemovesTheMaterialAndReportsWhatWasSpent) {
    // Two more recipes: five items (id 7) and two items (id 8).
    auto recipe = [this](unsigned short id, int items) {
        // Each recipe lists item types from 500 upwards with amounts 1, 2, 3 and so on, so a
        // report such as "502,item,3" can be traced to its third entry.
        auto* r = new QX_PetQualityCostSpecialTemplete();
        r->setCostID(id);
        for (int i = 0; i < items; ++i) {
            auto* v = new QX_PetQualityCostSpecialTempleteValue();
            v->setItemTypeID(static_cast<unsigned short>(500 + i));
            v->setNum(static_cast<unsigned int>(i + 1));
            r->values()->addObject(v);
            v->release();
        }
        pets()->godCosts()->addObject(r);
        r->release();
    };
    recipe(7, 5);
    recipe(8, 2);
    // Type 1006 gets both recipes, so pets 3 and 4 differ only in quality and that alone decides
    // which recipe is reported.
    pets()->getPetTemplateByID(1006)->setRankGodID(7);
    pets()->getPetTemplateByID(1006)->setRankSaintID(8);
    auto rankUp = [this](unsigned long long main, unsigned long long material) {
        // Success is code 1 followed by the uids of the main pet and the material. A material of 0
        // means a breakthrough, where items are spent and no pet is.
        return reply(10425, [=](QX_MsgBuffer& b) {
            b.writeU8(1);
            b.WriteUINT64(main);
            b.WriteUINT64(material);
        });
    };
    addPet(1, 1001, 20);
    addPet(2, 1001, 10);
    addPet(3, 1006, 10);
    addPet(4, 1006, 20);
    addPet(5, 1001, 5);
    // Something has to be in the detail list first, or the check that a rank-up empties it would
    // prove nothing.
    pets()->getPetDataByUID(1)->detailAttributes()->addObject(QX_DestinyAttribute::create());

    ASSERT_TRUE(rankUp(1, 2));
    EXPECT_EQ(order(), (Ids{1, 3, 4, 5}));
    // The report names the material's type, 1001, and not its uid, 2. Pet 2 must therefore be
    // looked up before it is removed.
    EXPECT_EQ(consumed(), (std::vector<std::string>{"1001,pet,1,进化消耗"}));
    EXPECT_EQ(pets()->getPetDataByUID(1)->detailAttributes()->count(), 0u) << "details emptied";

    // Breakthroughs (material 0): quality 10 names the god recipe (five items, four reported), 20 the
    // saint recipe (two items), any other quality no recipe.
    struct Case {
        unsigned long long main;
        std::vector<std::string> reports;
    } cases[] = {
        {3, {"500,item,1,宠物转生", "501,item,2,宠物转生", "502,item,3,宠物转生", "503,item,4,宠物转生"}},
        {4, {"500,item,1,宠物转生", "501,item,2,宠物转生"}},
        {5, {}},
    };
    for (const Case& c : cases) {
        clearBoxes();
        kite::LogCapture log;
        ASSERT_TRUE(rankUp(c.main, 0));
        EXPECT_EQ(consumed(), c.reports) << c.main;
        if (c.reports.empty()) {
            EXPECT_TRUE(log.has("Pet rank up err! rank:0"));
        }
    }
    EXPECT_EQ(order(), (Ids{1, 3, 4, 5}));
    // A material equal to the main pet removes nothing.
    clearBoxes();
    {
        kite::LogCapture log;
        // Removing the material here would delete the pet that was just raised. The reply is
        // logged instead, and nothing is reported as spent.
        ASSERT_TRUE(rankUp(3, 3));
        EXPECT_TRUE(pets()->isPetExist(3));
        EXPECT_TRUE(log.hasFragment("is the main pet"));
        EXPECT_TRUE(consumed().empty());
    }

    // A failure shows either a toast or a popup. Code 13 gives a toast, while 6 and the unknown 99
    // give a popup with an empty title, and 99 falls back to the general text.
    struct Failure {
        unsigned char code;
        std::string toast, title, text;
    } failures[] = {
        {13, "精灵需要转生", "-", "-"},
        {6, "-", "", "升品失败, 金币不足"},
        {99, "-", "", "升品失败,请检查您的升品条件."},
    };
    for (const Failure& f : failures) {
        clearBoxes();
        ASSERT_TRUE(reply(10425, [&](QX_MsgBuffer& b) { b.writeU8(f.code); }));
        EXPECT_EQ(toastText(), f.toast) << int(f.code);
        EXPECT_EQ(popupTitle(), f.title) << int(f.code);
        EXPECT_EQ(popupText(), f.text) << int(f.code);
        if (popup()) {
            EXPECT_EQ(popup()->getOkButton()->titleForState(kite::ControlState::Normal), "确定");
        }
    }
    // An empty body does nothing, not even closing the boxes.
    clearBoxes();
    // Raises a popup first, so that it can be seen to survive a reply without a code byte.
    QX_Message::sharedQX_Message()->showMessage("", 15.0f);
    ASSERT_TRUE(reply(10425, [](QX_MsgBuffer&) {}));
    EXPECT_NE(scene()->childByTag(QX_Message::kPopupTag), nullptr);
    EXPECT_EQ(order(), (Ids{1, 3, 4, 5}));
}

TEST_F(GrowthTest, FeedingRemovesOnlyMaterialsThatArePetRecordsAndSaleFollowsTheFlags) {
    addPet(1, 1001);
    addPet(2, 1001);
    addPet(3, 1006);
    // Items whose ids equal pet uids 2 and 3: no pet goes.
    kite::RefPtr<kite::ObjectArray> materials = kite::ObjectArray::create();
    materials->addObject(item(2));
    materials->addObject(item(3));
    // The first argument is the pet that is fed and the list holds what it consumes. The manager
    // keeps a list of its own until the reply comes, which is why emptying the caller's list
    // afterwards does no harm.
    ASSERT_TRUE(pets()->sendpet_eat(1, materials.get()));
    materials->removeAllObjects();  // the caller's list is not the one the reply works on
    EXPECT_EQ(pets()->getEatMaterials()->count(), 2u);
    QX_Message::sharedQX_Message()->showMessage("", 15.0f);
    {
        kite::LogCapture log;
        ASSERT_TRUE(reply(10423, [](QX_MsgBuffer& b) {
            b.writeU8(1);
            b.WriteUINT64(0);
        }));
        // The log counts both materials although no pet leaves. The items share uids 2 and 3 with
        // pets, so matching by uid alone would have removed the wrong records.
        EXPECT_TRUE(log.has("remove general 2"));
    }
    EXPECT_EQ(order(), (Ids{1, 2, 3}));
    EXPECT_EQ(pets()->getEatMaterials(), nullptr) << "materials emptied";
    EXPECT_NE(scene()->childByTag(QX_Message::kPopupTag), nullptr) << "success leaves the waiting indicator";

    // A material that is a pet record itself goes.
    materials->addObject(pets()->getPetDataByUID(3));
    ASSERT_TRUE(pets()->sendpet_eat(1, materials.get()));
    ASSERT_TRUE(reply(10423, [](QX_MsgBuffer& b) {
        b.writeU8(1);
        b.WriteUINT64(0);
    }));
    EXPECT_EQ(order(), (Ids{1, 2}));

    struct Failure {
        int code;  // -1: the reply has no code
        const char* text;
    } failures[] = {{2, "被吞噬精灵有已上阵精灵"}, {7, "未知原因"}, {9, "不能吞噬炼金工厂守护神"}, {-1, "未知原因"}};
    for (const Failure& f : failures) {
        clearBoxes();
        // The list still holds the record of pet 3 and keeps it alive after its removal, so it can
        // be sent again for each failure row.
        ASSERT_TRUE(pets()->sendpet_eat(1, materials.get()));
        ASSERT_TRUE(reply(10423, [&](QX_MsgBuffer& b) {
            if (f.code >= 0) b.writeU8(static_cast<unsigned char>(f.code));
        }));
        EXPECT_EQ(popupTitle(), "吞噬失败") << f.code;
        EXPECT_EQ(popupText(), f.text) << f.code;
        // A failure drops the held materials too, even when the reply has no code, so the next
        // feeding starts from nothing.
        EXPECT_EQ(pets()->getEatMaterials(), nullptr);
    }
    EXPECT_EQ(order(), (Ids{1, 2}));

    // Sale: code 1 removes the flagged pets; any other code clears every flag.
    pets()->getPetDataByUID(1)->setReadyForSold(true);
    {
        kite::LogCapture log;
        // Any code but 1 keeps both pets and takes the flag off pet 1. If the flag stayed, the
        // successful sale below would remove pet 1 along with pet 2.
        ASSERT_TRUE(reply(10415, [](QX_MsgBuffer& b) { b.writeU8(0); }));
        EXPECT_TRUE(log.has("SC_GER_SELL errorcode:0"));
    }
    EXPECT_EQ(order(), (Ids{1, 2}));
    EXPECT_FALSE(pets()->getPetDataByUID(1)->getReadyForSold());
    pets()->getPetDataByUID(2)->setReadyForSold(true);
    ASSERT_TRUE(reply(10415, [](QX_MsgBuffer& b) {
        b.writeU8(1);
        b.writeU16(0);
    }));
    EXPECT_EQ(order(), (Ids{1}));
}

TEST_F(GrowthTest, DetailAndRestoreReaders) {
    addPet(1, 1001);
    addPet(2, 1001);
    // Writes the uid and then as many 16-bit values as asked for, counting up from 100. The value
    // at index 3 is 103, so a swapped pair would show.
    auto payload = [](unsigned long long uid, int count) {
        QX_MsgBuffer* b = new QX_MsgBuffer();
        b->WriteUINT64(uid);
        for (int i = 0; i < count; ++i) b->writeU16(static_cast<unsigned short>(100 + i));
        return std::unique_ptr<QX_MsgBuffer>(b);
    };
    kite::ObjectArray* details = pets()->getPetDataByUID(2)->detailAttributes();
    // The second argument is the uid the caller is waiting for. A reply for another pet is
    // refused, and the list of the awaited pet stays empty.
    EXPECT_FALSE(QX_PetDetailReply::read(payload(1, 14).get(), 2)) << "another pet's reply";
    EXPECT_EQ(details->count(), 0u);
    ASSERT_TRUE(QX_PetDetailReply::read(payload(2, 14).get(), 2));
    ASSERT_EQ(details->count(), 14u);
    // The values carry no type on the wire; their place decides it. The first value, 100, is of
    // type 11 and the last, 113, of type 6.
    const int types[] = {11, 12, 7, 8, 9, 10, 13, 14, 15, 16, 3, 4, 5, 6};
    for (int i = 0; i < 14; ++i) {
        auto* a = static_cast<QX_DestinyAttribute*>(details->objectAtIndex(static_cast<unsigned int>(i)));
        EXPECT_EQ(a->getType(), types[i]);
        EXPECT_FLOAT_EQ(a->getValue(), static_cast<float>(100 + i));
    }
    // A reply cut short changes nothing: all fourteen earlier values stay, so the reader must have
    // the whole set before it touches the list.
    EXPECT_FALSE(QX_PetDetailReply::read(payload(2, 5).get(), 2)) << "cut after five";
    EXPECT_EQ(details->count(), 14u);
    EXPECT_FLOAT_EQ(static_cast<QX_DestinyAttribute*>(details->objectAtIndex(0))->getValue(), 100.0f);

    // Restore: whole cards until the cut; texts of codes 1 to 4.
    QX_MsgBuffer cut;
    cut.writeU8(0);
    cut.writeU16(3);
    // A card is three values: rank, level and type. The seven values make cards (12, 30, 1001) and
    // (0, 1, 1006) and leave a lone 5, so two cards are read although the count says three.
    for (unsigned short v : {12, 30, 1001, 0, 1, 1006, 5}) cut.writeU16(v);
    // Starts at a value the message does not contain, so the 0 found afterwards must have been
    // written by the reader.
    unsigned char code = 9;
    kite::RefPtr<kite::ObjectArray> cards = kite::ObjectArray::create();
    ASSERT_TRUE(QX_PetRestoreReply::read(&cut, &code, cards.get()));
    EXPECT_EQ(code, 0);
    ASSERT_EQ(cards->count(), 2u);
    auto* first = static_cast<QX_PetView*>(cards->objectAtIndex(0));
    EXPECT_EQ(first->getRank(), 12);
    EXPECT_EQ(first->getLevel(), 30);
    EXPECT_EQ(first->getTypeID(), 1001);
    EXPECT_EQ(static_cast<QX_PetView*>(cards->objectAtIndex(1))->getTypeID(), 1006);
    const char* texts[] = {nullptr, "卡牌不存在", "经验卡牌不能退化", "品阶为0, 无法退化", "宝石不足", nullptr};
    for (unsigned char c = 0; c <= 5; ++c) {
        // Codes 0 and 5 have no text and give null. It is replaced by a dash because a string
        // cannot be built from a null pointer.
        const char* t = QX_PetRestoreReply::failureText(c);
        EXPECT_EQ(std::string(t ? t : "-"), std::string(texts[c] ? texts[c] : "-")) << int(c);
    }
}

TEST_F(GrowthTest, GuardRepliesKeepSixGuardsAndWholeLists) {
    // Asking for the instance creates it, and that registers its three message handlers next to
    // the pet manager's ten.
    QX_GuardInterface* guards = QX_GuardInterface::getInstance();
    EXPECT_EQ(socket_->registeredCount(), 13u) << "the pet manager's ten and the guards' three";
    // Seven records: six read.
    ASSERT_TRUE(reply(10445, [](QX_MsgBuffer& b) {
        b.writeU16(7);
        // Positions run from 1 to 7 and uids from 101 to 107. The seventh record is dropped, so
        // position 7 is not found while uid 106 still stands at position 6.
        for (unsigned char i = 1; i <= 7; ++i) writeGuard(b, i, 100 + i, {{1, i}}, {{5, 10u * i}});
    }));
    for (int slot = 0; slot < 6; ++slot) ASSERT_NE(guards->getSlot(slot), nullptr) << slot;
    EXPECT_EQ(guards->getPetGuardDataByPos(7), nullptr);
    EXPECT_EQ(guards->getPetGuardDataByUid(106)->getPetPos(), 6);
    // The third record cut: two.
    ASSERT_TRUE(reply(10445, [](QX_MsgBuffer& b) {
        // The count promises three records, but the third ends after its uid. The two whole ones
        // replace the earlier six, so slot 2 is empty again.
        b.writeU16(3);
        writeGuard(b, 1, 11, {{1, 1}}, {});
        writeGuard(b, 4, 14, {{1, 2}}, {{5, 40}, {6, 41}});
        b.writeU8(5);
        b.WriteUINT64(15);
    }));
    EXPECT_NE(guards->getSlot(1), nullptr);
    EXPECT_EQ(guards->getSlot(2), nullptr);
    EXPECT_TRUE(QX_GuardInterface::checkIsGuardPet(14));
    {
        kite::LogCapture log;
        // The uid is 2 to the power of 32 and needs more than 32 bits. Cut to 32 bits it would be
        // 0, so the log line shows that the full value is used.
        EXPECT_FALSE(QX_GuardInterface::checkIsGuardPet(0x100000000ull));
        EXPECT_TRUE(log.has("ERROR:QX_GuardInterface not find uid=4294967296"));
    }

    // Placing on an occupied position: the pet and base list change, rank and high list stay.
    ASSERT_TRUE(reply(10447, [](QX_MsgBuffer& b) {
        // In the guard replies code 0 means success, unlike the pet replies above, where it is 1.
        // The uid, the position and a base list follow, but no high list.
        b.writeU8(0);
        b.WriteUINT64(20);
        b.writeU8(4);
        writeAttrs(b, {{2, 7}, {7, 8}});
    }));
    // The same pointer is used down to the re-rolls, so later replies have to change this record
    // in place and not put a new one in its slot.
    QX_PetGuardData* four = guards->getPetGuardDataByPos(4);
    ASSERT_NE(four, nullptr);
    EXPECT_EQ(four->getPetUid(), 20u);
    EXPECT_EQ(values(four->getBaseAttr()), (std::vector<unsigned int>{7, 8}));
    EXPECT_EQ(values(four->getHightAttr()), (std::vector<unsigned int>{40, 41}));
    EXPECT_EQ(four->getRank(), 3);
    // A cut base list keeps the guard as it was.
    ASSERT_TRUE(reply(10447, [](QX_MsgBuffer& b) {
        b.writeU8(0);
        b.WriteUINT64(21);
        b.writeU8(4);
        // Two attributes are promised but the message ends after one type byte. The list has to be
        // read in full before the uid is changed, or the guard would be left with pet 21 and the
        // old attributes.
        b.writeU16(2);
        b.writeU8(1);
    }));
    EXPECT_EQ(four->getPetUid(), 20u);
    EXPECT_EQ(values(four->getBaseAttr()), (std::vector<unsigned int>{7, 8}));

    // A re-roll of position 4 changes that guard; a cut high list keeps the old one.
    ASSERT_TRUE(guards->send_PetGuardRefresh(4, QX_GuardInterface::Locks{}));
    ASSERT_TRUE(reply(10449, [](QX_MsgBuffer& b) {
        b.writeU8(0);
        writeAttrs(b, {{5, 1}, {6, 2}, {7, 3}});
    }));
    EXPECT_EQ(values(four->getHightAttr()), (std::vector<unsigned int>{1, 2, 3}));
    ASSERT_TRUE(reply(10449, [](QX_MsgBuffer& b) {
        b.writeU8(0);
        // One of the two promised attributes is complete. It is still not used, since a high list
        // is replaced whole or not at all.
        b.writeU16(2);
        b.writeU8(5);
        b.writeU32(9);
    }));
    EXPECT_EQ(values(four->getHightAttr()), (std::vector<unsigned int>{1, 2, 3}));
    EXPECT_EQ(values(guards->getPetGuardDataByPos(1)->getHightAttr()), (std::vector<unsigned int>{}));

    // Slots full and a new position: nothing changes.
    for (unsigned long long uid = 30; uid < 34; ++uid) QX_GuardInterface::setGuardPet(uid, true);
    ASSERT_TRUE(reply(10447, [](QX_MsgBuffer& b) {
        b.writeU8(0);
        b.WriteUINT64(40);
        b.writeU8(2);  // no guard there
        writeAttrs(b, {});
    }));
    EXPECT_EQ(guards->getPetGuardDataByUid(40), nullptr);

    // Failure toasts of both replies; code 7 shows nothing.
    struct Toast {
        unsigned short id;
        unsigned char code;
        const char* text;
    } toasts[] = {
        {10447, 1, "背包中无此卡牌"}, {10447, 2, "经验卡片不能作为守护精灵"}, {10447, 3, "位置参数错误"},
        {10447, 4, "出战卡牌中有同类卡牌"}, {10447, 5, "守护精灵中有同类卡牌"}, {10447, 6, "对应位置无上阵卡牌"},
        {10447, 7, "-"}, {10449, 1, "未放入守护精灵"}, {10449, 2, "锁定参数错误"},
        {10449, 3, "高级属性低于2条，不能锁定"}, {10449, 4, "锁定了未激活属性"}, {10449, 5, "不能锁住全部属性"},
        {10449, 6, "宝石不足"}, {10449, 7, "-"},
    };
    // A reply with a failure code has no further fields. Code 7 has no text in either message, and
    // the dash in the table expects no toast.
    for (const Toast& t : toasts) {
        clearBoxes();
        ASSERT_TRUE(reply(t.id, [&](QX_MsgBuffer& b) { b.writeU8(t.code); }));
        EXPECT_EQ(toastText(), t.text) << t.id << " " << int(t.code);
    }
    // Destroying the instance has to take its handlers off the socket, or later messages would
    // reach an object that is gone.
    QX_GuardInterface::destroyInstance();
    EXPECT_EQ(socket_->registeredCount(), 10u) << "the guards' three unregistered";
}

TEST_F(GrowthTest, GuardRulesGiveStarsAndLockPrices) {
    QX_GuardInterface* guards = QX_GuardInterface::getInstance();
    EXPECT_EQ(guards->getRankByValAndType(50, 3), 1) << "no ranges for type 3";
    // A range includes its upper end: 300 still gives 2 and 301 already gives 3. A value or type
    // outside the table gives 1, the lowest star.
    EXPECT_EQ(guards->getRankByValAndType(300, 1), 2) << "a value equal to a max";
    EXPECT_EQ(guards->getRankByValAndType(301, 1), 3);
    EXPECT_EQ(guards->getRankByValAndType(5000, 1), 1) << "in no range";
    EXPECT_EQ(guards->getRankByValAndType(5, 99), 1) << "no such type";
    EXPECT_EQ(guards->getCostByLockNum(0), 20u);
    EXPECT_EQ(guards->getCostByLockNum(5), 640u);
    // The price is looked up by the number of locks. There is no row for 6, and a missing row
    // costs 0.
    EXPECT_EQ(guards->getCostByLockNum(6), 0u);
    // The table is read once for each instance, so the instance has to go before a changed table
    // can take effect. The pointer held in guards is dead from here until it is assigned again.
    QX_GuardInterface::destroyInstance();

    // Without a row of 0 locks, and without the table at all.
    dirs_->writeResource("config/partner.xml", "<partner><lock><lock num=\"1\" gold=\"7\"/></lock></partner>");
    // The new table prices one lock only, so 0 locks now cost 0 where they cost 20 before.
    EXPECT_EQ(QX_GuardInterface::getInstance()->getCostByLockNum(0), 0u);
    EXPECT_EQ(QX_GuardInterface::getInstance()->getCostByLockNum(1), 7u);
    QX_GuardInterface::destroyInstance();
    std::remove((dirs_->root() + "/config/partner.xml").c_str());
    // The capture starts before the instance is asked for, because the load error is logged while
    // it is being created.
    kite::LogCapture log;
    guards = QX_GuardInterface::getInstance();
    EXPECT_TRUE(log.has("ERROR: QX_GuardInterface load error"));
    // The value 300 gave 2 with the table in place. Without ranges it falls back to 1, and without
    // lock rows every price asked for here is 0.
    EXPECT_EQ(guards->getRankByValAndType(300, 1), 1);
    EXPECT_EQ(guards->getCostByLockNum(1), 0u);
}
