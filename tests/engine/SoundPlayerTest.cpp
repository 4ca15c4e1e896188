/*
 * Drives the sound player through music, volume and effect calls, and checks both its state and
 * its call log. The log holds one text line per request, such as "playEffect 1 sound/17.mp3".
 * Effect ids and the log carry over from call to call, so the order of calls within a test
 * matters.
 */
#include "kite/services/SoundPlayer.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "kite/base/Singletons.h"
#include "kite/testing/EngineTestHooks.h"

namespace {

using kite::SoundPlayer;

class SoundPlayerTest : public ::testing::Test {
protected:
    // Ends the player after each test. The test framework builds a new fixture per test, so audio
    // then points to a new player whose ids start at 1 again.
    void TearDown() override { kite::Singletons::resetAll(); }
    SoundPlayer* audio = SoundPlayer::getInstance();
};

TEST_F(SoundPlayerTest, MusicStatesAndVolume) {
    EXPECT_EQ(audio->musicState(), SoundPlayer::MusicState::Stopped);
    audio->pauseBackgroundMusic();  // nothing to pause
    EXPECT_EQ(audio->musicState(), SoundPlayer::MusicState::Stopped);
    audio->playBackgroundMusic("music/main.mp3", true);
    EXPECT_TRUE(audio->isBackgroundMusicPlaying());
    EXPECT_EQ(audio->currentMusic(), "music/main.mp3");
    EXPECT_TRUE(audio->musicLoops());
    audio->pauseBackgroundMusic();
    EXPECT_EQ(audio->musicState(), SoundPlayer::MusicState::Paused);
    EXPECT_FALSE(audio->isBackgroundMusicPlaying());
    audio->resumeBackgroundMusic();
    EXPECT_TRUE(audio->isBackgroundMusicPlaying());
    audio->playBackgroundMusic("music/fight.mp3");
    EXPECT_EQ(audio->currentMusic(), "music/fight.mp3");
    audio->stopBackgroundMusic(true);
    audio->resumeBackgroundMusic();  // a stopped track does not come back
    EXPECT_EQ(audio->musicState(), SoundPlayer::MusicState::Stopped);
    EXPECT_EQ(audio->currentMusic(), "");
    audio->playBackgroundMusic("");
    EXPECT_EQ(audio->musicState(), SoundPlayer::MusicState::Stopped);

    // Pairs of volume set and volume read back: values are held to 0 through 1, so -1 gives 0 and
    // 3 gives 1. The last input is NaN, which fails every ordered comparison, so a clamp needs
    // care to turn it into 0.
    const float volumes[][2] = {{0.5f, 0.5f}, {-1.0f, 0.0f}, {3.0f, 1.0f}, {0.0f / 0.0f, 0.0f}};
    for (const auto& v : volumes) {
        audio->setBackgroundMusicVolume(v[0]);
        EXPECT_EQ(audio->backgroundMusicVolume(), v[1]);
        audio->setEffectsVolume(v[0]);
        EXPECT_EQ(audio->effectsVolume(), v[1]);
    }
    // The first call of the test had nothing to pause, yet it is logged: the log records requests,
    // not changes of state.
    EXPECT_EQ(audio->callLog().front(), "pauseMusic");
    EXPECT_TRUE(audio->logged("playMusic music/main.mp3 loop"));
    EXPECT_TRUE(audio->logged("playMusic music/fight.mp3"));
    EXPECT_TRUE(audio->logged("stopMusic release"));
}

TEST_F(SoundPlayerTest, EffectIdsStartAtOneAndSkipTheReservedValues) {
    EXPECT_EQ(audio->playEffect("sound/17.mp3"), 1u);
    EXPECT_EQ(audio->playEffect("sound/18.mp3", true), 2u);
    // An empty path starts nothing, returns 0 and uses up no id.
    EXPECT_EQ(audio->playEffect(""), 0u);
    EXPECT_TRUE(audio->logged("playEffect 1 sound/17.mp3"));
    EXPECT_TRUE(audio->logged("playEffect 2 sound/18.mp3 loop"));

    // Setting the counter to the reserved value shows that it is stepped over, so no real effect
    // can be mistaken for "no effect".
    kite::EngineTestHooks::setNextEffectId(SoundPlayer::kNoEffectId);
    EXPECT_EQ(audio->playEffect("a"), SoundPlayer::kNoEffectId + 1);
    kite::EngineTestHooks::setNextEffectId(0xFFFFFFFFu);
    EXPECT_EQ(audio->playEffect("b"), 0xFFFFFFFFu);
    EXPECT_EQ(audio->playEffect("c"), 3u);  // wrapped past 0, 1 and 2 (still live)
}

TEST_F(SoundPlayerTest, EffectsPauseResumeAndStop) {
    unsigned a = audio->playEffect("a");
    unsigned b = audio->playEffect("b");
    audio->pauseAllEffects();
    EXPECT_TRUE(audio->findEffect(a)->paused && audio->findEffect(b)->paused);
    audio->resumeAllEffects();
    EXPECT_FALSE(audio->findEffect(a)->paused);
    audio->stopEffect(a);
    audio->stopEffect(999);  // unknown: no harm
    // An assert, not an expect, because the next line reads element 0.
    ASSERT_EQ(audio->liveEffects().size(), 1u);
    EXPECT_EQ(audio->liveEffects()[0].id, b);
    audio->stopAllEffects();
    EXPECT_TRUE(audio->liveEffects().empty());
    EXPECT_TRUE(audio->logged("stopEffect 1"));
    audio->clearCallLog();
    EXPECT_TRUE(audio->callLog().empty());
}

}  // namespace
