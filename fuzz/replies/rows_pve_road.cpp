// Reply rows of the trainer road: the interface alone (state, reset, both
// fights with their blocks, the box) and the main window over it, which reads
// the box reply's rewards and redraws on every road reply. A fight's battle
// plays to its end; the window runs the clock on a few seconds.
#include "BattleClock.h"
#include "QX_FunctionTrainerRoad.h"
#include "QX_ResWindow.h"
#include "ReplyTable.h"
#include "RewardTables.h"
#include "kite/scene/Scene.h"

namespace {

QX_FunctionTrainerRoad* road(replyfuzz::Context& c) {
    qxtest::RewardTables::standard();
    QX_FunctionTrainerRoad* function = c.hold(new QX_FunctionTrainerRoad());
    function->release();
    return function;
}

void roadInterface(replyfuzz::Context& c) { road(c); }

void roadWindow(replyfuzz::Context& c) {
    if (QX_ResWindow* window = road(c)->createFunctionDialog()) c.scene()->addChild(window);
}

}  // namespace

QX_REPLY_FUZZ_ROW(14102, "road state", roadInterface);
QX_REPLY_FUZZ_ROW(14102, "road window", roadWindow).runClock(replyfuzz::kTimedClock);
QX_REPLY_FUZZ_ROW(14104, "road reset", roadInterface);
QX_REPLY_FUZZ_ROW(14104, "road window", roadWindow).runClock(replyfuzz::kTimedClock);
QX_REPLY_FUZZ_ROW(14106, "road fight", roadInterface).runClock(replyfuzz::kBattleClock, replyfuzz::battleEnded);
QX_REPLY_FUZZ_ROW(14106, "road window", roadWindow).runClock(replyfuzz::kBattleClock, replyfuzz::battleEnded);
QX_REPLY_FUZZ_ROW(14108, "road extra fight", roadInterface).runClock(replyfuzz::kBattleClock, replyfuzz::battleEnded);
QX_REPLY_FUZZ_ROW(14108, "road window", roadWindow).runClock(replyfuzz::kBattleClock, replyfuzz::battleEnded);
QX_REPLY_FUZZ_ROW(14110, "road box", roadInterface);
QX_REPLY_FUZZ_ROW(14110, "road window", roadWindow).runClock(replyfuzz::kTimedClock);
