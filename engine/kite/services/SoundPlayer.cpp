/*
 * Keeps the state of one music track and a list of live effects in memory and opens no audio
 * device. Calls that change playback or volume also append a line to log_, which logged()
 * searches. A play call with an empty path returns before touching either.
 */
#include "kite/services/SoundPlayer.h"

#include <algorithm>
#include <cstdio>

#include "kite/base/Log.h"
#include "kite/base/Singletons.h"

namespace kite {

namespace {

float clamp01(float v) {
    if (!(v >= 0.0f)) return 0.0f;  // also catches NaN
    return v > 1.0f ? 1.0f : v;
}

// Rounds for the log only: 0.456 reads "0.46" while the stored volume keeps its precision.
std::string volumeText(float v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.2f", static_cast<double>(v));
    return buf;
}

}  // namespace

void SoundPlayer::playBackgroundMusic(const std::string& path, bool loop) {
    if (path.empty()) {
        log("SoundPlayer: music with an empty path refused");
        return;
    }
    // A replaced track gets no stopMusic line, and a paused one gives way to a playing one.
    music_ = path;
    musicLoop_ = loop;
    musicState_ = MusicState::Playing;
    log_.push_back("playMusic " + path + (loop ? " loop" : ""));
}

void SoundPlayer::stopBackgroundMusic(bool releaseData) {
    log_.push_back(releaseData ? "stopMusic release" : "stopMusic");
    music_.clear();
    musicLoop_ = false;
    musicState_ = MusicState::Stopped;
}

void SoundPlayer::pauseBackgroundMusic() {
    log_.push_back("pauseMusic");
    // The line above is logged even when this changes nothing.
    if (musicState_ == MusicState::Playing) musicState_ = MusicState::Paused;
}

void SoundPlayer::resumeBackgroundMusic() {
    log_.push_back("resumeMusic");
    if (musicState_ == MusicState::Paused) musicState_ = MusicState::Playing;
}

void SoundPlayer::setBackgroundMusicVolume(float volume) {
    musicVolume_ = clamp01(volume);
    log_.push_back("musicVolume " + volumeText(musicVolume_));
}

unsigned int SoundPlayer::playEffect(const std::string& path, bool loop) {
    if (path.empty()) {
        log("SoundPlayer: effect with an empty path refused");
        return 0;
    }
    while (nextId_ == 0 || nextId_ == kNoEffectId || findEffect(nextId_)) ++nextId_;
    // The loop has passed over 0, kNoEffectId and ids still live, so after unsigned wrap-around a
    // long-lived effect keeps its id to itself.
    unsigned int id = nextId_++;
    effects_.push_back(Effect{id, path, loop, false});
    log_.push_back("playEffect " + std::to_string(id) + " " + path + (loop ? " loop" : ""));
    return id;
}

void SoundPlayer::stopEffect(unsigned int id) {
    log_.push_back("stopEffect " + std::to_string(id));
    // An unknown id removes nothing.
    effects_.erase(std::remove_if(effects_.begin(), effects_.end(), [id](const Effect& e) { return e.id == id; }),
                   effects_.end());
}

void SoundPlayer::pauseAllEffects() {
    log_.push_back("pauseAllEffects");
    // Effects started later are not paused.
    for (Effect& e : effects_) e.paused = true;
}

void SoundPlayer::resumeAllEffects() {
    log_.push_back("resumeAllEffects");
    for (Effect& e : effects_) e.paused = false;
}

void SoundPlayer::stopAllEffects() {
    log_.push_back("stopAllEffects");
    effects_.clear();
}

void SoundPlayer::setEffectsVolume(float volume) {
    effectsVolume_ = clamp01(volume);
    log_.push_back("effectsVolume " + volumeText(effectsVolume_));
}

// The pointer goes into effects_, so starting or stopping effects can invalidate it.
const SoundPlayer::Effect* SoundPlayer::findEffect(unsigned int id) const {
    for (const Effect& e : effects_)
        if (e.id == id) return &e;
    return nullptr;
}

// Matches whole lines: "playEffect 3" does not find "playEffect 3 sound/17.mp3".
bool SoundPlayer::logged(const std::string& line) const {
    return std::find(log_.begin(), log_.end(), line) != log_.end();
}

}  // namespace kite
