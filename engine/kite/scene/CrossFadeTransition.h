// A cross-fade: wraps a scene for Director::replaceScene() or pushScene().
//
// Rules of the engine (the director's frame step, see Director.h): the wrapper
// only carries the scene and the duration. The swap happens in step 1 of the
// next frame as for any scene change, and runningScene() is then the wrapped
// scene, never the wrapper, which the director does not keep. The wrapped
// scene's onEnterFinished comes in the step whose engine time (scaled as the
// actions are, counting the swap's own step) reaches the duration; a duration
// of 0 or below, or the director's instant-transition switch, gives it at once.
// Headless, nothing fades: no frame draws.
#pragma once

#include "kite/base/Object.h"
#include "kite/scene/Scene.h"

namespace kite {

class CrossFadeTransition : public Scene {
public:
    // Null (logged) for a null scene.
    static CrossFadeTransition* create(float duration, Scene* scene);
    bool initWithScene(float duration, Scene* scene);

    float duration() const { return duration_; }
    Scene* inScene() const { return scene_.get(); }

private:
    float duration_ = 0;
    RefPtr<Scene> scene_;
};

}  // namespace kite
