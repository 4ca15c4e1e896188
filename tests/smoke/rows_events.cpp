// Smoke rows of activities and events: the tutorial's layers, the story player, tasks and achievements.
#include "QX_AchievementComplate.h"
#include "QX_ClientSocket.h"
#include "QX_LayerAchievementItem.h"
#include "QX_LayerAchievementWnd.h"
#include "QX_LayerEventChangeCoin.h"
#include "QX_LayerEventRecoveryEnergy.h"
#include "QX_LayerStoryPlayer.h"
#include "QX_LayerTaskMain.h"
#include "QX_LayerTutorial.h"
#include "QX_LayerTutorialDialog.h"
#include "QX_MoneyEevntMgr.h"
#include "QX_NodeTaskItem.h"
#include "QX_RoleData.h"
#include "SmokeTable.h"
#include "TaskRows.h"
#include "kite/render/Sprite.h"
#include "kite/scene/Scene.h"

QX_SMOKE_WINDOW(QX_LayerTutorial, "", [](smoke::Context& c) -> kite::Node* {
    // The member of a window that the pointer shows.
    kite::Node* target = kite::Sprite::create();
    // The target gets a place in the row's scene before the tutorial is given it, so the tutorial
    // starts with a node that already has a parent.
    c.scene()->addChild(target);
    return QX_LayerTutorial::create(target);
});

QX_SMOKE_WINDOW(QX_LayerTutorialDialog, "", [](smoke::Context&) -> kite::Node* {
    return QX_LayerTutorialDialog::create();
});

QX_SMOKE_WINDOW(QX_LayerStoryPlayer, "", [](smoke::Context&) -> kite::Node* {
    // Two lines, so that there is a second one to move on to after the first.
    return QX_LayerStoryPlayer::create({"第一句", "第二句"});
});

// ---- Tasks and achievements: the windows by tab over lists that build rows, the rows and items by
// status (their own layouts' owners, so pressed in rows of their own), the done popup. A tab pressed
// changes what the next press finds: a window anew for each handler.
namespace {

// The ids run in hundreds by list: 1xx main, 2xx daily, 3xx achievements. The statuses, as the
// item rows below name them, are 1 open, 2 in progress, 3 completed and 4 claimed.
const std::vector<smoke::TaskSeed> kMainTasks = {{101, 1}};
// The ids are deliberately not in ascending order, and the completed task comes second, so a
// window that sorts its rows shows an order different from the seeded one.
const std::vector<smoke::TaskSeed> kDailyTasks = {{202, 1}, {201, 3}};
// One achievement for each status from 1 to 4.
const std::vector<smoke::TaskSeed> kAchievements = {{301, 1}, {302, 2}, {303, 3}, {304, 4}};

// Seeds all three lists whatever the tab, opens the window through the task interface and then
// switches it to the tab: 1 main, 2 daily, 3 achievements.
kite::Node* taskWindow(smoke::Context& c, int kind) {
    QX_TaskSystemInterface* tasks = smoke::seededTasks(c, kMainTasks, kDailyTasks, kAchievements);
    // A missing dialog and a dialog of another class both end as null here, so one check below
    // covers them.
    auto* window = tasks ? dynamic_cast<QX_LayerTaskMain*>(tasks->createFunctionDialog()) : nullptr;
    if (window) window->changeShowType(kind);
    return window;
}

// With completed set, the four statuses are all present; without it, just 301 (open) and 302 (in
// progress) are seeded, so no finished achievement exists. The window is opened through the
// function manager, not through the task interface that the seeding returns.
kite::Node* achievementWindow(smoke::Context& c, bool completed) {
    smoke::seededTasks(c, {}, {}, completed ? kAchievements : std::vector<smoke::TaskSeed>{{301, 1}, {302, 2}});
    NSGameFunction::CCFunctionInterface* function = nullptr;
    // The function is handed back through the pointer argument and is used only after a true
    // result; type 206 has to be in the function table, which the seeding has already asked for.
    if (!QX_FunctionMgr::getInstance()->queryFunctionByType(206, &function)) return nullptr;
    return function->createFunctionDialog();
}

}  // namespace

QX_SMOKE_WINDOW(QX_LayerTaskMain, "daily", [](smoke::Context& c) { return taskWindow(c, 2); })
    .hidden({"onEverydayTaskClicked"})
    .freshWindowPerHandler();
// No handler is listed as hidden here, unlike in the daily and achievements rows, which leave out
// the button of their own tab.
QX_SMOKE_WINDOW(QX_LayerTaskMain, "main", [](smoke::Context& c) { return taskWindow(c, 1); }).freshWindowPerHandler();
QX_SMOKE_WINDOW(QX_LayerTaskMain, "achievements", [](smoke::Context& c) { return taskWindow(c, 3); })
    .hidden({"onAchievementClicked"})
    .freshWindowPerHandler();

// Seeding three empty lists removes the tasks that earlier rows left in the interface. The item
// then works on a record of its own that is in none of the lists.
QX_SMOKE_WINDOW(QX_NodeTaskItem, "open", [](smoke::Context& c) -> kite::Node* {
    smoke::seededTasks(c, {}, {}, {});
    // taskRecord returns a temporary pointer that lets go of the record at the end of this
    // statement; hold keeps the record for the row, so the item does not outlive its data.
    return QX_NodeTaskItem::create(c.hold(smoke::taskRecord(201, 1).get()), true);
});
QX_SMOKE_WINDOW(QX_NodeTaskItem, "in progress", [](smoke::Context& c) -> kite::Node* {
    smoke::seededTasks(c, {}, {}, {});
    // A task in progress offers nothing to press, so its status handler is hidden; open and
    // completed tasks keep theirs.
    return QX_NodeTaskItem::create(c.hold(smoke::taskRecord(201, 2).get()), false);
}).hidden({"onStatusClicked"});
QX_SMOKE_WINDOW(QX_NodeTaskItem, "completed", [](smoke::Context& c) -> kite::Node* {
    smoke::seededTasks(c, {}, {}, {});
    return QX_NodeTaskItem::create(c.hold(smoke::taskRecord(202, 3).get()), false);
});
QX_SMOKE_WINDOW(QX_NodeTaskItem, "claimed", [](smoke::Context& c) -> kite::Node* {
    smoke::seededTasks(c, {}, {}, {});
    return QX_NodeTaskItem::create(c.hold(smoke::taskRecord(202, 4).get()), false);
}).hidden({"onStatusClicked"});

QX_SMOKE_WINDOW(QX_LayerAchievementWnd, "completed", [](smoke::Context& c) { return achievementWindow(c, true); })
    .hidden({"onComplateClicked"})
    .freshWindowPerHandler();
QX_SMOKE_WINDOW(QX_LayerAchievementWnd, "not completed", [](smoke::Context& c) { return achievementWindow(c, false); })
    .hidden({"onUnComplateClicked"})
    .freshWindowPerHandler();

QX_SMOKE_WINDOW(QX_LayerAchievementItem, "open", [](smoke::Context& c) -> kite::Node* {
    smoke::seededTasks(c, {}, {}, {});
    // Of the four achievement statuses only completed leaves the status handler pressable; an open
    // achievement hides it, unlike an open task.
    return QX_LayerAchievementItem::create(c.hold(smoke::taskRecord(301, 1).get()));
}).hidden({"onStatusClicked"});
QX_SMOKE_WINDOW(QX_LayerAchievementItem, "in progress", [](smoke::Context& c) -> kite::Node* {
    smoke::seededTasks(c, {}, {}, {});
    return QX_LayerAchievementItem::create(c.hold(smoke::taskRecord(301, 2).get()));
}).hidden({"onStatusClicked"});
QX_SMOKE_WINDOW(QX_LayerAchievementItem, "completed", [](smoke::Context& c) -> kite::Node* {
    smoke::seededTasks(c, {}, {}, {});
    return QX_LayerAchievementItem::create(c.hold(smoke::taskRecord(303, 3).get()));
});
QX_SMOKE_WINDOW(QX_LayerAchievementItem, "claimed", [](smoke::Context& c) -> kite::Node* {
    smoke::seededTasks(c, {}, {}, {});
    return QX_LayerAchievementItem::create(c.hold(smoke::taskRecord(304, 4).get()));
}).hidden({"onStatusClicked"});

QX_SMOKE_WINDOW(QX_AchievementComplate, "", [](smoke::Context& c) -> kite::Node* {
    smoke::seededTasks(c, {}, {}, {});
    return QX_AchievementComplate::create(c.hold(smoke::taskRecord(301, 3).get()));
});

// ---- The meal-time energy window: before, during and after the day's windows (around the server clock).
namespace {

// A negative phase puts the three windows 1, 2 and 3 hours ahead. Phase 0 opens the first one and
// leaves the others to come. A positive phase starts them 6, 4 and 2 hours ago, so the latest
// ended an hour ago.
kite::Node* mealWindow(int phase) {
    QX_MoneyEevntMgr* mgr = QX_MoneyEevntMgr::getInstance();
    // Read once, so that the three windows are laid out around the same moment.
    const int now = static_cast<int>(QX_ClientSocket::getInstance()->getServerTime());
    for (int i = 0; i < 3; ++i) {
        QX_MoneyEventEnergy* w = mgr->getEventEnergyByIndex(i);
        // In phase 0 the first window starts at now - 60 and, lasting 3600 seconds, stays open
        // until now + 3540. The second starts at now + 7140, still closed. The minute of lead
        // keeps the first window open even if the clock moves a little before the check.
        const int start = phase < 0 ? now + 3600 * (i + 1) : phase == 0 ? now - 60 + 7200 * i : now - 7200 * (3 - i);
        w->setStartTime(start);
        w->setEnTime(start + 3600);
        w->setIsGet(1);
        w->setEnergy(30);
        w->setEnergyMin(5);
        w->setOneClickGet(25);
        w->setClickSeconds(3);
    }
    // The events are filled in before the window is made, so it finds the new times from the
    // start.
    return QX_LayerEventRecoveryEnergy::create();
}

}  // namespace

// A meal button is disabled outside its open window.
QX_SMOKE_WINDOW(QX_LayerEventRecoveryEnergy, "before", [](smoke::Context&) { return mealWindow(-1); })
    .hidden({"onMorningClicked", "onNoonClick", "onEveningClick"});
// Only the first window is open, so the morning button stays pressable.
QX_SMOKE_WINDOW(QX_LayerEventRecoveryEnergy, "during", [](smoke::Context&) { return mealWindow(0); })
    .hidden({"onNoonClick", "onEveningClick"});
QX_SMOKE_WINDOW(QX_LayerEventRecoveryEnergy, "after", [](smoke::Context&) { return mealWindow(1); })
    .hidden({"onMorningClicked", "onNoonClick", "onEveningClick"});

// ---- The coin-change window with trades left and with none left (the VIP table's limit of level 0).
namespace {

// The second argument is the number of trades already made today, which is weighed against the
// limit of VIP level 0.
kite::Node* coinWindow(smoke::Context& c, unsigned short made) {
    c.useFixture("config/vip_limit.xml");
    QX_RoleData* role = QX_RoleData::getInstance();
    if (role->getVipConfigArray()->count() == 0) role->initVipConfig();  // made once: the rows run twice
    // The role is shared between rows, so the level and the count are both set on each call and
    // nothing left by another row can shift the limit.
    role->setVipLevel(0);
    role->setCoinBuyTimes(made);
    return QX_LayerEventChangeCoin::create();
}

}  // namespace

QX_SMOKE_WINDOW(QX_LayerEventChangeCoin, "trades left", [](smoke::Context& c) { return coinWindow(c, 1); });
// Four trades made use up the allowance, while the row above, with one made, still has some left.
QX_SMOKE_WINDOW(QX_LayerEventChangeCoin, "none left", [](smoke::Context& c) { return coinWindow(c, 4); });
