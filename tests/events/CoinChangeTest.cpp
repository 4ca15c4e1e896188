// The coin-change window: its counters at and below the day's limit, the
// trade reply of the coin kind with and without its fight, replies of other
// purchases while it is open, trades refused before a request, and the skip
// switch.
#include <string>

#include "QX_ChangeCoinInterface.h"
#include "QX_LayerEventChangeCoin.h"
#include "QX_SceneGame.h"
#include "QX_TutorialMgr.h"
#include "RewardsFixture.h"
#include "kite/render/Sprite.h"
#include "kite/services/SettingsStore.h"
#include "kite/testing/EngineTestHooks.h"
#include "kite/ui/ControlButton.h"
#include "kite/ui/SpriteMenuItem.h"
#include "recvfight.h"

namespace {

class CoinChangeTest : public RewardsTest {
protected:
    // The base fixture comes first because dirs_ is needed here, and the file must be written
    // before initVipConfig() reads it. The skip key is reset so that each test starts with fights
    // shown.
    void SetUp() override {
        RewardsTest::SetUp();
        dirs_->writeResource("config/vip_limit.xml",
                             readFile(std::string(QX_TEST_FIXTURES "/config/config/vip_limit.xml")));
        ASSERT_TRUE(role()->initVipConfig());
        role()->setVipLevel(0);  // 4 trades a day
        kite::SettingsStore::getInstance()->setBoolForKey(QX_LayerEventChangeCoin::kSkipKey, false);
    }
    static QX_RoleData* role() { return QX_RoleData::getInstance(); }
    // The caller holds a reference besides the scene's, so the window can be used after it has
    // left the scene and is destroyed only when both are gone.
    kite::RefPtr<QX_LayerEventChangeCoin> open() {
        kite::RefPtr<QX_LayerEventChangeCoin> w(QX_LayerEventChangeCoin::create());
        if (w) scene()->addChild(w.get());
        return w;
    }
    static bool modal() { return QX_TutorialMgr::getInstance()->getModelDilogState(QX_LayerEventChangeCoin::kModalKey); }
    // 10106 {result, kind, u16, u16, A, B, has fight}.
    bool trade(unsigned char result, unsigned char kind, unsigned int a, unsigned int b, unsigned short fight) {
        return reply(10106, [&](QX_MsgBuffer& m) {
            m.writeU8(result);
            m.writeU8(kind);
            m.writeU16(1);
            m.writeU16(2);
            m.writeU32(a);
            m.writeU32(b);
            m.writeU16(fight);
            if (fight == 0) return;
            m.writeU16(0);  // a fight record: no fighters, no actions, won
            m.writeU16(0);
            m.writeU8(1);
        });
    }
    // The battle pushed over the test's scene, or null.
    static QX_SceneGame* battle() {
        // The scene count is checked first, so with only the test's own scene the answer is null.
        return kite::Director::getInstance()->sceneCount() > 1 ? QX_SceneGame::runningBattle() : nullptr;
    }
    void TearDown() override {
        // A test that ends during a battle leaves its scene on the stack. Scenes are popped down
        // to the test's own, with a step after each, before the base fixture takes down the rest.
        while (kite::Director::getInstance()->sceneCount() > 1) {
            kite::Director::getInstance()->popScene();
            step();
        }
        RewardsTest::TearDown();
    }
};

}  // namespace

TEST_F(CoinChangeTest, TheCountersShowTheTradesLeftAndTimeOverAtTheLimit) {
    role()->setCoinBuyTimes(1);
    role()->setBuyConinValue(12345);
    auto w = open();
    ASSERT_NE(w.get(), nullptr);
    // Trades left over the day's limit: 4 - 1 = 3.
    EXPECT_STREQ(w->getLeftLabel()->string(), "3/4");
    EXPECT_FALSE(w->getTimeOver()->isVisible());
    role()->setCoinBuyTimes(4);
    // Changing the role data does not redraw an open window; the counters follow on onResetWnd().
    w->onResetWnd();
    EXPECT_STREQ(w->getLeftLabel()->string(), "0/4");
    EXPECT_TRUE(w->getTimeOver()->isVisible());
}

TEST_F(CoinChangeTest, ACoinTradePlaysItsFightOrShowsTheCoins) {
    auto w = open();
    // A fight with skipping off: the battle scene of type 9.
    ASSERT_TRUE(trade(1, 5, 100, 200, 1));
    runFrames(2);
    QX_SceneGame* game = battle();
    ASSERT_NE(game, nullptr);
    EXPECT_EQ(game->getRecord()->getFightType(), 9);
    EXPECT_EQ(game->getRecord()->replayTarget(), w.get());
    // The battle has to leave the stack, or the later checks for a null battle() would find this
    // one.
    kite::Director::getInstance()->popScene();
    runFrames(2);

    // No fight: the toast of the sum, however large.
    clearBoxes();
    // 4294967295 + 2 = 4294967297 does not fit in 32 bits, where it would wrap to 1, so the sum
    // must be made in a wider type.
    ASSERT_TRUE(trade(1, 5, 0xFFFFFFFFu, 2, 0));
    EXPECT_EQ(toastText(), "招财成功, 获得了金币4294967297。");
    EXPECT_EQ(battle(), nullptr);
    // Skipping on: the toast even with a fight.
    kite::SettingsStore::getInstance()->setBoolForKey(QX_LayerEventChangeCoin::kSkipKey, true);
    clearBoxes();
    ASSERT_TRUE(trade(1, 5, 100, 200, 1));
    EXPECT_EQ(toastText(), "招财成功, 获得了金币300。");
    EXPECT_EQ(battle(), nullptr);
}

TEST_F(CoinChangeTest, OtherRepliesOnlyEnableTheButtonAndCloseTheDialogState) {
    auto w = open();
    // Four bodies: a purchase of kind 1 with amounts but no fight, a failed coin trade, a message
    // cut after its result, and an empty one.
    struct Case {
        std::vector<unsigned char> body;
    } cases[] = {{{1, 1, 0, 1, 0, 2, 0, 0, 0, 100, 0, 0, 0, 100, 0, 0}}, {{2, 5}}, {{1}}, {{}}};
    for (const Case& c : cases) {
        // The state of a trade under way is set up by hand, dialog open and button disabled, so
        // the checks below show that the reply undid both.
        QX_TutorialMgr::getInstance()->SetModelDilogState(QX_LayerEventChangeCoin::kModalKey, true);
        w->getChangeButton()->setEnabled(false);
        clearBoxes();
        ASSERT_TRUE(reply(10106, [&](QX_MsgBuffer& m) {
            for (unsigned char byte : c.body) m.writeU8(byte);
        }));
        runFrames(2);
        EXPECT_TRUE(w->getChangeButton()->isEnabled()) << c.body.size();
        EXPECT_FALSE(modal()) << c.body.size();
        EXPECT_EQ(toastText().find("招财成功"), std::string::npos) << c.body.size();  // no coins of an energy purchase
        EXPECT_EQ(battle(), nullptr);
    }
}

TEST_F(CoinChangeTest, ATradeRefusedHereClosesTheDialogStateAndSendsNothing) {
    auto w = open();
    // Gems, trades already made, and whether a request goes out. 999 gems are too few even with no
    // trade made, 4 trades reach the day's limit whatever the gems, and 5000 gems with 1 trade
    // pass.
    struct Case {
        unsigned int gems;
        unsigned short made;
        bool sent;
    } cases[] = {{999, 0, false}, {5000, 4, false}, {5000, 1, true}};
    for (const Case& c : cases) {
        ASSERT_TRUE(reply(10111, [&](QX_MsgBuffer& m) { m.writeU32(c.gems); }));
        ASSERT_TRUE(reply(10112, [](QX_MsgBuffer& m) { m.writeU32(0); }));
        role()->setCoinBuyTimes(c.made);
        const size_t from = server.frameCount();
        w->onChangeClick(nullptr, 0);
        // The dialog state stays open only while a request waits for its answer; a refusal must
        // close it, since no reply will come to do so.
        EXPECT_EQ(modal(), c.sent) << c.gems << " " << c.made;
        EXPECT_EQ(requestsFrom(from).size(), c.sent ? 1u : 0u) << c.gems << " " << c.made;
        QX_Message::sharedQX_Message()->removeALLMessage();
    }
    // The last case left the dialog state open. The scene's reference, the test's own and those in
    // the autorelease pool all have to go before the window is destroyed and closes it.
    w->removeFromParent(true);
    w.reset();
    kite::AutoreleasePool::drain();
    EXPECT_FALSE(modal());  // the window's end closes it too
}

TEST_F(CoinChangeTest, TheSkipSwitchTwiceRestoresKeyAndLook) {
    auto w = open();
    kite::SpriteMenuItem* item = w->getSkipSwitch();
    ASSERT_NE(item, nullptr);
    kite::SpriteFrame* on = kite::EngineTestHooks::addFrame("skip_on", kite::Size(10, 10));
    kite::SpriteFrame* off = kite::EngineTestHooks::addFrame("skip_off", kite::Size(10, 10));
    item->setSelectedSpriteFrame(on);
    item->setDisabledSpriteFrame(off);
    // The image is fetched anew on each call, so the check holds even if a click replaces the
    // sprite.
    auto normal = [&] { return dynamic_cast<kite::Sprite*>(item->normalImage())->displayFrame(); };
    // Switched on, the item shows its selected frame as the normal image; switched off, its
    // disabled frame. The defaults passed below are the opposite of the expected values, so a
    // missing key would fail the check.
    w->onAotuFishingClicked(nullptr);
    EXPECT_TRUE(kite::SettingsStore::getInstance()->boolForKey(QX_LayerEventChangeCoin::kSkipKey, false));
    EXPECT_EQ(normal(), on);
    w->onAotuFishingClicked(nullptr);
    EXPECT_FALSE(kite::SettingsStore::getInstance()->boolForKey(QX_LayerEventChangeCoin::kSkipKey, true));
    EXPECT_EQ(normal(), off);
}
