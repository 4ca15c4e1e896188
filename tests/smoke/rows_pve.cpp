// Smoke rows of the PvE modes: the crystal tower's window (open, closed, all
// floors passed) and its raid window, the trainer trove's window and banner,
// the chapter page window and its entry, the chapter window and its stage
// cells (plain, experience, sweep), the sweep window, the rank board and its
// row, and the perfect-clear panel in its three states, each as its interface
// or window builds it.
#include "CCFunctionInterface.h"
#include "QX_AbsolvedConfigure.h"
#include "QX_ChapterInterface.h"
#include "QX_DungeonData.h"
#include "QX_ExpDungeonData.h"
#include "QX_FunctionBudokanInterface.h"
#include "QX_FunctionMgr.h"
#include "QX_GlobelModalDlgMsgQueue.h"
#include "QX_LayerAbsolvedPage.h"
#include "QX_LayerBudokan.h"
#include "QX_LayerBudokanSweep.h"
#include "QX_LayerChapterRank.h"
#include "QX_LayerChapterWnd.h"
#include "QX_LayerSweep.h"
#include "QX_LayerTrainerTrove.h"
#include "QX_Message.h"
#include "QX_MsgBuffer.h"
#include "QX_NodeChapterEntry.h"
#include "QX_NodeChapterRankUint.h"
#include "QX_NodeDungeonUnit.h"
#include "QX_NodePerfectReward.h"
#include "QX_NodeTrainerTroveEnter.h"
#include "QX_RoleData.h"
#include "RewardTempleteValue.h"
#include "SmokeTable.h"
#include "kite/base/ObjectArray.h"
#include "kite/scene/Scene.h"

namespace {

NSGameFunction::CCFunctionInterface* trove(smoke::Context& c) {
    c.useFixture("config/functions.xml");
    NSGameFunction::CCFunctionInterface* function = nullptr;
    QX_FunctionMgr::getInstance()->queryFunctionByType(408, &function);
    return function;
}

NSGameFunction::CCFunctionInterface* chapters(smoke::Context& c) {
    c.useFixture("config/functions.xml");
    c.useFixture("config/chapter/chapter_group1.xml");
    c.useFixture("config/chapter/chapter_5.xml");
    NSGameFunction::CCFunctionInterface* function = nullptr;
    QX_FunctionMgr::getInstance()->queryFunctionByType(303, &function);
    return function;
}

QX_ChapterInterface* chapterFive(smoke::Context& c) {
    if (chapters(c) == nullptr) return nullptr;
    QX_ChapterInterface* chapter = nullptr;
    return QX_AbsolvedConfigure::getInstance()->queryChapterInterface(1, 1, 5, &chapter) ? chapter : nullptr;
}

// A stage record for a lone cell (held by the row).
QX_DungeonData* stage(smoke::Context& c, QX_DungeonData* made, unsigned char best) {
    c.hold(made);
    made->release();
    made->setID(1031);
    made->name = "一";
    made->setMaxTimes(5);
    made->setLeftTime(3);
    made->setDropItem1(30007);
    made->setBestScore(best);
    made->setIsCanTouch(true);
    return made;
}

// Two battles: coins, experience and one item drop each.
kite::Node* sweep() {
    std::vector<kite::RefPtr<p_reward>> battles;
    for (int i = 0; i < 2; ++i) {
        kite::RefPtr<p_reward> battle(p_reward::create());
        battle->coins = 100;
        battle->experience = 20;
        p_item_view view;
        view.templateId = 30007;
        view.count = 1;
        battle->views.push_back(view);
        battles.push_back(battle);
    }
    QX_LayerSweep::strCurDungeonName = "一";
    QX_LayerSweep* window = QX_LayerSweep::create(battles, 2);
    if (window) window->setBeforeSweepRoleInfo(1, 0, 10);
    return window;
}

// A raid of two floors: coins and berries, an item and a pet dropped.
kite::Node* raid() {
    std::vector<kite::RefPtr<p_reward>> blocks;
    for (int i = 0; i < 2; ++i) {
        kite::RefPtr<p_reward> block(p_reward::create());
        block->firstAmount = 100;
        block->lastAmount = 5;
        p_item_view view;
        view.templateId = i == 0 ? 30007 : 1001;
        view.count = i == 0 ? 1 : -1;
        block->views.push_back(view);
        blocks.push_back(block);
    }
    return QX_LayerBudokanSweep::create(blocks, 2);
}

// A rank row of another player at place 4 (held by the row).
QX_ChapterRankData* rankRow(smoke::Context& c) {
    QX_MsgBuffer b;
    b.writeU8(4);
    b.writeU32(2000001);
    b.writeU16(30);
    b.Write("名字", 6);
    b.writeU32(0);
    b.writeU8(1);
    b.writeU8(1);
    b.Write("第一关", 9);
    auto* row = new QX_ChapterRankData();
    c.hold(row);
    row->release();
    row->read(&b);
    return row;
}

kite::Node* panel(int state) {
    kite::ObjectArray* rewards = kite::ObjectArray::create();
    RewardTempleteValue* value = RewardTempleteValue::create();
    value->setType(1);
    value->setValueID(30007);
    value->setNumber(5);
    rewards->addObject(value);
    return QX_NodePerfectReward::create(rewards, state);
}

// The crystal tower's window over a tower of its own (the fixture floor table):
// open with tries on floor 101, closed, or past its last floor.
enum class TowerState { kOpen, kClosed, kPassed };

kite::Node* towerWindow(smoke::Context& c, TowerState state) {
    c.useFixture("config/functions.xml");
    c.useFixture("config/Budokan_dungeon.xml");
    QX_FunctionBudokanInterface* tower = c.hold(new QX_FunctionBudokanInterface());
    tower->release();
    QX_BudokanData* record = tower->getBudokanData();
    record->setFloorNumber(3);
    record->setFloorID(state == TowerState::kPassed ? 999 : 101);
    record->setChallengeTimes(3);
    record->setOpen(state == TowerState::kClosed ? 0 : 1);
    record->setChangeTime(4000000000u);
    record->setHighestFloor(2);
    return tower->createFunctionDialog();
}

}  // namespace

QX_SMOKE_WINDOW(QX_LayerBudokan, "", [](smoke::Context& c) { return towerWindow(c, TowerState::kOpen); });
QX_SMOKE_WINDOW(QX_LayerBudokan, "closed", [](smoke::Context& c) { return towerWindow(c, TowerState::kClosed); })
    .hidden({"onGoldInspirationClicked", "onMoneyInspirationClicked"});
QX_SMOKE_WINDOW(QX_LayerBudokan, "all floors passed", [](smoke::Context& c) {
    return towerWindow(c, TowerState::kPassed);
}).hidden({"onFightClicked", "onAutoFightClicked"});

QX_SMOKE_WINDOW(QX_LayerTrainerTrove, "", [](smoke::Context& c) -> kite::Node* {
    NSGameFunction::CCFunctionInterface* function = trove(c);
    return function ? function->createFunctionDialog() : nullptr;
});
QX_SMOKE_WINDOW(QX_NodeTrainerTroveEnter, "", [](smoke::Context& c) -> kite::Node* {
    NSGameFunction::CCFunctionInterface* function = trove(c);
    return function ? function->createEntryDialog() : nullptr;
});

QX_SMOKE_WINDOW(QX_LayerAbsolvedPage, "", [](smoke::Context& c) -> kite::Node* {
    NSGameFunction::CCFunctionInterface* function = chapters(c);
    return function ? function->createFunctionDialog() : nullptr;
}).hidden({"onTurnleftClicked", "onTurnRightClicked"});  // no progress: one page
QX_SMOKE_WINDOW(QX_NodeChapterEntry, "", [](smoke::Context& c) -> kite::Node* {
    QX_ChapterInterface* chapter = chapterFive(c);
    return chapter ? chapter->createEntryDialog() : nullptr;
});
QX_SMOKE_WINDOW(QX_LayerChapterWnd, "", [](smoke::Context& c) -> kite::Node* {
    QX_ChapterInterface* chapter = chapterFive(c);
    return chapter ? chapter->createFunctionDialog() : nullptr;
}).scene([](smoke::Context& c) {
    // The command bar the queued popups (the perfect box's panel) show in.
    c.scene()->addChild(kite::Node::create(), 0, QX_GlobelModalDlgMsgQueue::kCommandBarTag);
}).freshWindowPerHandler();  // the panel covers the window
QX_SMOKE_WINDOW(QX_NodeDungeonUnit, "", [](smoke::Context& c) -> kite::Node* {
    return QX_NodeDungeonUnit::create(stage(c, new QX_DungeonData(), 0), 0, false);
});
QX_SMOKE_WINDOW(QX_NodeDungeonUnit, "experience stage", [](smoke::Context& c) -> kite::Node* {
    return QX_NodeDungeonUnit::create(stage(c, new QX_ExpDungeonData(), 1), 0, false);
});
QX_SMOKE_WINDOW(QX_NodeDungeonUnit, "sweep group", [](smoke::Context& c) -> kite::Node* {
    QX_RoleData::getInstance()->setRoleSweepLimit(0);
    return QX_NodeDungeonUnit::create(stage(c, new QX_DungeonData(), 3), 0, false);
});
QX_SMOKE_WINDOW(QX_LayerSweep, "", [](smoke::Context&) -> kite::Node* { return sweep(); });
QX_SMOKE_WINDOW(QX_LayerBudokanSweep, "", [](smoke::Context& c) -> kite::Node* {
    c.useFixture("config/description/config.xml");
    c.useFixture("config/description/currency.xml");
    return raid();
});
// The board's first request (the next waits its interval out) raises the
// waiting indicator over the board, unanswered here: the row takes it down.
QX_SMOKE_WINDOW(QX_LayerChapterRank, "", [](smoke::Context& c) -> kite::Node* {
    chapters(c);
    QX_LayerChapterRank* board = QX_LayerChapterRank::create();
    QX_Message::getInstance()->removeALLMessage();
    return board;
});
QX_SMOKE_WINDOW(QX_NodeChapterRankUint, "", [](smoke::Context& c) -> kite::Node* {
    return QX_NodeChapterRankUint::create(rankRow(c));
});
QX_SMOKE_WINDOW(QX_NodePerfectReward, "not at three stars", [](smoke::Context&) -> kite::Node* { return panel(1); })
    .hidden({"onCommitClicked"});
QX_SMOKE_WINDOW(QX_NodePerfectReward, "", [](smoke::Context&) -> kite::Node* { return panel(2); });
QX_SMOKE_WINDOW(QX_NodePerfectReward, "claimed", [](smoke::Context&) -> kite::Node* { return panel(3); })
    .hidden({"onCommitClicked"});
