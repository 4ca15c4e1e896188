// Background music and sound effects, headless: a recorder whose state tests read.
//
// Rules:
//  - Music: one track at a time. play replaces the current track; stop forgets
//    it (releaseData also drops its loaded data, recorded in the call log);
//    pause and resume act only on a playing or paused track.
//  - Effects: play returns an id starting at 1 and increasing; it never
//    returns 0x0FEEDBAB (the game's "no effect" id). An effect stays live until
//    it is stopped (headless sounds have no length). An empty path is refused
//    with a log line and the id 0, which no live effect has.
//  - Volumes are clamped to 0..1.
//  - Every call is written to the call log as one line, for example
//    "playMusic bgm/main.mp3 loop", "playEffect 3 sound/17.mp3", "stopEffect 3".
#pragma once

#include <string>
#include <vector>

#include "kite/base/Singleton.h"

namespace kite {

class SoundPlayer : public Singleton<SoundPlayer> {
public:
    static constexpr unsigned int kNoEffectId = 0x0FEEDBAB;

    enum class MusicState { Stopped, Playing, Paused };

    struct Effect {
        unsigned int id;
        std::string path;
        bool loop;
        bool paused;
    };

    // Music.
    void playBackgroundMusic(const std::string& path, bool loop = false);
    void stopBackgroundMusic(bool releaseData = false);
    void pauseBackgroundMusic();
    void resumeBackgroundMusic();
    bool isBackgroundMusicPlaying() const { return musicState_ == MusicState::Playing; }
    float getBackgroundMusicVolume() const { return musicVolume_; }
    void setBackgroundMusicVolume(float volume);

    // Effects.
    unsigned int playEffect(const std::string& path, bool loop = false);
    void stopEffect(unsigned int id);
    void pauseAllEffects();
    void resumeAllEffects();
    void stopAllEffects();
    float getEffectsVolume() const { return effectsVolume_; }
    void setEffectsVolume(float volume);

    // Inspection.
    const std::string& currentMusic() const { return music_; }
    bool musicLoops() const { return musicLoop_; }
    MusicState musicState() const { return musicState_; }
    const std::vector<Effect>& liveEffects() const { return effects_; }
    const Effect* findEffect(unsigned int id) const;
    const std::vector<std::string>& callLog() const { return log_; }
    // True when some call-log line equals the text.
    bool logged(const std::string& line) const;
    void clearCallLog() { log_.clear(); }
private:
    friend class Singleton<SoundPlayer>;
    friend class EngineTestHooks;  // tests set the next id (engine/testing)
    SoundPlayer() = default;

    std::string music_;
    bool musicLoop_ = false;
    MusicState musicState_ = MusicState::Stopped;
    float musicVolume_ = 1.0f;
    float effectsVolume_ = 1.0f;
    std::vector<Effect> effects_;
    unsigned int nextId_ = 1;
    std::vector<std::string> log_;
};

}  // namespace kite
