/*
 * Steps the music volume from a value sampled on the first update(), not at the start, so a change
 * made in between counts. startWithTarget() clears the flag, so an action that is run again
 * samples again.
 */
#include "QX_VolumeFadeIn.h"

#include "QX_Audio.h"

QX_VolumeFadeIn* QX_VolumeFadeIn::create(float seconds) {
    QX_VolumeFadeIn* a = new QX_VolumeFadeIn();
    a->initWithDuration(seconds);
    a->autorelease();
    return a;
}

void QX_VolumeFadeIn::startWithTarget(kite::Node* target) {
    kite::IntervalAction::startWithTarget(target);
    started_ = false;
}

void QX_VolumeFadeIn::update(float t) {
    QX_Audio* audio = QX_Audio::getInstance();
    if (!started_) {
        started_ = true;
        from_ = audio->getBackgroundMusicVolume();
    }
    float now = audio->getBackgroundMusicVolume();
    audio->setBackgroundMusicVolume(from_ + (now - from_) * t);
}
