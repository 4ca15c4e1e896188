// The audio front end: the engine's music and effect player behind the
// player's two switches, music and sound effects.
//
// The switches are read once, when the singleton is made, from the settings
// "musicOff" and "soundOff" (true means off); the settings rows write those
// keys themselves and then call the switches here. The file of the last
// playBackGround is remembered with its loop flag, so that switching music
// back on plays it again from its beginning.
//
// Rules kept here:
//  - An empty (or null) file plays nothing: playBackGround then leaves the
//    current track and the remembered file alone; playEffect returns 0, an id
//    no playing effect has. Both log a line.
//  - With effects off, playEffect plays nothing and returns kNoEffectId, which
//    stopEffect accepts harmlessly.
//  - Names are kept whole, however long.
//  - A fade time above 0 builds a fade-out and a fade-in of that length that
//    are never run: the music starts at once at its volume (no caller fades).
//
// Made on first use, the singleton also installs what the rest of the game
// reaches the audio through: the click-sound delegates of menu items (MenuSd)
// and buttons (ButtonSd), and the application hooks for the login music and
// the two switches (QX_AppHooks).
#pragma once

#include <string>

#include "kite/base/Object.h"

// Not a kite::Singleton: its teardown stays explicit (destroy()), called where
// the launch and the tests choose so that the next front end reads the switches
// again, and its click-sound hooks are installed right after it is made.
class QX_Audio : public kite::Object {
public:
    // The id playEffect returns when effects are off.
    static constexpr int kNoEffectId = 0x0FEEDBAB;

    static QX_Audio* getInstance();
    static void destroy();

    void playBackGround(const char* file, bool loop, float fadeSeconds);
    // Stops the music; the file stays loaded and remembered.
    void stopBackGround();
    // Off stops the music and releases it; on plays the remembered file again
    // (its loop flag, no fade) when one is remembered. Does not write the setting.
    void setBackGrondOpen(bool on);
    bool getBackGroundOpen() const { return musicOn_; }

    int playEffect(const char* file, bool loop);
    void stopEffect(int id);
    // Effects already playing go on.
    void setEffectsoundOpen(bool on) { effectsOn_ = on; }
    bool getEffectsoundOpen() const { return effectsOn_; }

    float getBackgroundMusicVolume() const;
    void setBackgroundMusicVolume(float volume);

    // The remembered music and its loop flag.
    const std::string& currentMusic() const { return music_; }
    bool currentMusicLoops() const { return loop_; }

    // Installs the click-sound makers of menu items and buttons; the launch
    // does it first, before any window is made.
    static void installHooks();

private:
    QX_Audio();

    bool musicOn_;
    bool effectsOn_;
    std::string music_;
    bool loop_;
};
