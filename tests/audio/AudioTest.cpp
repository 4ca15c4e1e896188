/*
 * Drives QX_Audio through its two switches, its play and stop calls and its volume, and reads the
 * outcome from the SoundPlayer, which logs the calls it gets. Tests that begin with music or
 * effects off write the setting before their first audio() call, so the instance finds it there.
 * Where an exact call list matters, the log is cleared once the setup has played its music. The
 * last test steps the two volume fades by hand, without the frame loop.
 */
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "AudioFixture.h"
#include "QX_VolumeFadeIn.h"
#include "QX_VolumeFadeOut.h"
#include "kite/base/Log.h"

using kite::SoundPlayer;

TEST_F(AudioTest, MusicOffAtStartRemembersTheTrackAndSwitchingOnStartsIt) {
    settings()->setBoolForKey("musicOff", true);
    EXPECT_FALSE(audio()->getBackGroundOpen());
    EXPECT_TRUE(audio()->getEffectsoundOpen());

    audio()->playBackGround("music/battle.mp3", true, 0.0f);
    EXPECT_EQ(player()->musicState(), SoundPlayer::MusicState::Stopped);
    EXPECT_FALSE(player()->logged("playMusic music/battle.mp3 loop"));
    EXPECT_EQ(audio()->currentMusic(), "music/battle.mp3");

    audio()->setBackGrondOpen(true);
    EXPECT_EQ(player()->currentMusic(), "music/battle.mp3");
    EXPECT_TRUE(player()->musicLoops());
    EXPECT_EQ(player()->musicState(), SoundPlayer::MusicState::Playing);
    // The switch leaves the setting to the settings rows.
    EXPECT_TRUE(settings()->boolForKey("musicOff"));
}

TEST_F(AudioTest, SwitchingMusicOffAndOnRestartsTheRememberedTrack) {
    audio()->playBackGround("music/a.mp3", false, 0.0f);
    audio()->playBackGround("music/b.mp3", true, 0.0f);  // the previous track stops
    EXPECT_EQ(player()->currentMusic(), "music/b.mp3");
    player()->clearCallLog();

    audio()->setBackGrondOpen(false);
    EXPECT_FALSE(audio()->getBackGroundOpen());
    EXPECT_EQ(player()->musicState(), SoundPlayer::MusicState::Stopped);
    audio()->playBackGround("music/c.mp3", false, 0.0f);  // remembered, not played
    audio()->setBackGrondOpen(true);
    // The comparison is exact: the request for c.mp3 while the switch was off must add no entry,
    // and b.mp3 must not come back.
    EXPECT_EQ(player()->callLog(), (std::vector<std::string>{"stopMusic release", "playMusic music/c.mp3"}));

    // stopBackGround keeps the track remembered for the next switch-on.
    audio()->stopBackGround();
    EXPECT_EQ(player()->musicState(), SoundPlayer::MusicState::Stopped);
    // The switch was last set on, so it goes off first to make the next call a real change.
    audio()->setBackGrondOpen(false);
    audio()->setBackGrondOpen(true);
    EXPECT_EQ(player()->currentMusic(), "music/c.mp3");
    EXPECT_EQ(player()->musicState(), SoundPlayer::MusicState::Playing);
}

TEST_F(AudioTest, SwitchingOnWithNothingRememberedPlaysNothing) {
    audio()->setBackGrondOpen(true);
    EXPECT_TRUE(player()->callLog().empty());
}

TEST_F(AudioTest, EffectsOffReturnTheNoEffectIdAndPlayNothing) {
    settings()->setBoolForKey("soundOff", true);
    EXPECT_FALSE(audio()->getEffectsoundOpen());
    int id = audio()->playEffect("sound/hit.mp3", false);
    // Both lines name one value, in hex and in decimal. It is not 0, which is what an empty file
    // returns, so the two refusals can be told apart.
    EXPECT_EQ(id, 0x0FEEDBAB);
    EXPECT_EQ(id, 267312043);
    EXPECT_TRUE(player()->liveEffects().empty());
    audio()->stopEffect(id);  // harmless
    EXPECT_TRUE(player()->liveEffects().empty());

    audio()->setEffectsoundOpen(true);
    int live = audio()->playEffect("sound/hit.mp3", true);
    // Must stop the test on failure, as the next line dereferences the result.
    ASSERT_NE(player()->findEffect(static_cast<unsigned int>(live)), nullptr);
    EXPECT_TRUE(player()->findEffect(static_cast<unsigned int>(live))->loop);
    // Switching effects off leaves the ones playing alone; stopEffect ends one.
    audio()->setEffectsoundOpen(false);
    EXPECT_EQ(player()->liveEffects().size(), 1u);
    audio()->stopEffect(live);
    EXPECT_TRUE(player()->liveEffects().empty());
}

TEST_F(AudioTest, AnEmptyFilePlaysNothingAndLosesNothing) {
    audio()->playBackGround("music/main.mp3", true, 0.0f);
    player()->clearCallLog();
    kite::LogCapture log;
    // The cast gives both list elements the type const char*; a bare nullptr would leave the list
    // without a common type.
    for (const char* file : {"", static_cast<const char*>(nullptr)}) {
        audio()->playBackGround(file, false, 0.0f);
        EXPECT_EQ(audio()->playEffect(file, false), 0);
    }
    EXPECT_TRUE(player()->callLog().empty());
    EXPECT_EQ(player()->currentMusic(), "music/main.mp3");
    EXPECT_EQ(player()->musicState(), SoundPlayer::MusicState::Playing);
    EXPECT_EQ(audio()->currentMusic(), "music/main.mp3");
    EXPECT_TRUE(audio()->currentMusicLoops());
    EXPECT_TRUE(player()->liveEffects().empty());
    size_t refused = 0;
    // Each comparison adds 0 or 1. Two matches mean one line for "" and one for null.
    for (const std::string& t : log.texts()) refused += t == "QX_Audio: background music without a file: nothing plays";
    EXPECT_EQ(refused, 2u);
}

TEST_F(AudioTest, AFadeTimeStartsTheMusicAtOnceAtItsVolume) {
    audio()->setBackgroundMusicVolume(0.6f);
    audio()->playBackGround("music/main.mp3", false, 2.0f);
    EXPECT_EQ(player()->musicState(), SoundPlayer::MusicState::Playing);
    // Three seconds run past the fade time of 2.0, so a fade still changing the volume would show
    // here.
    advance(3.0f);
    EXPECT_FLOAT_EQ(audio()->getBackgroundMusicVolume(), 0.6f);
}

TEST_F(AudioTest, VolumeFadesScaleFromTheVolumeOfTheirFirstStep) {
    audio()->setBackgroundMusicVolume(0.8f);
    kite::RefPtr<QX_VolumeFadeOut> out(QX_VolumeFadeOut::create(1.0f));
    out->startWithTarget(nullptr);
    // One quarter of the second has passed: 0.8 * (1 - 0.25) = 0.6. The next step brings t to 0.5
    // and gives 0.4; scaling the current 0.6 would give 0.3.
    out->step(0.25f);
    EXPECT_NEAR(audio()->getBackgroundMusicVolume(), 0.6f, 1e-4);
    out->step(0.25f);
    EXPECT_NEAR(audio()->getBackgroundMusicVolume(), 0.4f, 1e-4);  // still (1 - t) of the first 0.8
    out->step(0.5f);
    EXPECT_TRUE(out->isDone());
    EXPECT_FLOAT_EQ(audio()->getBackgroundMusicVolume(), 0.0f);

    // The fade-in moves from V towards the volume found at each step.
    audio()->setBackgroundMusicVolume(0.5f);
    kite::RefPtr<QX_VolumeFadeIn> in(QX_VolumeFadeIn::create(1.0f));
    in->startWithTarget(nullptr);
    // The volume found equals V here, so 0.5 + (0.5 - 0.5) * 0.5 stays 0.5.
    in->step(0.5f);
    EXPECT_FLOAT_EQ(audio()->getBackgroundMusicVolume(), 0.5f);
    audio()->setBackgroundMusicVolume(0.9f);
    in->step(0.25f);  // 0.5 + (0.9 - 0.5) * 0.75
    EXPECT_NEAR(audio()->getBackgroundMusicVolume(), 0.8f, 1e-4);
}
