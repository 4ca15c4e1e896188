/*
 * Builds an autoreleased transition around a scene; its set-up is inherited from the cross-fade.
 */
#include "kite/scene/SlideInRightTransition.h"

#include "kite/base/Log.h"

namespace kite {

SlideInRightTransition* SlideInRightTransition::create(float duration, Scene* scene) {
    if (!scene) {
        log("SlideInRightTransition: a null scene is refused");
        return nullptr;
    }
    SlideInRightTransition* t = new SlideInRightTransition();
    if (!t->initWithScene(duration, scene)) {
        // Not autoreleased yet, so a failed object is deleted directly.
        delete t;
        return nullptr;
    }
    t->autorelease();
    return t;
}

}  // namespace kite
