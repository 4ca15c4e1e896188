/*
 * Puts a newly created sign-in calendar into a scene of its own and shows that scene; if the
 * calendar cannot be created, the scene is shown empty.
 */
#include "CalendarDebug.h"

#include "QX_LayerRegistration.h"
#include "kite/scene/Director.h"
#include "kite/scene/Scene.h"

namespace NSDebugSpace {

void CalendarDebug::begin() {
    kite::Scene* scene = kite::Scene::create();
    if (QX_LayerRegistration* calendar = QX_LayerRegistration::create()) scene->addChild(calendar);
    kite::Director* director = kite::Director::getInstance();
    if (director->runningScene() != nullptr) director->replaceScene(scene);
    else director->runFirstScene(scene);
}

}  // namespace NSDebugSpace
