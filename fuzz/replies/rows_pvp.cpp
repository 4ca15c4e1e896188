// Reply fuzz rows of the PvP windows and data: the arena data (the list and
// the duel reply, whose won duel plays the arena battle to its end) and the
// team comparison's pet row after a touch (the formation detail 10443, shown
// as the equipment view over the comparison layer); the arena's opponent list,
// its main window (its seven ids; the top-eight replay of 10810 plays to its end)
// and its station banner (its three role pushes).
#include "BattleClock.h"
#include "QX_Championship.h"
#include "QX_ChampionshipEntryDialog.h"
#include "QX_ChampionshipFunctionDialog.h"
#include "QX_DataPVPMgr.h"
#include "QX_DataTeamCompare.h"
#include "QX_LayerPVPRanking.h"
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

void opponentList(replyfuzz::Context& c) {
    QX_DataPVPMgr::getInstance();
    c.scene()->addChild(c.hold(QX_LayerPVPRanking::create(kite::Size(600, 500))));
}

// The main window on the top-eight tab (its list is built from 10807).
void arenaWindow(replyfuzz::Context& c) {
    QX_Championship* function = c.hold(new QX_Championship());
    function->release();
    auto* window = dynamic_cast<QX_ChampionshipFunctionDialog*>(function->createFunctionDialog());
    if (window == nullptr) return;
    c.scene()->addChild(c.hold(window));
    window->OnClickReportTop8(nullptr);
}

void arenaBanner(replyfuzz::Context& c) {
    if (QX_ChampionshipEntryDialog* banner = QX_ChampionshipEntryDialog::create()) c.scene()->addChild(c.hold(banner));
}

}  // namespace

QX_REPLY_FUZZ_ROW(10802, "arena data: list", arenaData);
QX_REPLY_FUZZ_ROW(10805, "arena data: duel", arenaData).runClock(replyfuzz::kBattleClock, replyfuzz::battleEnded);
QX_REPLY_FUZZ_ROW(10443, "team comparison pet row after a touch", touchedPetRow);

QX_REPLY_FUZZ_ROW(10802, "arena opponent list: list", opponentList);
QX_REPLY_FUZZ_ROW(10805, "arena opponent list: duel", opponentList).runClock(replyfuzz::kBattleClock, replyfuzz::battleEnded);

QX_REPLY_FUZZ_ROW(10106, "arena window: purchase", arenaWindow);
QX_REPLY_FUZZ_ROW(10116, "arena window: counts", arenaWindow);
QX_REPLY_FUZZ_ROW(10807, "arena window: top eight", arenaWindow);
QX_REPLY_FUZZ_ROW(10810, "arena window: top-eight replay", arenaWindow).runClock(replyfuzz::kBattleClock, replyfuzz::battleEnded);
QX_REPLY_FUZZ_ROW(11006, "arena window: sign-in draw", arenaWindow);
QX_REPLY_FUZZ_ROW(11502, "arena window: report list", arenaWindow);
QX_REPLY_FUZZ_ROW(11531, "arena window: unread reports", arenaWindow);

QX_REPLY_FUZZ_ROW(10107, "arena banner: level", arenaBanner);
QX_REPLY_FUZZ_ROW(10116, "arena banner: counts", arenaBanner);
QX_REPLY_FUZZ_ROW(10117, "arena banner: plunder counts", arenaBanner);
