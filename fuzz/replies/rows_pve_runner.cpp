// Reply rows of the adventure runner: the interface's auto-mode VIP level, the
// runner window's adventure result and level-up push (with auto mode off and
// on; the runner runs the clock on a few seconds), and the command entrance's
// role pushes.
#include "BattleClock.h"
#include "FunctionEntryBuild.h"
#include "QX_AdventureEntranceWnd.h"
#include "QX_AdventureEntry.h"
#include "QX_LayerRuningCool.h"
#include "QX_RoleData.h"
#include "ReplyTable.h"
#include "RewardTables.h"
#include "kite/scene/Scene.h"

namespace {

QX_AdventureEntry* adventure(replyfuzz::Context& c) {
    QX_AdventureEntry* function = c.hold(new QX_AdventureEntry());
    function->release();
    return function;
}

void adventureInterface(replyfuzz::Context& c) { adventure(c); }

QX_LayerRuningCool* runner(replyfuzz::Context& c) {
    qxtest::RewardTables::standard();
    QX_ResWindow* window = adventure(c)->createFunctionDialog();
    if (window == nullptr) return nullptr;
    c.scene()->addChild(window);
    return dynamic_cast<QX_LayerRuningCool*>(window);
}

void runnerWindow(replyfuzz::Context& c) { runner(c); }

void autoRunnerWindow(replyfuzz::Context& c) {
    if (QX_LayerRuningCool* window = runner(c)) window->onAotuFishingClicked(nullptr);
}

void entrance(replyfuzz::Context& c) {
    QX_RoleData::getInstance();
    if (auto* entry = NSGameFunction::buildEntry<QX_AdventureEntranceWnd>(adventure(c))) c.scene()->addChild(entry);
}

}  // namespace

QX_REPLY_FUZZ_ROW(10519, "adventure interface", adventureInterface);
QX_REPLY_FUZZ_ROW(10502, "adventure runner", runnerWindow).runClock(replyfuzz::kTimedClock);
QX_REPLY_FUZZ_ROW(10502, "adventure runner in auto mode", autoRunnerWindow).runClock(replyfuzz::kTimedClock);
QX_REPLY_FUZZ_ROW(10107, "adventure runner", runnerWindow).runClock(replyfuzz::kTimedClock);
QX_REPLY_FUZZ_ROW(10107, "adventure runner in auto mode", autoRunnerWindow).runClock(replyfuzz::kTimedClock);
QX_REPLY_FUZZ_ROW(10106, "adventure entrance", entrance);
QX_REPLY_FUZZ_ROW(10107, "adventure entrance", entrance);
QX_REPLY_FUZZ_ROW(10115, "adventure entrance", entrance);
