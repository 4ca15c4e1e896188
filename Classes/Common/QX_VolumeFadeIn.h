// The counterpart of QX_VolumeFadeOut: on its first step it remembers the
// music volume V, and at progress t it sets the volume to
// V + (volume at that step - V) * t. As the volume it reads at each step is
// the one it set before, the music stays at V unless something else changes
// the volume meanwhile. It needs no node.
#pragma once

#include "kite/actions/IntervalAction.h"

class QX_VolumeFadeIn : public kite::IntervalAction {
public:
    // A new autoreleased fade of that many seconds.
    static QX_VolumeFadeIn* create(float seconds);
    void startWithTarget(kite::Node* target) override;
    void update(float t) override;

private:
    bool started_ = false;
    float from_ = 0.0f;
};
