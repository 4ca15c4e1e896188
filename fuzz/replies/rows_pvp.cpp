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
#include "QX_EventMgr.h"
#include "QX_FunctionKingInterface.h"
#include "QX_LayerPVPRanking.h"
#include "QX_NodeResearchInstituteEntry.h"
#include "QX_NodeTeamCompare_Old.h"
#include "QX_PetData.h"
#include "QX_SceneTeamCompare.h"
#include "ReplyTable.h"
#include "kite/base/ObjectArray.h"
#include "kite/scene/Scene.h"

namespace {

void arenaData(replyfuzz::Context&) { QX_DataPVPMgr::getInstance(); }

void bossData(replyfuzz::Context&) { QX_EventMgr::getInstence(); }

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

void kingInterface(replyfuzz::Context& c) {
    QX_FunctionKingInterface* king = c.hold(new QX_FunctionKingInterface());
    king->release();
}

void researchBanner(replyfuzz::Context& c) {
    if (QX_NodeResearchInstituteEntry* banner = QX_NodeResearchInstituteEntry::create()) c.scene()->addChild(c.hold(banner));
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

// The world-boss event manager: its 41 ids (the retired raid modes' ones read nothing).
QX_REPLY_FUZZ_ROW(11202, "world-boss data", bossData);
QX_REPLY_FUZZ_ROW(11203, "world-boss data", bossData);
QX_REPLY_FUZZ_ROW(11206, "world-boss data", bossData);
QX_REPLY_FUZZ_ROW(11212, "world-boss data", bossData);
QX_REPLY_FUZZ_ROW(11213, "world-boss data", bossData);
QX_REPLY_FUZZ_ROW(11214, "world-boss data", bossData);
QX_REPLY_FUZZ_ROW(11218, "world-boss data", bossData);
QX_REPLY_FUZZ_ROW(11217, "world-boss data", bossData);
QX_REPLY_FUZZ_ROW(11220, "world-boss data", bossData);
QX_REPLY_FUZZ_ROW(11221, "world-boss data", bossData);
QX_REPLY_FUZZ_ROW(11227, "world-boss data", bossData);
QX_REPLY_FUZZ_ROW(11251, "world-boss data", bossData);
QX_REPLY_FUZZ_ROW(11242, "world-boss data", bossData);
QX_REPLY_FUZZ_ROW(11244, "world-boss data", bossData);
QX_REPLY_FUZZ_ROW(11224, "world-boss data", bossData);
QX_REPLY_FUZZ_ROW(12402, "world-boss data", bossData);
QX_REPLY_FUZZ_ROW(12403, "world-boss data", bossData);
QX_REPLY_FUZZ_ROW(12406, "world-boss data", bossData);
QX_REPLY_FUZZ_ROW(12412, "world-boss data", bossData);
QX_REPLY_FUZZ_ROW(12413, "world-boss data", bossData);
QX_REPLY_FUZZ_ROW(12414, "world-boss data", bossData);
QX_REPLY_FUZZ_ROW(12418, "world-boss data", bossData);
QX_REPLY_FUZZ_ROW(12417, "world-boss data", bossData);
QX_REPLY_FUZZ_ROW(12420, "world-boss data", bossData);
QX_REPLY_FUZZ_ROW(12421, "world-boss data", bossData);
QX_REPLY_FUZZ_ROW(12427, "world-boss data", bossData);
QX_REPLY_FUZZ_ROW(12451, "world-boss data", bossData);
QX_REPLY_FUZZ_ROW(12442, "world-boss data", bossData);
QX_REPLY_FUZZ_ROW(12444, "world-boss data", bossData);
QX_REPLY_FUZZ_ROW(12424, "world-boss data", bossData);
QX_REPLY_FUZZ_ROW(11302, "world-boss data", bossData);
QX_REPLY_FUZZ_ROW(11303, "world-boss data", bossData);
QX_REPLY_FUZZ_ROW(11305, "world-boss data", bossData);
QX_REPLY_FUZZ_ROW(11312, "world-boss data", bossData);
QX_REPLY_FUZZ_ROW(11314, "world-boss data", bossData);
QX_REPLY_FUZZ_ROW(11322, "world-boss data", bossData);
QX_REPLY_FUZZ_ROW(11341, "world-boss data", bossData);
QX_REPLY_FUZZ_ROW(11361, "world-boss data", bossData);
QX_REPLY_FUZZ_ROW(12501, "world-boss data", bossData);
QX_REPLY_FUZZ_ROW(11371, "world-boss data", bossData);
QX_REPLY_FUZZ_ROW(12425, "world-boss data", bossData);

// The research institute's banner: the level push, the opening time, the stop push and the switches.
QX_REPLY_FUZZ_ROW(10107, "research banner: level", researchBanner);
QX_REPLY_FUZZ_ROW(12451, "research banner: opening time", researchBanner);
QX_REPLY_FUZZ_ROW(12425, "research banner: stop", researchBanner);
QX_REPLY_FUZZ_ROW(12501, "research banner: switches", researchBanner);

// The king raid's interface: its seven ids (a won fight plays its battle to its end).
QX_REPLY_FUZZ_ROW(14002, "king interface: open", kingInterface);
QX_REPLY_FUZZ_ROW(14004, "king interface: states", kingInterface);
QX_REPLY_FUZZ_ROW(14013, "king interface: end", kingInterface);
QX_REPLY_FUZZ_ROW(14017, "king interface: fight", kingInterface).runClock(replyfuzz::kBattleClock, replyfuzz::battleEnded);
QX_REPLY_FUZZ_ROW(14021, "king interface: opening time", kingInterface);
QX_REPLY_FUZZ_ROW(14010, "king interface: hit points", kingInterface);
QX_REPLY_FUZZ_ROW(12501, "king interface: switches", kingInterface);
