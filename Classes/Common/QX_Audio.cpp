/*
 * Passes music and effect requests through two on/off switches before they reach the engine's
 * sound player. A music request is recorded even while music is off, and switching music on plays
 * the record; effects are not recorded, so one asked for while effects are off is lost. The
 * settings are read only in the constructor, so a changed setting counts after a switch call, or
 * after destroy() and the next getInstance().
 */
#include "QX_Audio.h"

#include "ButtonSd.h"
#include "MenuSd.h"
#include "QX_Log.h"
#include "QX_VolumeFadeIn.h"
#include "QX_VolumeFadeOut.h"
#include "kite/base/Singletons.h"
#include "kite/services/SettingsStore.h"
#include "kite/services/SoundPlayer.h"
#include "kite/ui/ClickSoundDelegate.h"

namespace {
QX_Audio* g_audio = nullptr;
}

QX_Audio* QX_Audio::getInstance() {
    if (g_audio == nullptr) {
        g_audio = new QX_Audio();
        kite::Singletons::registerReset("QX_Audio", [] { QX_Audio::destroy(); });
        installHooks();
    }
    return g_audio;
}

void QX_Audio::destroy() {
    QX_Audio* audio = g_audio;
    // Cleared before the release, so a getInstance call during the teardown cannot return the
    // dying object, and a second destroy does nothing.
    g_audio = nullptr;
    if (audio) audio->release();
}

QX_Audio::QX_Audio() : musicOn_(true), effectsOn_(true), loop_(false) {
    kite::SettingsStore* settings = kite::SettingsStore::getInstance();
    musicOn_ = !settings->boolForKey("musicOff", false);
    effectsOn_ = !settings->boolForKey("soundOff", false);
}

void QX_Audio::installHooks() {
    kite::ClickSoundDelegate::setFactory(kite::ClickSoundKind::Menu,
                                         []() -> kite::ClickSoundDelegate* { return MenuSd::create(); });
    kite::ClickSoundDelegate::setFactory(kite::ClickSoundKind::Button,
                                         []() -> kite::ClickSoundDelegate* { return ButtonSd::create(); });
}

void QX_Audio::playBackGround(const char* file, bool loop, float fadeSeconds) {
    if (file == nullptr || *file == '\0') {
        QX_LOG("QX_Audio: background music without a file: nothing plays");
        return;
    }
    // Recorded before the switch is looked at: a track asked for while music is off starts at the
    // next setBackGrondOpen(true).
    music_ = file;
    loop_ = loop;
    if (!musicOn_) return;
    kite::SoundPlayer::getInstance()->playBackgroundMusic(music_, loop_);
    if (fadeSeconds > 0.0f) {
        // Built as the engine's fades are, and never run.
        QX_VolumeFadeOut::create(fadeSeconds);
        QX_VolumeFadeIn::create(fadeSeconds);
    }
}

void QX_Audio::stopBackGround() { kite::SoundPlayer::getInstance()->stopBackgroundMusic(false); }

void QX_Audio::setBackGrondOpen(bool on) {
    musicOn_ = on;
    if (!on) {
        kite::SoundPlayer::getInstance()->stopBackgroundMusic(true);
        return;
    }
    // Also restarts a track that stopBackGround had stopped, since that call leaves music_ set.
    if (!music_.empty()) kite::SoundPlayer::getInstance()->playBackgroundMusic(music_, loop_);
}

int QX_Audio::playEffect(const char* file, bool loop) {
    // Tested before the file, so with effects off even a null file gives kNoEffectId and no log
    // line.
    if (!effectsOn_) return kNoEffectId;
    if (file == nullptr || *file == '\0') {
        QX_LOG("QX_Audio: sound effect without a file: nothing plays");
        return 0;
    }
    return static_cast<int>(kite::SoundPlayer::getInstance()->playEffect(file, loop));
}

// Undoes the cast in playEffect: an engine id above the int range is negative there and gets its
// value back here.
void QX_Audio::stopEffect(int id) { kite::SoundPlayer::getInstance()->stopEffect(static_cast<unsigned int>(id)); }

float QX_Audio::getBackgroundMusicVolume() const { return kite::SoundPlayer::getInstance()->backgroundMusicVolume(); }

void QX_Audio::setBackgroundMusicVolume(float volume) {
    kite::SoundPlayer::getInstance()->setBackgroundMusicVolume(volume);
}
