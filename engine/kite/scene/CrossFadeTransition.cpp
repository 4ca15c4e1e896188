/*
 * Wraps a scene and a cleaned-up duration in a Scene that can be passed wherever a scene change is
 * requested.
 */
#include "kite/scene/CrossFadeTransition.h"

#include <cmath>

#include "kite/base/Log.h"

namespace kite {

CrossFadeTransition* CrossFadeTransition::create(float duration, Scene* scene) {
    if (!scene) {
        log("CrossFadeTransition: a null scene is refused");
        return nullptr;
    }
    CrossFadeTransition* t = new CrossFadeTransition();
    if (!t->initWithScene(duration, scene)) {
        delete t;
        return nullptr;
    }
    t->autorelease();
    return t;
}

bool CrossFadeTransition::initWithScene(float duration, Scene* scene) {
    if (!scene || !Scene::init()) return false;
    // NaN, infinite and negative durations all become 0, so -2 acts like no fade.
    duration_ = std::isfinite(duration) && duration > 0 ? duration : 0.0f;
    // The RefPtr keeps the wrapped scene alive while the wrapper exists.
    scene_ = scene;
    return true;
}

}  // namespace kite
