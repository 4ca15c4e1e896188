// Folder battle/windows: the battle scene.
//
// The battle scene. Only the demo fight's ending stands so far: a scene made
// for a record of fight type 10 ends the fight on its first frame the way the
// battle ends that type (the music stops, back to the root scene, the
// role-creation scene in its place, unused pictures dropped). Other records
// make a scene that shows nothing until the battle is built.
#pragma once

#include "kite/base/Object.h"
#include "kite/scene/Layer.h"

namespace kite {
class Scene;
}
class recvfight;

class QX_SceneGame : public kite::Layer {
public:
    // A scene holding the battle layer for the record (null for a null record).
    static kite::Scene* scene(recvfight* record);
    static QX_SceneGame* create(recvfight* record);

    recvfight* getRecord() const { return record_.get(); }

private:
    explicit QX_SceneGame(recvfight* record);
    void endDemoFight(float dt);

    kite::RefPtr<recvfight> record_;
};
