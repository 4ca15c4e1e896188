// Reply fuzz rows of the PvP windows and data: the arena data (the list and
// the duel reply, whose won duel plays the arena battle to its end) and the
// team comparison's pet row after a touch (the formation detail 10443, shown
// as the equipment view over the comparison layer).
#include "BattleClock.h"
#include "QX_DataPVPMgr.h"
#include "QX_DataTeamCompare.h"
#include "QX_NodeTeamCompare_Old.h"
#include "QX_PetData.h"
#include "QX_SceneTeamCompare.h"
#include "ReplyTable.h"
#include "kite/base/ObjectArray.h"
#include "kite/scene/Scene.h"

namespace {

void arenaData(replyfuzz::Context&) { QX_DataPVPMgr::getInstance(); }

// A comparison layer of one pet (type 1001) whose row was touched: it waits for 10443.
void touchedPetRow(replyfuzz::Context& c) {
    auto record = kite::RefPtr<QX_DataTeamCompare>::adopt(new QX_DataTeamCompare());
    record->setRoleID(9);
    QX_PetData* pet = new QX_PetData();
    pet->setPetTypeID(1001);
    record->getPetArray()->adoptObject(pet);
    QX_SceneTeamCompare* layer = QX_SceneTeamCompare::create(record.get());
    if (layer == nullptr) return;
    c.scene()->addChild(c.hold(layer));
    for (kite::Node* n : layer->getEnemyColumn()->children())
        if (auto* row = dynamic_cast<QX_NodeTeamCompare_Old*>(n)) row->onDel1Clicked(nullptr);
}

}  // namespace

QX_REPLY_FUZZ_ROW(10802, "arena data: list", arenaData);
QX_REPLY_FUZZ_ROW(10805, "arena data: duel", arenaData).runClock(replyfuzz::kBattleClock, replyfuzz::battleEnded);
QX_REPLY_FUZZ_ROW(10443, "team comparison pet row after a touch", touchedPetRow);
