#include "QX_SceneTeamCompare_Old.h"

#include "NSDebugSpace.h"
#include "QX_TeamData.h"

kite::Scene* QX_SceneTeamCompare_Old::scene(QX_DataTeamCompare* record, int kind) {
    if (record == nullptr) return nullptr;
    QX_SceneTeamCompare_Old* s = kite::createAutoreleased<QX_SceneTeamCompare_Old>();
    if (s == nullptr) return nullptr;
    s->record_ = record;
    s->kind_ = kind;
    setTestScene(s, "QX_SceneTeamCompare_Old");
    return s;
}

void QX_SceneTeamCompare_Old::installTeamHooks() {
    QX_TeamData::oldComparisonScene.install([](QX_DataTeamCompare* record, int kind) { return scene(record, kind); });
}
