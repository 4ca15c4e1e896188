/*
 * Makes the comparison layer from one record or two, wraps it in a scene, and installs the
 * one-record form as the formation's hook.
 */
#include "QX_SceneTeamCompare.h"

#include "QX_TeamData.h"
#include "kite/scene/Scene.h"

kite::Scene* QX_SceneTeamCompare::scene(QX_DataTeamCompare* record) {
    return wrap(create(record), "QX_SceneTeamCompare");
}

kite::Scene* QX_SceneTeamCompare::scene(QX_DataTeamCompare* record, QX_DataTeamCompare* second) {
    return wrap(create(record, second), "QX_SceneTeamCompare");
}

void QX_SceneTeamCompare::installTeamHooks() {
    QX_TeamData::comparisonScene.install([](QX_DataTeamCompare* record) { return scene(record); });
}

bool QX_SceneTeamCompare::init(QX_DataTeamCompare* record, QX_DataTeamCompare* second) {
    // The second record is checked first, so a null one fails before build() loads the layout, and
    // its pets can be read below.
    if (second == nullptr || !build(record)) return false;
    second_ = second;
    // The second record's pets, placed with the other column's row room.
    fillColumn(my_pos, enemy_pos ? enemy_pos->contentSize() : kite::Size(), second->getPetArray(),
               second->getRoleID());
    return true;
}
