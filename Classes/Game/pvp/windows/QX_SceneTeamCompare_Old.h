// The older comparison scene, used only by a reader that no id dispatches.
#pragma once

#include "QX_DataTeamCompare.h"
#include "kite/scene/Scene.h"

class QX_SceneTeamCompare_Old : public kite::Scene {
public:
    // The formation's older comparison scene (QX_TeamData::oldComparisonScene): the scene below.
    static void installTeamHooks();
    static kite::Scene* scene(QX_DataTeamCompare* record, int kind);
    QX_DataTeamCompare* getCompareData() const { return record_.get(); }
    int getKind() const { return kind_; }

private:
    kite::RefPtr<QX_DataTeamCompare> record_;
    int kind_ = 0;
};
