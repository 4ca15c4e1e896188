// Smoke rows of the adventure runner: the window with auto mode off and on, the
// character, the reward window with drops and a critical mark, and the
// command entrance while a runner is open.
#include "CCFunctionInterface.h"
#include "GameTestHooks.h"
#include "QX_AdventureEntranceWnd.h"
#include "QX_AdventureEntry.h"
#include "QX_FishingRewardData.h"
#include "QX_FunctionMgr.h"
#include "QX_LayerFishingReward.h"
#include "QX_LayerRuningCool.h"
#include "QX_NodeRolePKQ.h"
#include "QX_RoleData.h"
#include "RewardTables.h"
#include "SmokeTable.h"
#include "kite/services/SettingsStore.h"

namespace {

NSGameFunction::CCFunctionInterface* adventure(smoke::Context& c) {
    c.useFixture("config/functions.xml");
    NSGameFunction::CCFunctionInterface* function = nullptr;
    QX_FunctionMgr::getInstance()->queryFunctionByType(QX_AdventureEntry::kFunctionType, &function);
    return function;
}

}  // namespace

QX_SMOKE_WINDOW(QX_LayerRuningCool, "", [](smoke::Context& c) -> kite::Node* {
    NSGameFunction::CCFunctionInterface* function = adventure(c);
    return function ? function->createFunctionDialog() : nullptr;
}).freshWindowPerHandler();  // without times a jump opens the buy offer over the window
QX_SMOKE_WINDOW(QX_LayerRuningCool, "auto mode on", [](smoke::Context& c) -> kite::Node* {
    NSGameFunction::CCFunctionInterface* function = adventure(c);
    if (function == nullptr) return nullptr;
    qxtest::GameTestHooks::resetRunnerJumpTime();
    qxtest::GameTestHooks::setAdventureTimes(5);
    auto* runner = dynamic_cast<QX_LayerRuningCool*>(function->createFunctionDialog());
    if (runner == nullptr) return nullptr;
    runner->onAotuFishingClicked(nullptr);
    return runner->isAuto() ? runner : nullptr;
}).freshWindowPerHandler();
QX_SMOKE_WINDOW(QX_NodeRolePKQ, "", [](smoke::Context&) -> kite::Node* { return QX_NodeRolePKQ::create(); });
QX_SMOKE_WINDOW(QX_LayerFishingReward, "", [](smoke::Context&) -> kite::Node* {
    qxtest::RewardTables::standard();
    QX_FishingRewardData* record = QX_FishingRewardData::create();
    record->addDrop(30007, 500);
    record->addDrop(10001, 1);
    record->setCoins(300);
    record->setRoleExp(120);
    record->setCrit(8);
    return QX_LayerFishingReward::create(record);
});
QX_SMOKE_WINDOW(QX_AdventureEntranceWnd, "runner open", [](smoke::Context& c) -> kite::Node* {
    kite::Node* entrance = smoke::functionEntry(c, QX_AdventureEntry::kFunctionType);
    kite::SettingsStore::getInstance()->setBoolForKey(QX_AdventureEntry::kOpenKey, true);
    return entrance;
});
