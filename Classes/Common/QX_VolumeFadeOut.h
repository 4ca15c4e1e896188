// An interval action on the music volume: on its first step it remembers the
// volume V, and at progress t it sets the volume to (1 - t) * V. It needs no
// node (it can be stepped by hand or run on any node).
#pragma once

#include "kite/actions/IntervalAction.h"

class QX_VolumeFadeOut : public kite::IntervalAction {
public:
    // A new autoreleased fade of that many seconds.
    static QX_VolumeFadeOut* create(float seconds);
    void startWithTarget(kite::Node* target) override;
    void update(float t) override;

private:
    bool started_ = false;
    float from_ = 0.0f;
};
