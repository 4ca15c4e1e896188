#include "QX_SceneTeamCompare.h"

#include "NSDebugSpace.h"
#include "QX_TeamData.h"

kite::Scene* QX_SceneTeamCompare::scene(QX_DataTeamCompare* record) {
    if (record == nullptr) return nullptr;
    QX_SceneTeamCompare* s = kite::createAutoreleased<QX_SceneTeamCompare>();
    if (s == nullptr) return nullptr;
    s->record_ = record;
    s->serverId_ = QX_TeamData::getInstance()->getLastServerID();
    setTestScene(s, "QX_SceneTeamCompare");
    return s;
}

void QX_SceneTeamCompare::installTeamHooks() {
    QX_TeamData::comparisonScene.install([](QX_DataTeamCompare* record) { return scene(record); });
}
