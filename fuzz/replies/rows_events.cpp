// Reply fuzz rows of activities and events: the task interface's lists and
// pushes, the task window, the task entry and the achievement window.
#include "BattleClock.h"
#include "QX_FunctionMgr.h"
#include "QX_LayerAchievementWnd.h"
#include "QX_LayerEventChangeCoin.h"
#include "QX_LayerEventRecoveryEnergy.h"
#include "QX_MoneyEevntMgr.h"
#include "QX_MoneyEevntUnit.h"
#include "QX_MsgBuffer.h"
#include "QX_ResWindow.h"
#include "QX_RoleData.h"
#include "QX_TaskSystemInterface.h"
#include "ReplyTable.h"
#include "kite/scene/Scene.h"

namespace {

// The registry's task interface with one record in each list (an achievement of
// each status class), so that bodies update, delete and count existing records.
QX_TaskSystemInterface* tasks(replyfuzz::Context& c) {
    // Called for its effect alone: the registry has to exist before its task interface is asked
    // for.
    QX_FunctionMgr::getInstance();
    QX_TaskSystemInterface* function = QX_TaskSystemInterface::current();
    if (function == nullptr) return nullptr;
    // The context's reference keeps the interface alive until the owners die, even if the registry
    // lets go of it sooner.
    c.hold(function);
    const unsigned int ids[] = {101, 201, 301, 302};
    const unsigned char statuses[] = {1, 3, 2, 3};
    // The index pairs the two arrays and picks the list: 101 with status 1 is the main task, 201
    // with status 3 the daily one, and 301 and 302 with statuses 2 and 3 are achievements.
    for (int i = 0; i < 4; ++i) {
        // Adopting takes over the reference that new starts with, so r gives it up at the end of
        // each pass.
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

// Drops the pointer to fit the signature of a row's setup; the context already holds the
// interface.
void taskInterface(replyfuzz::Context& c) { tasks(c); }

// The window goes into the scene because the target removes whatever a setup added there when the
// owners die. Without an interface or a window nothing is added.
void taskWindow(replyfuzz::Context& c) {
    if (QX_TaskSystemInterface* function = tasks(c))
        if (QX_ResWindow* window = function->createFunctionDialog()) c.scene()->addChild(window);
}

void taskEntry(replyfuzz::Context& c) {
    if (QX_TaskSystemInterface* function = tasks(c))
        if (kite::Node* entry = function->createEntryDialog()) c.scene()->addChild(entry);
}

// Fills the task lists first, so the records are there when the window is built. The window comes
// from the function registered as type 206, not from the interface that tasks returns, and the
// pointer is used only after the query succeeds.
void achievementWindow(replyfuzz::Context& c) {
    tasks(c);
    NSGameFunction::CCFunctionInterface* function = nullptr;
    if (!QX_FunctionMgr::getInstance()->queryFunctionByType(206, &function)) return;
    if (QX_ResWindow* window = function->createFunctionDialog()) c.scene()->addChild(window);
}

}  // namespace

// Rows that share an id are sorted by name, and the upper four flag bits choose one modulo their
// count. Among these four the order is achievement window, task entry, task lists, task window, so
// flags 0x20 give index 2, the task lists.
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
// With no end check the clock runs its full three seconds, about 30 steps of a tenth, after the
// usual frames.
QX_REPLY_FUZZ_ROW(20108, "task change push and its popups", taskInterface).runClock(replyfuzz::kTimedClock);
QX_REPLY_FUZZ_ROW(20108, "task window", taskWindow);
QX_REPLY_FUZZ_ROW(20108, "task entry", taskEntry);
QX_REPLY_FUZZ_ROW(20108, "achievement window", achievementWindow).runClock(replyfuzz::kTimedClock);

// ---- The event manager: its ten reply ids over an activity with a unit, and
// the four activity blocks the notice reply carries as reader rows.

namespace {

void eventManager(replyfuzz::Context&) {
    // Starts over with a new manager, so nothing an earlier setup or reply left in its lists
    // carries into this one.
    QX_MoneyEevntMgr::destroyInstance();
    QX_MoneyEevntMgr* mgr = QX_MoneyEevntMgr::getInstance();
    QX_MsgBuffer b;
    b.writeU16(1);
    b.writeU16(7);
    b.Write("i", 1);
    b.Write("n", 1);
    // Back to the start, since the parser reads from the cursor; the block has no frame header to
    // skip.
    b.setReadPos(0);
    mgr->recvactivity_get_list(&b);
    // Finds the activity by the 7 written above; the unit is added only if the parser really made
    // that activity.
    if (QX_MoneyEevntData* a = mgr->getEventDataByActivityID(7)) {
        kite::RefPtr<QX_MoneyEevntUnit> unit = kite::RefPtr<QX_MoneyEevntUnit>::adopt(new QX_MoneyEevntUnit());
        unit->setDrawID(1);
        a->getUnitList()->addObject(unit.get());
    }
}

}  // namespace

QX_REPLY_FUZZ_ROW(11902, "event manager: activity list", eventManager);
QX_REPLY_FUZZ_ROW(11911, "event manager: activity details", eventManager);
QX_REPLY_FUZZ_ROW(11921, "event manager: claim", eventManager);
QX_REPLY_FUZZ_ROW(11940, "event manager: claims push", eventManager);
QX_REPLY_FUZZ_ROW(11941, "event manager: progress push", eventManager);
QX_REPLY_FUZZ_ROW(11944, "event manager: meal windows", eventManager);
QX_REPLY_FUZZ_ROW(10127, "event manager: energy claim", eventManager);
QX_REPLY_FUZZ_ROW(11946, "event manager: sign-in information", eventManager);
QX_REPLY_FUZZ_ROW(11948, "event manager: sign-in box", eventManager);
QX_REPLY_FUZZ_ROW(11950, "event manager: sign-up", eventManager);

// A reader's body runs when a reply is delivered, not when the row is set up, so a frame sent
// twice meets a freshly built manager each time.
QX_REPLY_READER_FUZZ_ROW(0xFF30, "activity list block", [](replyfuzz::Context& c, QX_MsgBuffer* payload) {
    eventManager(c);
    QX_MoneyEevntMgr::getInstance()->recvactivity_get_list(payload);
});
QX_REPLY_READER_FUZZ_ROW(0xFF31, "activity detail blocks", [](replyfuzz::Context& c, QX_MsgBuffer* payload) {
    eventManager(c);
    // Parses block after block until the payload is used up or the parser returns false; an empty
    // payload never reaches it. The loop ends only if each successful call moves the cursor on.
    while (payload->remaining() > 0 && QX_MoneyEevntMgr::getInstance()->recvactivity_info(payload)) {
    }
});
QX_REPLY_READER_FUZZ_ROW(0xFF32, "activity notice list block", [](replyfuzz::Context& c, QX_MsgBuffer* payload) {
    eventManager(c);
    QX_MoneyEevntMgr::getInstance()->recvactivity_get_list2(payload);
});
QX_REPLY_READER_FUZZ_ROW(0xFF33, "activity order block", [](replyfuzz::Context& c, QX_MsgBuffer* payload) {
    eventManager(c);
    QX_MoneyEevntMgr::getInstance()->recvsort(payload);
});

// ---- The meal-time energy window over the manager's windows.

namespace {

void mealWindow(replyfuzz::Context& c) {
    eventManager(c);
    QX_MoneyEevntMgr* mgr = QX_MoneyEevntMgr::getInstance();
    // Gives the three windows separate spans, 1000 to 1500, 2000 to 2500 and 3000 to 3500, before
    // the layer is created, so it can find them filled in.
    for (int i = 0; i < 3; ++i) {
        QX_MoneyEventEnergy* w = mgr->getEventEnergyByIndex(i);
        w->setStartTime(1000 * (i + 1));
        w->setEnTime(1000 * (i + 1) + 500);
        w->setIsGet(1);
        w->setOneClickGet(25);
    }
    if (QX_LayerEventRecoveryEnergy* window = QX_LayerEventRecoveryEnergy::create()) c.scene()->addChild(window);
}

}  // namespace

// These ids also have event manager rows, which sort first by name. Of the two shown for 11944,
// flags 0x00 pick the manager's row and 0x10 this one.
QX_REPLY_FUZZ_ROW(11944, "meal window: windows", mealWindow);
QX_REPLY_FUZZ_ROW(10127, "meal window: claim", mealWindow);
QX_REPLY_FUZZ_ROW(11902, "meal window: activity list", mealWindow);

// ---- The coin-change window: the trade reply (its fight record), the coins per trade, the role record.

namespace {

void coinWindow(replyfuzz::Context& c) {
    // Makes sure the role data exists before the window is created; the result is not needed here.
    QX_RoleData::getInstance();
    if (QX_LayerEventChangeCoin* window = QX_LayerEventChangeCoin::create()) c.scene()->addChild(window);
}

}  // namespace

// Only this row of the three runs the clock on, for the full three seconds; the other two get just
// the frames that follow each reply.
QX_REPLY_FUZZ_ROW(10106, "coin-change window: trade", coinWindow).runClock(replyfuzz::kTimedClock);
QX_REPLY_FUZZ_ROW(10129, "coin-change window: coins per trade", coinWindow);
QX_REPLY_FUZZ_ROW(10102, "coin-change window: role record", coinWindow);
