// Reply fuzz rows of the arena: the arena data (the list and the duel reply,
// whose won duel plays the arena battle to its end).
#include "BattleClock.h"
#include "QX_DataPVPMgr.h"
#include "ReplyTable.h"
#include "kite/scene/Scene.h"

namespace {

void arenaData(replyfuzz::Context&) { QX_DataPVPMgr::getInstance(); }

}  // namespace

QX_REPLY_FUZZ_ROW(10802, "arena data: list", arenaData);
QX_REPLY_FUZZ_ROW(10805, "arena data: duel", arenaData).runClock(replyfuzz::kBattleClock, replyfuzz::battleEnded);
