// A slide-in from the right: wraps a scene for Director::replaceScene() or
// pushScene(), as the cross-fade does (the same swap in the next frame, the
// wrapped scene's onEnterFinished once the duration has run, at once for a
// duration of 0 or below or under the director's instant-transition switch).
// Headless, nothing moves: no frame draws.
#pragma once

#include "kite/scene/CrossFadeTransition.h"

namespace kite {

class SlideInRightTransition : public CrossFadeTransition {
public:
    // Null (logged) for a null scene.
    static SlideInRightTransition* create(float duration, Scene* scene);
};

}  // namespace kite
