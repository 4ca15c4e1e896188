/*
 * Hands the director its view before running the scene, so the scene is entered with the view size
 * already in place.
 */
#include "kite/testing/HeadlessScreen.h"

#include "kite/scene/Director.h"
#include "kite/scene/Scene.h"
#include "kite/scene/View.h"

namespace kite {

Scene* HeadlessScreen::start() {
    Director* d = Director::getInstance();
    View* view = View::create(Size(640, 960));
    view->setDesignResolution(Size(640, 960));
    d->setView(view);
    Scene* scene = Scene::create();
    d->runFirstScene(scene);
    return scene;
}

}  // namespace kite
