// The chapter battle reply as the game receives it: the fight request goes to
// the loopback game server, which answers 10207; a small owner registered for
// the reply hands its body to the fight reader, as the chapter window does.
#include <chrono>
#include <thread>

#include "BattleFixture.h"
#include "LoopbackGameServer.h"
#include "QX_AbsolvedInterface.h"
#include "QX_ClientSocket.h"
#include "QX_GameComposition.h"
#include "QX_ItemData.h"
#include "QX_ItemMgr.h"
#include "QX_ItemTemplate.h"
#include "QX_LayerRechargeItemList.h"
#include "QX_Message.h"
#include "QX_MessageBox2.h"
#include "QX_MessageBox4.h"
#include "QX_NetStructFight.h"
#include "QX_ReplyRegistration.h"
#include "QX_RoleData.h"
#include "QX_SceneGame.h"
#include "QX_SceneMain.h"
#include "QX_UseItemRule.h"
#include "SocketHeartBit.h"
#include "SocketResponse.h"
#include "WaitFor.h"
#include "kite/base/Log.h"
#include "kite/render/TtfLabel.h"
#include "kite/scene/Director.h"
#include "kite/scene/Scene.h"
#include "kite/scene/Scheduler.h"
#include "kite/testing/UiTestDriver.h"
#include "kite/ui/ControlButton.h"

using battletest::Fighter;

namespace {

typedef LoopbackGameServer::Bytes Bytes;
constexpr unsigned short kBuyEnergyId = QX_RoleData::kBuyEnergy.id;

// The reply's owner: reads each 10207 with its reader and keeps what came back.
class ChallengeReceiver : public kite::Object {
public:
    explicit ChallengeReceiver(const QX_NetStructFight& reader) : reader_(reader) { replies_.start(); }
    void onMsgRecv(kite::Object*, SocketResponse* response) {
        QX_MsgBuffer* b = response->getMsgBuffer();
        unsigned short id = 0;
        if (!b->readReplyId(id) || id != QX_NetStructFight::kChallengeReply) return;
        ++received;
        code = 0;
        block = reader_.recvbattle_challenge(b, "bg.png", &code);
    }

    int received = 0;
    unsigned char code = 0;
    kite::RefPtr<p_reward> block;

private:
    QX_NetStructFight reader_;
    QX_ReplyRegistration replies_{this, &ChallengeReceiver::onMsgRecv, {QX_NetStructFight::kChallengeReply}};
};

struct Role : QX_RoleData {
    static void set(unsigned char vip, unsigned short bought, int gems) {
        QX_RoleData* role = QX_RoleData::getInstance();
        role->setVipLevel(vip);
        role->setEnergyBuyTimes(bought);
        role->*(&Role::m_Gold) = gems;
    }
};

Fighter fighter(uint64_t id, int8_t position) {
    Fighter f;
    f.id = id;
    f.position = position;
    return f;
}

// The 10207 body: code, the unused u16 and, for a fight, a record of two
// fighters, an absent block and the stars.
Bytes challenge(uint8_t code, uint8_t result) {
    return LoopbackGameServer::message(QX_NetStructFight::kChallengeReply, [=](QX_MsgBuffer& b) {
        b.writeU8(code);
        b.writeU16(0);
        if (code != 1) return;
        battletest::writeRecord(b, {fighter(1, 1), fighter(2, -1)}, {}, result);
        b.writeU16(0);  // no block
        b.writeU8(2);   // stars
    });
}

// A VIP table whose rows reach 25: 2 energy purchases a day, one more every 8 levels.
std::string vipTable() {
    std::string xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<viplimit energyrecovery=\"120\">\n";
    for (int level = 0; level <= 25; ++level)
        xml += "  <vip level=\"" + std::to_string(level) + "\" energybuymax=\"" + std::to_string(level / 8 + 2) + "\"/>\n";
    return xml + "</viplimit>\n";
}

}  // namespace

class ChapterReplyTest : public BattleTest {
protected:
    void SetUp() override {
        BattleTest::SetUp();
        dirs_->writeResource("config/vip_limit.xml", vipTable());
        dirs_->writeResource("config/role_dailybuy.xml",
                             battletest::readFile(std::string(QX_TEST_FIXTURES "/config/config/role_dailybuy.xml")));
        QX_RoleData::destroyInstance();  // the role record reads the VIP table above when it is made
        ASSERT_TRUE(server_.listening());
        QX_ClientSocket* socket = QX_ClientSocket::getInstance();
        director()->scheduler()->pauseTarget(socket->getHeartBit());
        socket->setServerIP(server_.host());
        socket->setServerPort(server_.port());
    }
    void TearDown() override {
        while (director()->sceneCount() > 1) {
            director()->popScene();
            step();
        }
        receiver_.reset();
        QX_ClientSocket::destroyInstance();
        server_.stop();
        EXPECT_TRUE(qxtest::waitFor([] { return QX_ClientSocket::ioThreadCount() == 0; }));
        QX_RoleData::destroyInstance();
        BattleTest::TearDown();
    }

    void listen(const QX_NetStructFight& reader) { receiver_ = kite::RefPtr<ChallengeReceiver>::adopt(new ChallengeReceiver(reader)); }

    // Asks for the fight on stage 7 and runs frames until the server's answer is handled.
    bool fight(const Bytes& reply) {
        server_.on(QX_AbsolvedInterface::kBattleChallenge.id, LoopbackGameServer::Script().send(reply));
        const int before = receiver_->received;
        if (!QX_AbsolvedInterface::sendbattle_challenge(1, 7)) return false;
        for (int i = 0; i < 400 && receiver_->received == before; ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
            step();
        }
        return receiver_->received == before + 1;
    }
    // The frames the client sent with this id.
    size_t sent(unsigned short id) const {
        size_t n = 0;
        for (unsigned short f : server_.frameIds()) n += f == id;
        return n;
    }
    QX_MessageBox2* box() const { return dynamic_cast<QX_MessageBox2*>(scene()->childByTag(QX_Message::kPopupTag)); }
    std::string toast() const {
        auto* t = dynamic_cast<QX_MessageBox4*>(scene()->childByTag(QX_Message::kToastTag));
        return t && t->getTextLabel() ? t->getTextLabel()->string() : std::string();
    }

    LoopbackGameServer server_;
    kite::RefPtr<ChallengeReceiver> receiver_;
};

TEST_F(ChapterReplyTest, AFightPushesTheBattleWithTheContextOfItsResult) {
    QX_RoleData::getInstance()->setPveHasFailed(false);
    listen(QX_NetStructFight(12, 3400, "000001", 40, 5, 2, 7));
    struct Case {
        uint8_t result;
        int16_t level;
        int32_t energy;
        bool firstFailure;
    } cases[] = {{1, 12, 40, false}, {0, -1, 0, true}, {0, -1, 0, false}};
    for (const Case& k : cases) {
        SCOPED_TRACE(int(k.result));
        ASSERT_TRUE(fight(challenge(1, k.result)));
        EXPECT_EQ(receiver_->code, 1);
        p_reward* block = receiver_->block.get();
        ASSERT_NE(block, nullptr);
        EXPECT_EQ(block->stars, 2);
        EXPECT_EQ(block->previousLevel, k.level);
        EXPECT_EQ(block->previousExperience, 3400);
        EXPECT_EQ(block->previousEnergy, k.energy);
        EXPECT_EQ(block->previousBestScore, 2);
        step();
        QX_SceneGame* layer = static_cast<QX_SceneGame*>(scene()->childByTag(QX_SceneGame::kLayerTag));
        ASSERT_NE(layer, nullptr);
        EXPECT_EQ(layer->getRecord()->getFightType(), 1);
        EXPECT_EQ(layer->getRecord()->bossTag, "000001");
        EXPECT_EQ(layer->getRewardBlock(), block);
        EXPECT_EQ(layer->getFirstFailed(), k.firstFailure);
        EXPECT_EQ(layer->getDungeonLevel(), 7);
        EXPECT_TRUE(layer->getDungeonPlate()->isVisible());
        EXPECT_TRUE(layer->getActorByindexAndType(0, 0)->getBoss() == false);
        director()->popScene();
        step();
    }
    EXPECT_TRUE(QX_RoleData::getInstance()->getPveHasFailed());
    EXPECT_EQ(sent(QX_AbsolvedInterface::kBattleChallenge.id), 3u);
}

// The reader asks the battle windows for the chapter battle's scene and pushes
// what they answer; without that link it pushes nothing, names the missing link
// once and still answers the block.
TEST_F(ChapterReplyTest, TheBattleSceneComesThroughTheReadersHook) {
    QX_RoleData::getInstance()->setPveHasFailed(true);
    listen(QX_NetStructFight(12, 3400, "000001", 40, 5, 2, 7));
    kite::Scene* made = nullptr;
    std::string asked;
    struct Restore {
        ~Restore() { QX_GameComposition::install(); }
    } restore;
    QX_NetStructFight::chapterBattleScene.install([&](recvfight* record, p_reward* block, unsigned short level,
                                                      const char* background, bool firstFailure) -> kite::Scene* {
        asked = std::to_string(record->getFightType()) + " " + std::to_string(block->stars) + " " +
                std::to_string(level) + " " + background + " " + (firstFailure ? "first" : "again");
        return made = kite::Scene::create();
    });
    ASSERT_TRUE(fight(challenge(1, 0)));
    step();
    EXPECT_EQ(asked, "1 2 7 bg.png again");
    EXPECT_EQ(scene(), made);
    director()->popScene();
    step();

    kite::Scene* before = scene();
    QX_NetStructFight::chapterBattleScene.reset();
    kite::LogCapture log;
    ASSERT_TRUE(fight(challenge(1, 1)));
    step();
    EXPECT_EQ(receiver_->code, 1);
    ASSERT_NE(receiver_->block.get(), nullptr);
    EXPECT_EQ(receiver_->block->previousLevel, 12);
    EXPECT_EQ(scene(), before);
    EXPECT_EQ(QX_SceneGame::runningBattle(), nullptr);
    size_t named = 0;
    for (const std::string& line : log.texts())
        named += line.find("QX_NetStructFight::chapterBattleScene") != std::string::npos;
    EXPECT_EQ(named, 1u);
    EXPECT_TRUE(log.has("hook QX_NetStructFight::chapterBattleScene is not installed: nothing done"));
}

TEST_F(ChapterReplyTest, RefusalsCloseTheOpenPopupAndSayWhy) {
    listen(QX_NetStructFight());
    struct Case {
        uint8_t code;
        bool popupKept;      // the popup open before the reply is still there
        const char* toast;   // the toast shown, "" for none
        const char* box;     // the one-button box shown in its place, null for none
    } cases[] = {
        {2, false, "此关卡已经达到今日的远征上限", nullptr},
        {4, false, "", "训练师, 您还不能决斗这个章节！"},
        {9, true, "", nullptr},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(int(k.code));
        scene()->removeAllChildren();
        kite::Node* popup = kite::Node::create();
        scene()->addChild(popup, 1, QX_NetStructFight::kPopupTag);
        ASSERT_TRUE(fight(challenge(k.code, 0)));
        EXPECT_EQ(receiver_->code, k.code);
        EXPECT_EQ(receiver_->block.get(), nullptr);
        EXPECT_EQ(scene()->childByTag(QX_NetStructFight::kPopupTag) == popup, k.popupKept);
        EXPECT_EQ(toast(), k.toast);
        if (k.box) {
            ASSERT_NE(box(), nullptr);
            EXPECT_STREQ(box()->getTitleLabel()->string(), "");
            EXPECT_STREQ(box()->getTextLabel()->string(), k.box);
            EXPECT_TRUE(box()->getOk2Button()->isVisible()) << "one button";
            EXPECT_EQ(box()->getOk2Button()->titleForState(kite::ControlState::Normal), "确定");
        } else {
            EXPECT_EQ(box(), nullptr);
        }
        EXPECT_EQ(QX_SceneGame::runningBattle(), nullptr);
    }
}

// Not enough energy: without refill items to offer, the purchases left today
// (the VIP row's limit less those bought) decide between the purchase box, the
// recharge box (VIP 24 and below) and the toast (above 24).
TEST_F(ChapterReplyTest, AnEnergyShortageOffersWhatThePlayerMayStillBuy) {
    listen(QX_NetStructFight());
    const char* kCharge =
        "训练师，您的精力不足了，并且今日的精力回复的次数已经使用完毕，充值成为更高级的VIP，可以立马增加回复次数";
    struct Case {
        unsigned char vip;
        unsigned short bought;
        const char* text;  // the box's text; null: the toast below, no box
        const char* ok;
    } cases[] = {
        // Limit 2 (VIP 0), one bought: one left at the second price.
        {0, 1, "训练师, 您的精力不足了, 您可以消耗100宝石, 来补充20点精力, 您今天还可以购买 1次。", "确定"},
        // Limit 3 (VIP 8), one bought: two left at the second price.
        {8, 1, "训练师, 您的精力不足了, 您可以消耗100宝石, 来补充20点精力, 您今天还可以购买 2次。", "确定"},
        // Purchases left: the VIP level does not matter.
        {25, 3, "训练师, 您的精力不足了, 您可以消耗200宝石, 来补充20点精力, 您今天还可以购买 2次。", "确定"},
        // None left (limit 5 at VIP 24 and 25), or more bought than the limit.
        {24, 5, kCharge, "充值"},
        {23, 7, kCharge, "充值"},
        {25, 5, nullptr, nullptr},
        {25, 9, nullptr, nullptr},
        {40, 5, nullptr, nullptr},  // past the table: its last row
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(std::to_string(k.vip) + " " + std::to_string(k.bought));
        scene()->removeAllChildren();
        Role::set(k.vip, k.bought, 1000);
        ASSERT_TRUE(fight(challenge(3, 0)));
        EXPECT_EQ(receiver_->code, 3);
        EXPECT_EQ(receiver_->block.get(), nullptr);
        EXPECT_EQ(QX_SceneGame::runningBattle(), nullptr);
        if (k.text == nullptr) {
            EXPECT_EQ(box(), nullptr);
            EXPECT_EQ(toast(), "今日精力购买次数已达上限");
            continue;
        }
        EXPECT_EQ(toast(), "");
        QX_MessageBox2* b = box();
        ASSERT_NE(b, nullptr);
        EXPECT_STREQ(b->getTitleLabel()->string(), "提示");
        EXPECT_STREQ(b->getTextLabel()->string(), k.text);
        EXPECT_TRUE(b->getOkButton()->isVisible());
        EXPECT_EQ(b->getOkButton()->titleForState(kite::ControlState::Normal), k.ok);
        EXPECT_EQ(b->getCancelButton()->titleForState(kite::ControlState::Normal), "取消");
    }
}

TEST_F(ChapterReplyTest, AnEnergyShortageOffersAnEnergyItemWithUsesLeftFirst) {
    listen(QX_NetStructFight());
    Role::set(8, 1, 1000);
    QX_SceneMain* home = QX_SceneMain::create();
    ASSERT_NE(home, nullptr);
    scene()->addChild(home, 0, QX_SceneMain::kHomeLayerTag);
    QX_ResWindow* feature = QX_ResWindow::create();
    home->replaceSubLayer(feature);
    ASSERT_EQ(NSGameFunction::CCFunctionInterface::getCurrentFunctionWnd(), feature);
    // An energy item (use type 1) owned twice, with uses left today.
    QX_ItemMgr* items = QX_ItemMgr::getInstance();
    auto* tmpl = new QX_ItemTemplate(816, 38);
    items->addItemTemplate(tmpl);
    tmpl->release();
    auto* rule = new QX_UseItemRule(816, 1, 3);
    items->addUseItemRule(rule);
    rule->release();
    auto* item = new QX_ItemData(951, 816, 0);
    item->setItemNumber(2);
    items->addOtherItem(item);
    item->release();
    ASSERT_TRUE(fight(challenge(3, 0)));
    EXPECT_EQ(receiver_->code, 3);
    auto* list = dynamic_cast<QX_LayerRechargeItemList*>(feature->getSubLayer());
    ASSERT_NE(list, nullptr) << "the refill list over the feature's window";
    EXPECT_EQ(box(), nullptr) << "and no purchase box";
    EXPECT_EQ(toast(), "");
}

TEST_F(ChapterReplyTest, ThePurchaseBoxBuysEnergyThroughTheRoleRecord) {
    listen(QX_NetStructFight());
    Role::set(8, 1, 1000);
    ASSERT_TRUE(fight(challenge(3, 0)));
    ASSERT_NE(box(), nullptr);
    kite::UiTestDriver::pressButton(box()->getOkButton());
    ASSERT_TRUE(qxtest::waitFor([this] { return sent(kBuyEnergyId) == 1; }));
    const std::vector<LoopbackGameServer::Frame> frames = server_.frames();
    EXPECT_EQ(frames.back().id, kBuyEnergyId);
    EXPECT_EQ(frames.back().payload(), (Bytes{1}));
}
