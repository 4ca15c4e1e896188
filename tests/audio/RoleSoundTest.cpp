// The guide character's voice lines: keys by window class, the file table, the
// tutorial gate and the three-second lock.
#include <gtest/gtest.h>
#include <string>

#include "EngineFixture.h"
#include "QX_Audio.h"
#include "QX_GameHooks.h"
#include "QX_RoleSoundSystem.h"
#include "QX_TutorialMgr.h"
#include "kite/base/Log.h"
#include "kite/scene/Layer.h"
#include "kite/services/FileSystem.h"
#include "kite/services/SoundPlayer.h"

namespace {

// Stand-ins of two tabled window classes, the second derived from the first.
class BossWindow : public kite::Layer {
public:
    KITE_CREATE(BossWindow)
};
class TowerWindow : public BossWindow {
public:
    KITE_CREATE(TowerWindow)
};
class ToyShopWindow : public kite::Layer {
public:
    KITE_CREATE(ToyShopWindow)
};

class RoleSound : public qxtest::FramePumpTest {
protected:
    void SetUp() override {
        qxtest::FramePumpTest::SetUp();
        QX_GameHooks::installServices();  // the tutorial's state, as launch installs it
        kite::FileSystem::getInstance()->setResourceRoot(std::string(QX_TEST_FIXTURES) + "/config/");
        QX_Audio::getInstance()->setEffectsoundOpen(true);
    }
    void TearDown() override {
        for (const auto& row : QX_RoleSoundSystem::windowRows()) QX_RoleSoundSystem::unbindWindowClass(row.className);
        qxtest::FramePumpTest::TearDown();
    }
    static kite::SoundPlayer* player() { return kite::SoundPlayer::getInstance(); }
    static bool playing(const std::string& file) {
        for (const auto& e : player()->liveEffects())
            if (e.path == file) return true;
        return false;
    }
};

TEST_F(RoleSound, TheTableMapsKeysToFilesTheFirstOfAKeyCounting) {
    QX_RoleSoundSystem* sounds = QX_RoleSoundSystem::getInstance();
    EXPECT_EQ(sounds->getFilePathByKey(8), "sound/role/toyshop.mp3");
    EXPECT_EQ(sounds->getFilePathByKey(10001), "sound/guide/step1.mp3");
    EXPECT_EQ(sounds->getFilePathByKey(99), "");
    EXPECT_EQ(sounds->getFilePathByKey(15), "sound/role/role_15.mp3");
    EXPECT_EQ(sounds->keyCount(), 8u);  // 8, 2, 3, 13, 10001 and the shop pages' 14, 15, 24
    EXPECT_TRUE(QX_RoleSoundSystem::isTutorialSound(10001));
    EXPECT_TRUE(QX_RoleSoundSystem::isTutorialSound(19999));
    EXPECT_FALSE(QX_RoleSoundSystem::isTutorialSound(10000));
    EXPECT_FALSE(QX_RoleSoundSystem::isTutorialSound(20000));
    EXPECT_EQ(QX_RoleSoundSystem::windowRows().size(), 13u);
}

TEST_F(RoleSound, AMissingTableIsLoggedAndLeavesTheTableEmpty) {
    kite::FileSystem::getInstance()->setResourceRoot(std::string(QX_TEST_FIXTURES) + "/layouts/");
    kite::LogCapture log;
    QX_RoleSoundSystem* sounds = QX_RoleSoundSystem::getInstance();
    EXPECT_TRUE(log.has("[Error]:Init RoleSound failed"));
    EXPECT_EQ(sounds->keyCount(), 0u);
    EXPECT_FALSE(sounds->playRoleSound(8));
}

TEST_F(RoleSound, OpeningAWindowAgainRestartsItsLine) {
    ASSERT_TRUE(QX_RoleSoundSystem::bindWindowClass<ToyShopWindow>("QX_LayerToyShopMain"));
    QX_RoleSoundSystem* sounds = QX_RoleSoundSystem::getInstance();
    ToyShopWindow* shop = ToyShopWindow::create();
    ASSERT_TRUE(sounds->playRoleSoundByNode(shop));
    const int first = sounds->lastEffectId();
    EXPECT_TRUE(playing("sound/role/toyshop.mp3"));
    ASSERT_TRUE(sounds->playRoleSoundByNode(shop));
    EXPECT_NE(sounds->lastEffectId(), first);
    EXPECT_TRUE(player()->logged("stopEffect " + std::to_string(first)));
    EXPECT_EQ(player()->liveEffects().size(), 1u);
}

TEST_F(RoleSound, TheFourCasesOfPlaying) {
    QX_RoleSoundSystem* sounds = QX_RoleSoundSystem::getInstance();
    // During the tutorial nothing plays, and the answer is true.
    QX_TutorialMgr::getInstance()->setSkipTutorial(false);
    EXPECT_TRUE(sounds->playRoleSound(8));
    EXPECT_TRUE(player()->liveEffects().empty());
    EXPECT_EQ(sounds->lastEffectId(), QX_RoleSoundSystem::kNoEffect);
    QX_TutorialMgr::getInstance()->setSkipTutorial(true);

    // A missing key plays nothing and the previous line keeps playing.
    ASSERT_TRUE(sounds->playRoleSound(2));
    const int boss = sounds->lastEffectId();
    EXPECT_FALSE(sounds->playRoleSound(99));
    EXPECT_EQ(sounds->lastEffectId(), boss);
    EXPECT_TRUE(playing("sound/role/boss.mp3"));

    // An empty path plays nothing and records id 0.
    EXPECT_TRUE(sounds->playRoleSound(13));
    EXPECT_EQ(sounds->lastEffectId(), 0);
    EXPECT_FALSE(playing("sound/role/boss.mp3"));

    // With effects off the line does not sound and the id is the no-effect id.
    QX_Audio::getInstance()->setEffectsoundOpen(false);
    EXPECT_TRUE(sounds->playRoleSound(3));
    EXPECT_EQ(sounds->lastEffectId(), 0x0FEEDBAB);
    EXPECT_TRUE(player()->liveEffects().empty());
}

TEST_F(RoleSound, WindowClassesMatchInTableOrder) {
    QX_RoleSoundSystem* sounds = QX_RoleSoundSystem::getInstance();
    int key = -1;
    // Unbound rows never match.
    EXPECT_FALSE(sounds->queryKeyByNode(TowerWindow::create(), key));
    ASSERT_TRUE(QX_RoleSoundSystem::bindWindowClass<TowerWindow>("QX_LayerBudokan"));
    ASSERT_TRUE(QX_RoleSoundSystem::bindWindowClass<BossWindow>("QX_LayerWorldBossMain"));
    EXPECT_FALSE(QX_RoleSoundSystem::bindWindowClass<BossWindow>("QX_NotTabled"));
    // A tower window is also a boss window: the earlier row wins.
    ASSERT_TRUE(sounds->queryKeyByNode(TowerWindow::create(), key));
    EXPECT_EQ(key, 2);
    ASSERT_TRUE(sounds->queryKeyByNode(BossWindow::create(), key));
    EXPECT_EQ(key, 2);
    EXPECT_FALSE(sounds->queryKeyByNode(kite::Layer::create(), key));
    EXPECT_FALSE(sounds->queryKeyByNode(nullptr, key));
    EXPECT_FALSE(sounds->playRoleSoundByNode(kite::Layer::create()));
}

TEST_F(RoleSound, TheLockHoldsForThreeSecondsOfFrames) {
    QX_RoleSoundSystem* sounds = QX_RoleSoundSystem::getInstance();
    ASSERT_TRUE(sounds->playRoleSound(2));
    sounds->lock();
    EXPECT_FALSE(sounds->isUnlocked());
    EXPECT_FALSE(sounds->playRoleSound(8));
    EXPECT_TRUE(playing("sound/role/boss.mp3"));
    advance(2.9f);
    EXPECT_FALSE(sounds->playRoleSound(8));
    advance(0.2f);
    EXPECT_TRUE(sounds->isUnlocked());
    EXPECT_TRUE(sounds->playRoleSound(8));
    EXPECT_TRUE(playing("sound/role/toyshop.mp3"));
    // unlock() ends the lock early and cancels the pending call.
    sounds->lock();
    sounds->unlock();
    EXPECT_TRUE(sounds->isUnlocked());
    EXPECT_EQ(director()->scheduler()->scheduleCount(sounds), 0u);
}

TEST_F(RoleSound, DestroyingWhileLockedLeavesNoPendingCall) {
    QX_RoleSoundSystem* sounds = QX_RoleSoundSystem::getInstance();
    sounds->lock();
    QX_RoleSoundSystem::destroyInstance();
    EXPECT_FALSE(QX_RoleSoundSystem::isAlive());
    advance(3.5f);  // the timer would fire on a dead object (ASan)
    EXPECT_TRUE(QX_RoleSoundSystem::getInstance()->isUnlocked());
}

}  // namespace
