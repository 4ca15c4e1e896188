// The scene that compares the player's formation with another player's. Only
// the scene and the record it shows stand so far.
#pragma once

#include "QX_DataTeamCompare.h"
#include "kite/scene/Scene.h"

class QX_SceneTeamCompare : public kite::Scene {
public:
    // The formation's comparison scene (QX_TeamData::comparisonScene): the scene below.
    static void installTeamHooks();
    // A new autoreleased scene showing the record (retained), or null for none.
    static kite::Scene* scene(QX_DataTeamCompare* record);
    QX_DataTeamCompare* getCompareData() const { return record_.get(); }
    // The server of the other player (the formation's last viewed server).
    unsigned short getServerID() const { return serverId_; }

private:
    kite::RefPtr<QX_DataTeamCompare> record_;
    unsigned short serverId_ = 0;
};
