/*
 * Sets a new scene's anchor and takes its size from the director's window size.
 */
#include "kite/scene/Scene.h"

#include "kite/scene/Director.h"

namespace kite {

bool Scene::init() {
    setIgnoresAnchorForPosition(true);
    setAnchor(Point(0.5f, 0.5f));
    setContentSize(Director::getInstance()->winSize());
    return true;
}

}  // namespace kite
