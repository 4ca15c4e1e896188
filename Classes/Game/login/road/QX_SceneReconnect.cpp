/*
 * Builds a scene showing the reconnect layout and gives the heart-beat a factory for it. The
 * factory adds a loading layer, whose init() starts the reconnect work.
 */
#include "QX_SceneReconnect.h"

#include "NSDebugSpace.h"
#include "QX_SceneLoading.h"
#include "SocketHeartBit.h"
#include "kite/layout/LayoutReader.h"
#include "kite/scene/Scene.h"

bool QX_SceneReconnect::init() {
    if (!kite::Layer::init()) return false;
    kite::RefPtr<kite::LayoutReader> reader = kite::LayoutReader::create();
    if (reader) {
        if (kite::Node* root = reader->readNodeGraphFromFile(kLayout)) addChild(root);
    }
    return true;
}

kite::Scene* QX_SceneReconnect::scene() {
    kite::Scene* s = kite::Scene::create();
    if (s == nullptr) return nullptr;
    if (QX_SceneReconnect* layer = create()) s->addChild(layer);
    setTestScene(s, "QX_SceneReconnect");
    return s;
}

void QX_SceneReconnect::install() {
    // Installing builds nothing yet: the scene and its loading layer are created on each factory
    // call, so every lost link starts with fresh state.
    SocketHeartBit::setReconnectSceneFactory([]() -> kite::Scene* {
        kite::Scene* s = QX_SceneReconnect::scene();
        if (s == nullptr) return nullptr;
        if (QX_SceneLoading* loading = QX_SceneLoading::create()) s->addChild(loading);
        return s;
    });
}
