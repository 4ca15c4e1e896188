/*
 * Scales the music volume down from the value sampled on the first update(): 0.8 becomes 0.4 at
 * half time and 0 at the end. startWithTarget() clears the flag, so a second run samples afresh.
 */
#include "QX_VolumeFadeOut.h"

#include "QX_Audio.h"

QX_VolumeFadeOut* QX_VolumeFadeOut::create(float seconds) {
    QX_VolumeFadeOut* a = new QX_VolumeFadeOut();
    a->initWithDuration(seconds);
    a->autorelease();
    return a;
}

void QX_VolumeFadeOut::startWithTarget(kite::Node* target) {
    kite::IntervalAction::startWithTarget(target);
    started_ = false;
}

void QX_VolumeFadeOut::update(float t) {
    QX_Audio* audio = QX_Audio::getInstance();
    if (!started_) {
        started_ = true;
        from_ = audio->getBackgroundMusicVolume();
    }
    audio->setBackgroundMusicVolume((1.0f - t) * from_);
}
