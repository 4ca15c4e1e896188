// The rank-up and level-up windows pressed as a player would, in
// declared-layout mode over the loopback game server: the rank-up's checks in
// their order, its confirm boxes and request, its success; the level-up's
// auto-fill, its request, the feeding reply and the bar's fills.
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "JavaCallArgs.h"
#include "PetsFixture.h"
#include "QX_ItemData.h"
#include "QX_ItemMgr.h"
#include "QX_ItemTemplate.h"
#include "QX_LayerPetEnhance.h"
#include "QX_LayerPetUpdate.h"
#include "QX_Message.h"
#include "QX_MessageBox2.h"
#include "QX_MessageBox4.h"
#include "QX_RoleData.h"
#include "kite/layout/LayoutReader.h"
#include "kite/render/ProgressTimer.h"
#include "kite/render/TtfLabel.h"
#include "kite/scene/Scene.h"
#include "kite/services/SettingsStore.h"
#include "kite/testing/FakeJavaBridge.h"
#include "kite/testing/UiTestDriver.h"
#include "kite/ui/ControlButton.h"

using pettest::hex;

namespace {

// Sets the role record's coins (its fields are the test's to set).
struct CoinAccess : QX_RoleData {
    // Naming the member through the derived class satisfies the access rule for protected members.
    // The pointer's type is still a member of QX_RoleData, so it applies to the singleton, which
    // is no CoinAccess.
    static void set(unsigned int coin) { QX_RoleData::getInstance()->*(&CoinAccess::m_Coin) = coin; }
};

// Star 3's cumulative coins by quality.
const char* kRanks =
    "<root><rank star=\"3\" quality=\"0\" coin=\"0\"/><rank star=\"3\" quality=\"1\" coin=\"1500\"/>"
    "<rank star=\"3\" quality=\"2\" coin=\"1600\"/></root>";
// Two experience items: 23001 gives 200, 23002 gives 2000.
const char* kExpItems =
    "<data><exps><exp id=\"23001\" exp_add=\"200\"/><exp id=\"23002\" exp_add=\"2000\"/></exps></data>";

// Sixteen upper-case hex digits with leading zeros, the form an 8-byte id has in the hex of a
// frame: 1 gives 0000000000000001. The digits and the terminator take 17 of the 24 characters.
std::string u64(unsigned long long v) {
    char text[24];
    std::snprintf(text, sizeof(text), "%016llX", v);
    return text;
}

}  // namespace

// Both windows run on real managers and a real connection. A test puts pets, items and coins into
// the records, presses a button, then reads the frames the server got or plays the server's reply
// itself.
class GrowthWindowsTest : public PetsTest {
protected:
    void SetUp() override {
        PetsTest::SetUp();
        kite::LayoutReader::setDeclaredLayoutMode(true);
        java_ = kite::FakeJavaBridge::installNew();
        // The same prefix begins the class name under which the level-up test looks up the
        // recorded consumeItem calls.
        kite::SettingsStore::getInstance()->setStringForKey("PACKEAGE", "com/quenor/common/");
        dirs_->writeResource("config/card_rank.xml", kRanks);
        dirs_->writeResource("config/item/item_point.xml", kExpItems);
        // The managers go after the two tables are written, so the next getInstance builds new
        // ones with these files in place and without an earlier test's pets or items.
        QX_PetMgr::destroyInstance();
        QX_ItemMgr::destroyInstance();
        connect();
    }
    void TearDown() override {
        // The mode is a static setting that outlives the fixture, so it is switched back for the
        // tests that follow.
        kite::LayoutReader::setDeclaredLayoutMode(false);
        PetsTest::TearDown();
    }
    // The release gives up the creation reference. From then on the pet lives by the manager's
    // reference, and the returned pointer is borrowed.
    QX_PetData* own(unsigned long long uid, unsigned short quality = 0, unsigned short level = 1,
                    unsigned long long exp = 0) {
        QX_PetData* p = new QX_PetData();
        p->setPetID(uid);
        p->setPetTypeID(1001);  // star 3
        p->setPetQuallity(quality);
        p->setPetLevel(level);
        p->setPetExp(exp);
        pets()->addPetData(p);
        p->release();
        return p;
    }
    // An experience item of a template made here (star 2 for 23001, 4 for 23002).
    void candy(unsigned long long uid, unsigned short id) {
        QX_ItemMgr* items = QX_ItemMgr::getInstance();
        // Items of one id share a template: the first call makes it, later calls find it. The
        // stars set the auto-fill's order, so the star 2 items are taken before the star 4 one.
        if (items->getItemTemplateByID(id) == nullptr) {
            QX_ItemTemplate* t = new QX_ItemTemplate(id, 39);
            t->setItemStar(id == 23001 ? 2 : 4);
            items->addItemTemplate(t);
            t->release();
        }
        QX_ItemData* item = new QX_ItemData(uid, id, 0);
        item->setItemNumber(1);
        items->addItemData(item, false);
        item->release();
        items->sortQX_ItemDataArray();
    }
    template <class W>
    W* onScene(W* w) {
        // A failed create passes through as null, so the test's own ASSERT_NE reports it.
        if (w != nullptr) scene()->addChild(w);
        return w;
    }
    // Gives "-" when no toast is up, the same mark the case table uses, so a row compares directly
    // with the result.
    std::string toastText() const {
        auto* t = dynamic_cast<QX_MessageBox4*>(scene()->childByTag(QX_Message::kToastTag));
        return t != nullptr && t->getTextLabel() != nullptr ? t->getTextLabel()->string() : "-";
    }
    // The waiting indicator sits under the same tag as the confirm box. The cast tells them apart:
    // it gives null for the indicator, so boxText() reads "-" while a request is waiting.
    QX_MessageBox2* box() const { return dynamic_cast<QX_MessageBox2*>(scene()->childByTag(QX_Message::kPopupTag)); }
    std::string boxText() const { return box() != nullptr ? box()->getTextLabel()->string() : "-"; }
    void clearBoxes() {
        // Toasts have a tag of their own and several may be up at once; childByTag finds one at a
        // time, hence the loop.
        QX_Message::sharedQX_Message()->removeALLMessage();
        while (kite::Node* t = scene()->childByTag(QX_Message::kToastTag)) t->removeFromParent(true);
    }
    // The request frames the server got after `before`, in hex.
    std::vector<std::string> sentSince(size_t before) {
        // The frames run so that the client's send can leave, then the server is given time to
        // receive it. If nothing arrives the list stays empty, and the caller's comparison fails.
        runFrames(3);
        server_->waitForFrames(before + 1);
        std::vector<std::string> out;
        // A copy, so frames arriving during the loop do not change what is walked.
        std::vector<LoopbackGameServer::Frame> frames = server_->frames();
        for (size_t i = before; i < frames.size(); ++i) out.push_back(hex(frames[i].bytes));
        return out;
    }

    kite::FakeJavaBridge* java_ = nullptr;
};

// In the expected request 0x0015 = 21 is the length of the whole frame, five bytes in front and
// two 8-byte ids, and 0x28B8 is message 10424. Its reply is 10425.
TEST_F(GrowthWindowsTest, RankUpChecksInOrderConfirmsAndSendsTheTwoIds) {
    setLevel(30);
    // The rank-up request of pets 1 and 2.
    const std::string request = "00150028B8" + u64(1) + u64(2);
    // Rows often break later checks as well, which is what shows the order: the 99-coin row also
    // has a material of quality 1 and level 5, yet gets the coin toast. With 100 coins, exactly
    // the price, the same pets reach the quality box, not the level box.
    struct Case {
        const char* what;
        int mainQuality;
        int materialQuality;  // -1: no material
        int materialLevel;
        unsigned int coins;
        const char* toast;  // "-": none
        const char* box;    // "-": none; else the confirm box's text, whose "继续" sends
    } cases[] = {
        {"the top quality first", 20, -1, 1, 0, "已经达到最大品阶.", "-"},
        {"then a material", 0, -1, 1, 99999, "进化需要吞噬一张相同星级的精灵卡.", "-"},
        {"then the coins (1600 - 1500 = 100 asked)", 0, 1, 5, 99, "进化需要消耗的金币不足.", "-"},
        {"then the material's quality", 0, 1, 5, 100, "-", "训练师, 消耗的材料品阶大于0级, 您是否需要继续?"},
        {"then its level", 0, 0, 5, 1500, "-", "训练师, 消耗的材料等级大于1级, 您是否需要继续?"},
        {"a plain material commits at once", 0, 0, 1, 1500, "-", "-"},
    };
    for (const Case& c : cases) {
        // Every row uses ids 1 and 2 again, so the last row's pets must go first.
        pets()->getPetDataArray()->removeAllObjects();
        clearBoxes();
        own(1, static_cast<unsigned short>(c.mainQuality));
        if (c.materialQuality >= 0)
            own(2, static_cast<unsigned short>(c.materialQuality), static_cast<unsigned short>(c.materialLevel));
        CoinAccess::set(c.coins);
        // No row picks a material: the window comes to pet 2 by itself, so the pets and coins must
        // be in place before it is used.
        QX_LayerPetEnhance* w = onScene(QX_LayerPetEnhance::create(PetEnhanceEntr_Growth, 1));
        ASSERT_NE(w, nullptr) << c.what;
        const size_t before = server_->frameCount();
        w->getCommitButton()->setVisible(true);  // shown below 9 only; the top quality hides it
        w->node("m_pCostIcon")->setPosition(kite::Point(-5000, -5000));  // its icon's menu lies over the buttons
        kite::UiTestDriver::pressButton(w->getCommitButton());
        EXPECT_EQ(toastText(), c.toast) << c.what;
        EXPECT_EQ(boxText(), c.box) << c.what;
        // A toast ends the attempt. A row without one sends in the end, either at once or after
        // the box's OK.
        const bool sends = std::string(c.toast) == "-";
        if (std::string(c.box) != "-") {
            ASSERT_NE(box(), nullptr) << c.what;
            EXPECT_EQ(std::string(box()->getTitleLabel()->string()), "消耗提示");
            // Gives a request sent too early the time to show up in the count.
            runFrames(2);
            EXPECT_EQ(server_->frameCount(), before) << c.what << ": nothing before the box's answer";
            kite::UiTestDriver::pressButton(box()->getOkButton());
        }
        if (sends) {
            EXPECT_EQ(sentSince(before), std::vector<std::string>{request}) << c.what;
            EXPECT_NE(scene()->childByTag(QX_Message::kPopupTag), nullptr) << c.what << ": the waiting indicator";
        } else {
            // sentSince() would wait for a frame that must not come, so the count is compared
            // after a few frames instead.
            runFrames(3);
            EXPECT_EQ(server_->frameCount(), before) << c.what << ": nothing sent";
        }
        w->removeFromParent(true);
    }
}

TEST_F(GrowthWindowsTest, RankUpSuccessClearsTheMaterialAndPlaysTheTimeline) {
    setLevel(30);
    own(1);
    own(2);
    own(3);
    CoinAccess::set(5000);
    QX_LayerPetEnhance* w = onScene(QX_LayerPetEnhance::create(PetEnhanceEntr_Growth, 1));
    ASSERT_NE(w, nullptr);
    // Choosing 3 leaves pet 2 free, so the change of the choice to 2 at the end can be seen.
    w->resetCostPetID(3);
    step();
    ASSERT_EQ(w->getCostID(), 3u);
    // The reply's first byte is the result: here 6 refuses, while 1 below succeeds and is followed
    // by the ids of the pet and its material.
    ASSERT_TRUE(reply(10425, [](QX_MsgBuffer& b) { b.writeU8(6); }));
    EXPECT_EQ(w->getCostID(), 3u) << "a refusal keeps the chosen material";
    EXPECT_FALSE(w->getTimelines()->isRunning());
    // The reply carries ids but no quality, so the test raises the record before the window
    // redraws from it.
    pets()->getPetDataByUID(1)->setPetQuallity(1);
    ASSERT_TRUE(reply(10425, [](QX_MsgBuffer& b) {
        b.writeU8(1);
        b.WriteUINT64(1);
        b.WriteUINT64(3);
    }));
    EXPECT_FALSE(pets()->isPetExist(3)) << "the manager removed the material";
    EXPECT_EQ(w->getTimelines()->runningSequenceName(), QX_LayerPetEnhance::kRankUpTimeline);
    EXPECT_EQ(w->getCostID(), 2u) << "the redraw proposes the next material";
}

TEST_F(GrowthWindowsTest, LevelUpAutoFillStopsAtTheTrainerLevelAndTheFeedAnimatesEachLevel) {
    setLevel(4);  // E(3) = 600 is the auto-fill's target
    own(7, 0, 1, 50);
    candy(901, 23002);
    for (unsigned long long uid : {902, 903, 904}) candy(uid, 23001);
    QX_LayerPetUpdate* w = onScene(QX_LayerPetUpdate::create(7));
    ASSERT_NE(w, nullptr);
    kite::UiTestDriver::pressButton(w->getAutoButton());
    EXPECT_NE(scene()->childByTag(QX_Message::kPopupTag), nullptr) << "载入中";
    // The indicator is up right after the press; the choice is read some frames later, when the
    // fill is done.
    runFrames(3);
    // From the lowest star: 904, 903, 902 give 600 of the 550 needed; 901 is left.
    std::vector<unsigned long long> chosen;
    for (kite::Object* o : w->getChosen()->items()) chosen.push_back(static_cast<QX_ItemData*>(o)->getItemUID());
    EXPECT_EQ(chosen, (std::vector<unsigned long long>{904, 903, 902}));
    EXPECT_EQ(scene()->childByTag(QX_Message::kPopupTag), nullptr) << "the indicator goes";
    // Counts the three items' 200 each, without the 50 the pet already has.
    EXPECT_EQ(std::string(w->label("m_pTextExp")->string()), "可获取经验：600");
    // 50 + 600 = 650 passes 600, the end of level 3, so the preview reads 4.
    EXPECT_EQ(std::string(w->label("m_pTextLevel")->string()), "等级：1 -> 4");

    // The feed: 10422 {pet, 3, the three items in the chosen order}.
    const size_t before = server_->frameCount();
    kite::UiTestDriver::pressButton(w->getFeedButton());
    // 0x0027 = 39 bytes: five in front, the pet's 8, a 2-byte count and three ids of 8. 0x28B6 is
    // message 10422.
    EXPECT_EQ(sentSince(before), std::vector<std::string>{"00270028B6" + u64(7) + "0003" + u64(904) + u64(903) +
                                                          u64(902)});
    EXPECT_NE(scene()->childByTag(QX_Message::kPopupTag), nullptr) << "吞噬中";

    // The record carries the new level (3, 450 of 300..600) when the reply comes.
    pets()->getPetDataByUID(7)->setPetLevel(3);
    pets()->getPetDataByUID(7)->setPetExp(450);
    java_->clearCalls();
    ASSERT_TRUE(reply(10423, [](QX_MsgBuffer& b) {
        b.writeU8(1);
        b.WriteUINT64(0);
    }));
    // One call for each item eaten, not one call with a count of three.
    EXPECT_EQ(qxtest::javaCallArgs(*java_, "com/quenor/common/DataEyeSDKManager", "consumeItem"),
              (std::vector<std::string>{"23001,39,1,升级消耗", "23001,39,1,升级消耗", "23001,39,1,升级消耗"}));
    EXPECT_EQ(scene()->childByTag(QX_Message::kPopupTag), nullptr);
    EXPECT_EQ(w->getChosen()->count(), 0u);
    // One fill to the top, a whole level (2), then the part of level 3.
    ASSERT_EQ(w->getFills().size(), 3u);
    EXPECT_EQ(w->getFills()[0], std::make_pair(-1.0f, 100.0f));
    EXPECT_EQ(w->getFills()[1], std::make_pair(0.0f, 100.0f));
    // 450 lies halfway through 300..600: 150 / 300 = 50 percent.
    EXPECT_EQ(w->getFills()[2], std::make_pair(0.0f, 50.0f));
    std::vector<std::string> levels{w->label("m_pTextLevel")->string()};
    for (int frame = 0; frame < 60; ++frame) {
        step();
        // Keeps a text only when it changes, so the check covers the order of the levels and not
        // the frame on which each appears.
        if (levels.back() != w->label("m_pTextLevel")->string()) levels.push_back(w->label("m_pTextLevel")->string());
    }
    EXPECT_EQ(levels, (std::vector<std::string>{"等级：1", "等级：2", "等级：3"}));
    EXPECT_FLOAT_EQ(w->getBar()->percentage(), 50.0f);
    // 600 - 450 = 150 are left to the next level.
    EXPECT_EQ(std::string(w->label("m_pTextNextExp")->string()), "下级需要经验：150");

    // A refused feed empties the choice too; the manager's box tells why.
    w->addData(QX_ItemMgr::getInstance()->getItemDataByUID(901));
    // Sent through the manager without the feed button; the window still empties its choice when
    // the refusal comes.
    ASSERT_TRUE(pets()->sendpet_eat(7, w->getChosen()));
    ASSERT_TRUE(reply(10423, [](QX_MsgBuffer& b) { b.writeU8(7); }));
    EXPECT_EQ(w->getChosen()->count(), 0u);
    ASSERT_NE(box(), nullptr);
    EXPECT_EQ(std::string(box()->getTitleLabel()->string()), "吞噬失败");
}

// The item manager is new for each test and no candy is added, so the auto-fill finds nothing to
// choose.
TEST_F(GrowthWindowsTest, LevelUpAutoFillWithoutCandiesOffersTheShop) {
    setLevel(4);
    own(7, 0, 1, 50);
    QX_LayerPetUpdate* w = onScene(QX_LayerPetUpdate::create(7));
    ASSERT_NE(w, nullptr);
    kite::UiTestDriver::pressButton(w->getAutoButton());
    runFrames(3);
    EXPECT_EQ(w->getChosen()->count(), 0u);
    // Not null also means that the indicator has given way to a message box, as both use one tag.
    ASSERT_NE(box(), nullptr);
    EXPECT_EQ(std::string(box()->getTitleLabel()->string()), "材料不足");
    EXPECT_EQ(boxText(), "训练师, 糖果不足, 我们去友好商店购买吧.");
}
