// Reader rows of the PvE subsystem: the reward display that the replies of
// several ids carry (no id of its own), in a window (row 0 of the id) and with
// none (row 1: flags bits 4-7 = 1).
#include "BattleClock.h"
#include "FunctionEntryBuild.h"
#include "QX_AbsolvedEntranceWnd.h"
#include "QX_AbsolvedInterface.h"
#include "QX_ChapterInterface.h"
#include "QX_DungeonData.h"
#include "QX_FunctionBudokanInterface.h"
#include "QX_FunctionTrainerTroveInterface.h"
#include "QX_GlobelModalDlgMsgQueue.h"
#include "QX_LayerChapterRank.h"
#include "QX_LayerChapterWnd.h"
#include "QX_NodePerfectReward.h"
#include "QX_ResWindow.h"
#include "QX_RewardView.h"
#include "ReplyTable.h"
#include "RewardTables.h"
#include "RewardTempleteValue.h"
#include "kite/base/ObjectArray.h"
#include "kite/scene/Scene.h"

QX_REPLY_READER_FUZZ_ROW(0xFF02, "reward view in a window", [](replyfuzz::Context& c, QX_MsgBuffer* payload) {
    qxtest::RewardTables::standard();
    QX_ResWindow* window = QX_ResWindow::create();
    c.scene()->addChild(window);
    QX_RewardView::showRewardMoreWithSerbuffer(payload, window);
});

QX_REPLY_READER_FUZZ_ROW(0xFF02, "reward view without a window", [](replyfuzz::Context&, QX_MsgBuffer* payload) {
    qxtest::RewardTables::standard();
    QX_RewardView::showRewardMoreWithSerbuffer(payload, nullptr);
});

// Reply rows of the chapter battles, the crystal tower and the trainer trove:
// the tower's interface and window on its four replies; the chapter
// interface (progress, the ignored stage states, rank rows), a chapter waiting
// for its stage states, the chapter window after a sweep was asked for, the
// rank board, the chapter entrance's role pushes, and the trove's interface,
// window and banner on both 10218 layouts and the fight reply. The rows of a
// fight play its battle to its end (the chapter window's popups after it);
// windows run the clock on a few seconds.
namespace {

QX_AbsolvedInterface* chapters(replyfuzz::Context& c) {
    QX_AbsolvedInterface* function = c.hold(new QX_AbsolvedInterface());
    function->release();
    return function;
}

QX_FunctionTrainerTroveInterface* trove(replyfuzz::Context& c) {
    QX_FunctionTrainerTroveInterface* function = c.hold(new QX_FunctionTrainerTroveInterface());
    function->release();
    return function;
}

void chapterInterface(replyfuzz::Context& c) { chapters(c); }

void pendingChapter(replyfuzz::Context& c) {
    chapters(c);
    QX_ChapterInterface* chapter = c.hold(new QX_ChapterInterface(1, 1, 1));
    chapter->release();
    chapter->requestBattleInfo();
}

void entrance(replyfuzz::Context& c) {
    if (auto* entry = NSGameFunction::buildEntry<QX_AbsolvedEntranceWnd>(chapters(c))) c.scene()->addChild(entry);
}

// The chapter window of chapter 1 (under the home scene's command bar, where its popups show).
QX_LayerChapterWnd* chapterWindow(replyfuzz::Context& c) {
    chapters(c);
    c.scene()->addChild(kite::Node::create(), 0, QX_GlobelModalDlgMsgQueue::kCommandBarTag);
    QX_ChapterInterface* chapter = c.hold(new QX_ChapterInterface(1, 1, 1));
    chapter->release();
    auto* window = dynamic_cast<QX_LayerChapterWnd*>(chapter->createFunctionDialog());
    if (window == nullptr) return nullptr;
    c.scene()->addChild(window);
    return window;
}

// The same after a fight on its first stage was asked for.
void fightingChapterWindow(replyfuzz::Context& c) {
    if (QX_LayerChapterWnd* window = chapterWindow(c)) window->sendbattle_challenge(1, 1001);
}

void claimingChapterWindow(replyfuzz::Context& c) {
    QX_LayerChapterWnd* window = chapterWindow(c);
    if (window == nullptr) return;
    if (QX_NodePerfectReward* panel = QX_NodePerfectReward::create(kite::ObjectArray::create(), 2)) {
        panel->setOwner(window);
        c.scene()->addChild(panel);
    }
    window->sendbattle_perfect_reward();
}

// The chapter window of chapter 1 after a sweep of its first stage was asked for.
void sweepingChapterWindow(replyfuzz::Context& c) {
    QX_LayerChapterWnd* window = chapterWindow(c);
    if (window == nullptr) return;
    auto* stage = new QX_DungeonData();
    c.hold(stage);
    stage->release();
    stage->setID(1001);
    window->onSweepClicked(stage);
}

void rankBoard(replyfuzz::Context& c) {
    chapters(c);
    if (QX_LayerChapterRank* board = QX_LayerChapterRank::create()) c.scene()->addChild(board);
}

void troveInterface(replyfuzz::Context& c) { trove(c); }

void troveWindow(replyfuzz::Context& c) {
    if (QX_ResWindow* window = trove(c)->createFunctionDialog()) c.scene()->addChild(window);
}

void troveBanner(replyfuzz::Context& c) {
    if (auto* banner = trove(c)->createEntryDialog()) c.scene()->addChild(banner);
}

// The crystal tower's interface (the fixture floor table), alone or under its
// window, standing on floor 101 with tries left.
QX_FunctionBudokanInterface* tower(replyfuzz::Context& c) {
    QX_FunctionBudokanInterface* function = c.hold(new QX_FunctionBudokanInterface());
    function->release();
    function->getBudokanData()->setFloorID(101);
    function->getBudokanData()->setChallengeTimes(2);
    return function;
}

void towerInterface(replyfuzz::Context& c) { tower(c); }

void towerWindow(replyfuzz::Context& c) {
    if (QX_ResWindow* window = tower(c)->createFunctionDialog()) c.scene()->addChild(window);
}

}  // namespace

QX_REPLY_FUZZ_ROW(11302, "crystal tower record", towerInterface);
QX_REPLY_FUZZ_ROW(11302, "crystal tower window", towerWindow).runClock(replyfuzz::kTimedClock);
QX_REPLY_FUZZ_ROW(11304, "crystal tower bonus", towerInterface);
QX_REPLY_FUZZ_ROW(11304, "crystal tower window", towerWindow).runClock(replyfuzz::kTimedClock);
QX_REPLY_FUZZ_ROW(11306, "crystal tower fight", towerInterface)
    .runClock(replyfuzz::kBattleClock, replyfuzz::battleEnded);
QX_REPLY_FUZZ_ROW(11306, "crystal tower window", towerWindow).runClock(replyfuzz::kBattleClock, replyfuzz::battleEnded);
QX_REPLY_FUZZ_ROW(11308, "crystal tower raid", towerInterface).runClock(replyfuzz::kTimedClock);
QX_REPLY_FUZZ_ROW(11308, "crystal tower window and its raid", towerWindow).runClock(replyfuzz::kTimedClock);
QX_REPLY_FUZZ_ROW(10202, "chapter progress", chapterInterface);
QX_REPLY_FUZZ_ROW(10204, "chapter interface, stage states ignored", chapterInterface);
QX_REPLY_FUZZ_ROW(10204, "chapter waiting for its stage states", pendingChapter);
QX_REPLY_FUZZ_ROW(10215, "chapter window after a sweep", sweepingChapterWindow).runClock(replyfuzz::kTimedClock);
QX_REPLY_FUZZ_ROW(10218, "chapter rank list", chapterInterface);
QX_REPLY_FUZZ_ROW(10218, "chapter rank board", rankBoard).runClock(replyfuzz::kTimedClock);
QX_REPLY_FUZZ_ROW(10218, "trove record", troveInterface);
QX_REPLY_FUZZ_ROW(10218, "trove window", troveWindow).runClock(replyfuzz::kTimedClock);
QX_REPLY_FUZZ_ROW(10218, "trove banner", troveBanner).runClock(replyfuzz::kTimedClock);
QX_REPLY_FUZZ_ROW(10220, "trove fight", troveInterface).runClock(replyfuzz::kBattleClock, replyfuzz::battleEnded);
QX_REPLY_FUZZ_ROW(10220, "trove window", troveWindow).runClock(replyfuzz::kBattleClock, replyfuzz::battleEnded);
QX_REPLY_FUZZ_ROW(10207, "chapter window's fight", fightingChapterWindow)
    .runClock(replyfuzz::kBattleClock, replyfuzz::battleEnded);
QX_REPLY_FUZZ_ROW(10209, "chapter window and perfect panel", claimingChapterWindow).runClock(replyfuzz::kTimedClock);
QX_REPLY_FUZZ_ROW(10106, "chapter entrance", entrance);
QX_REPLY_FUZZ_ROW(10107, "chapter entrance", entrance);
QX_REPLY_FUZZ_ROW(10114, "chapter entrance", entrance);

QX_REPLY_READER_FUZZ_ROW(0xFF06, "compact reward values and their skip", [](replyfuzz::Context&, QX_MsgBuffer* payload) {
    QX_RewardView::skipRepeatedSerbuffer(payload);
    for (int i = 0; i < 64; ++i) {
        kite::RefPtr<RewardTempleteValue> value(RewardTempleteValue::create());
        if (!QX_RewardView::readRewardTemplateValue(value.get(), payload)) break;
    }
});
