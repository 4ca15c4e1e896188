// The reconnect scene's layer: shows "res/main_layer_loading.ccbi". After a
// lost link in the game the heart-beat replaces the root scene with a
// reconnect scene holding a new loading layer (installed by install()).
#pragma once

#include "kite/scene/Layer.h"

namespace kite {
class Scene;
}

class QX_SceneReconnect : public kite::Layer {
public:
    KITE_CREATE(QX_SceneReconnect)
    bool init() override;
    // A scene holding one such layer.
    static kite::Scene* scene();
    // The heart-beat's reconnect scene: this scene with a loading layer added.
    static void install();

    static constexpr const char* kLayout = "res/main_layer_loading.ccbi";
};
