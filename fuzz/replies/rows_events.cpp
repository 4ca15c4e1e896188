// Reply fuzz rows of activities and events: the task interface's lists and
// pushes, the task window, the task entry and the achievement window.
#include "BattleClock.h"
#include "QX_FunctionMgr.h"
#include "QX_LayerAchievementWnd.h"
#include "QX_ResWindow.h"
#include "QX_TaskSystemInterface.h"
#include "ReplyTable.h"
#include "kite/scene/Scene.h"

namespace {

// The registry's task interface with one record in each list (an achievement of
// each status class), so that bodies update, delete and count existing records.
QX_TaskSystemInterface* tasks(replyfuzz::Context& c) {
    QX_FunctionMgr::getInstance();
    QX_TaskSystemInterface* function = QX_TaskSystemInterface::current();
    if (function == nullptr) return nullptr;
    c.hold(function);
    const unsigned int ids[] = {101, 201, 301, 302};
    const unsigned char statuses[] = {1, 3, 2, 3};
    for (int i = 0; i < 4; ++i) {
        kite::RefPtr<QX_TaskServerData> r = kite::RefPtr<QX_TaskServerData>::adopt(new QX_TaskServerData());
        r->setTaskId(ids[i]);
        r->setStatus(statuses[i]);
        if (i == 0) function->addMainTaskData(r.get());
        else if (i == 1) function->addDailyTaskData(r.get());
        else function->addAchievementTaskData(r.get());
    }
    function->setAchievementIdle(true);
    return function;
}

void taskInterface(replyfuzz::Context& c) { tasks(c); }

void taskWindow(replyfuzz::Context& c) {
    if (QX_TaskSystemInterface* function = tasks(c))
        if (QX_ResWindow* window = function->createFunctionDialog()) c.scene()->addChild(window);
}

void taskEntry(replyfuzz::Context& c) {
    if (QX_TaskSystemInterface* function = tasks(c))
        if (kite::Node* entry = function->createEntryDialog()) c.scene()->addChild(entry);
}

void achievementWindow(replyfuzz::Context& c) {
    tasks(c);
    NSGameFunction::CCFunctionInterface* function = nullptr;
    if (!QX_FunctionMgr::getInstance()->queryFunctionByType(206, &function)) return;
    if (QX_ResWindow* window = function->createFunctionDialog()) c.scene()->addChild(window);
}

}  // namespace

QX_REPLY_FUZZ_ROW(20104, "task lists", taskInterface);
QX_REPLY_FUZZ_ROW(20104, "task window", taskWindow);
QX_REPLY_FUZZ_ROW(20104, "task entry", taskEntry);
QX_REPLY_FUZZ_ROW(20104, "achievement window", achievementWindow);
QX_REPLY_FUZZ_ROW(20106, "task operation", taskInterface);
QX_REPLY_FUZZ_ROW(20106, "task window's rewards", taskWindow);
QX_REPLY_FUZZ_ROW(20106, "task entry", taskEntry);
QX_REPLY_FUZZ_ROW(20106, "achievement window's rewards", achievementWindow);
QX_REPLY_FUZZ_ROW(20107, "task error", taskInterface);
QX_REPLY_FUZZ_ROW(20107, "task window's error", taskWindow);
QX_REPLY_FUZZ_ROW(20107, "achievement window's error", achievementWindow);
QX_REPLY_FUZZ_ROW(20108, "task change push and its popups", taskInterface).runClock(replyfuzz::kTimedClock);
QX_REPLY_FUZZ_ROW(20108, "task window", taskWindow);
QX_REPLY_FUZZ_ROW(20108, "task entry", taskEntry);
QX_REPLY_FUZZ_ROW(20108, "achievement window", achievementWindow).runClock(replyfuzz::kTimedClock);
