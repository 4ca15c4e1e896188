// Unlock tips and the two popup queues.
#include <algorithm>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "FeatureFixture.h"
#include "QX_FunctionActivatedTip.h"
#include "QX_FunctionArenaTip.h"
#include "QX_GlobelAchievementMsgQueue.h"
#include "QX_GlobelModalDlgMsgQueue.h"
#include "QX_TaskSystemInterface.h"
#include "QX_TutorialMgr.h"
#include "kite/base/StringObject.h"
#include "kite/layout/LayoutReader.h"
#include "kite/services/SoundPlayer.h"

namespace {

class PopupQueueTest : public FeatureTest {
protected:
    // Looks only at effects live at the moment of the call, so it must be asked soon after the
    // action that plays one.
    static bool soundPlayed(const std::string& path) {
        for (const auto& e : kite::SoundPlayer::getInstance()->liveEffects())
            if (e.path == path) return true;
        return false;
    }
};

TEST_F(PopupQueueTest, ATipOnScreenIsReportedAsAnOpenModalWindow) {
    QX_TutorialMgr* tutorial = QX_TutorialMgr::getInstance();
    QX_FunctionActivatedTip* tip = QX_FunctionActivatedTip::create("res/function_activate_tip.ccbi");
    ASSERT_NE(tip, nullptr);
    EXPECT_FALSE(tutorial->getModelDilogState(QX_FunctionActivatedTip::kDialogName));
    // The flag follows the tip's place in the scene: false after create, true once it is a child,
    // false again when it closes.
    scene()->addChild(tip, 4);
    EXPECT_TRUE(tutorial->getModelDilogState(QX_FunctionActivatedTip::kDialogName));
    // Set by hand to show that closing the tip clears the chapter's flag along with its own.
    tutorial->SetModelDilogState(QX_FunctionActivatedTip::kChapterDialogName, true);
    tip->onCloseClick(nullptr);
    EXPECT_EQ(tip->parent(), nullptr);
    EXPECT_FALSE(tutorial->getModelDilogState(QX_FunctionActivatedTip::kDialogName));
    EXPECT_FALSE(tutorial->getModelDilogState(QX_FunctionActivatedTip::kChapterDialogName));

    // A missing layout, an absolute path and a path that climbs with ../ all give null, so a
    // caller must test the result before adding the tip.
    EXPECT_EQ(QX_FunctionActivatedTip::create("res/no_such_tip.ccbi"), nullptr);
    EXPECT_EQ(QX_FunctionActivatedTip::create("/etc/passwd"), nullptr);
    EXPECT_EQ(QX_FunctionArenaTip::create("../function_activate_tip.ccbi"), nullptr);
}

TEST_F(PopupQueueTest, GoOpensTheFeatureThroughItsLevelGateOrOnlyRemovesTheTip) {
    QX_SceneMain* home = addHome();
    RoleLevel::set(5);
    QX_FunctionMgr* registry = QX_FunctionMgr::getInstance();
    QX_TutorialMgr::getInstance()->SetModelDilogState(QX_FunctionActivatedTip::kChapterDialogName, true);

    // The stand-in of 106 builds no window: go only removes the tip.
    ASSERT_TRUE(registry->onRoleLevelUp(5));
    // The tip is looked for as the last child, so nothing else may be added to the scene between
    // the level-up and this line.
    auto* tip = dynamic_cast<QX_FunctionActivatedTip*>(scene()->children().back());
    ASSERT_NE(tip, nullptr);
    // Remembered to tell the two cases apart: without a window, go leaves this layer in place;
    // with one, it is replaced.
    QX_ResWindow* emptySub = home->getSubLayer();
    tip->onGoIndexClick(nullptr);
    EXPECT_EQ(tip->parent(), nullptr);
    EXPECT_EQ(home->getSubLayer(), emptySub);
    EXPECT_FALSE(QX_TutorialMgr::getInstance()->getModelDilogState(QX_FunctionActivatedTip::kChapterDialogName));

    // With a window: it becomes the sub layer, and the tip goes.
    auto* book = new TestFunction(106, {}, nullptr);
    book->makeWindow = [] { return QX_ResWindow::create(); };
    // Must come before the level-up, because the tip is bound to the interface registered at that
    // moment.
    registry->insertFunction(106, book);
    ASSERT_TRUE(registry->onRoleLevelUp(5));
    tip = dynamic_cast<QX_FunctionActivatedTip*>(scene()->children().back());
    ASSERT_NE(tip, nullptr);
    tip->onGoIndexClick(nullptr);
    EXPECT_EQ(tip->parent(), nullptr);
    EXPECT_EQ(book->windowsMade, 1);
    EXPECT_NE(home->getSubLayer(), emptySub);
    EXPECT_EQ(home->getSubLayer(), home->getCurrentFunctionWnd());
}

TEST_F(PopupQueueTest, TheAchievementQueueWaitsForTheHomeLayerAndPlaysItsSound) {
    kite::RefPtr<QX_GlobelAchievementMsgQueue> queue =
        kite::RefPtr<QX_GlobelAchievementMsgQueue>::adopt(new QX_GlobelAchievementMsgQueue());
    QX_ResWindow* first = QX_ResWindow::create();
    QX_ResWindow* second = QX_ResWindow::create();
    // Three calls leave two entries, as null is dropped on the way in.
    queue->addMsgWnd(first);
    queue->addMsgWnd(nullptr);
    queue->addMsgWnd(second);
    ASSERT_EQ(queue->msgCount(), 2u);

    queue->popFront();  // not the home scene: kept
    EXPECT_EQ(queue->msgCount(), 2u);
    EXPECT_EQ(first->parent(), nullptr);

    QX_SceneMain* home = addHome();
    // Takes one window per call and gives it to the home layer, centred; the other stays as the
    // new front. Without a home layer the call above changed nothing, so a caller may simply try
    // again later.
    queue->popFront();
    EXPECT_EQ(queue->msgCount(), 1u);
    EXPECT_EQ(first->parent(), home);
    EXPECT_EQ(first->zOrder(), 202);
    EXPECT_FLOAT_EQ(first->position().x, director()->winSize().width / 2);
    EXPECT_FLOAT_EQ(first->position().y, director()->winSize().height / 2);
    EXPECT_TRUE(soundPlayed("sound/effect_achievement.mp3"));
    EXPECT_EQ(queue->frontMsg(), second);
}

namespace {
class CountingEnter : public kite::Node {
public:
    KITE_CREATE(CountingEnter)
    void onEnter() override {
        ++enters;
        kite::Node::onEnter();
    }
    int enters = 0;
};
}  // namespace

TEST_F(PopupQueueTest, TheAchievementQueueEntersTheSceneChildOfTag113) {
    kite::RefPtr<QX_GlobelAchievementMsgQueue> queue =
        kite::RefPtr<QX_GlobelAchievementMsgQueue>::adopt(new QX_GlobelAchievementMsgQueue());
    queue->onEnter();  // no such child: nothing
    CountingEnter* other = CountingEnter::create();
    CountingEnter* target = CountingEnter::create();
    scene()->addChild(other, 0, 112);
    scene()->addChild(target, 0, QX_GlobelAchievementMsgQueue::kEnterTag);
    // Read after the child was added, as joining the running scene already enters it once: other
    // stands at 1 for that reason, and target goes from 1 to 2.
    const int before = target->enters;
    queue->onEnter();
    EXPECT_EQ(target->enters, before + 1);
    EXPECT_EQ(other->enters, 1) << "only the child of tag 113";
    EXPECT_TRUE(target->isRunning());
    EXPECT_EQ(queue->msgCount(), 0u);
}

TEST_F(PopupQueueTest, TheTaskInterfacePlaysItsAchievementsUntilItFindsTheQueueEmpty) {
    addHome();
    kite::RefPtr<QX_TaskSystemInterface> task = kite::RefPtr<QX_TaskSystemInterface>::adopt(new QX_TaskSystemInterface());
    QX_ResWindow* shown = QX_ResWindow::create();
    task->getAchievementQueue()->addMsgWnd(shown);
    // Shows the one window, which empties the queue, yet the interface is not idle: it turns idle
    // only when a call finds nothing to show.
    task->playAchievementMsg();
    EXPECT_NE(shown->parent(), nullptr);
    EXPECT_FALSE(task->isAchievementIdle());
    task->playAchievementMsg();  // empty now: idle
    EXPECT_TRUE(task->isAchievementIdle());
    QX_ResWindow* later = QX_ResWindow::create();
    task->getAchievementQueue()->addMsgWnd(later);
    // Once idle, a play call shows nothing, so a window added afterwards waits in the queue until
    // setAchievementIdle(false) is called.
    task->playAchievementMsg();
    EXPECT_EQ(later->parent(), nullptr);
    task->setAchievementIdle(false);
    task->playAchievementMsg();
    EXPECT_NE(later->parent(), nullptr);
}

TEST_F(PopupQueueTest, InsertAtIndexTakesZeroToCountAndArraysStopAtTheFirstNonWindow) {
    kite::RefPtr<QX_GlobelAchievementMsgQueue> queue =
        kite::RefPtr<QX_GlobelAchievementMsgQueue>::adopt(new QX_GlobelAchievementMsgQueue());
    kite::ObjectArray* windows = kite::ObjectArray::create();
    QX_ResWindow* a = QX_ResWindow::create();
    QX_ResWindow* b = QX_ResWindow::create();
    windows->addObject(a);
    windows->addObject(b);
    windows->addObject(kite::StringObject::create("not a window"));
    windows->addObject(QX_ResWindow::create());
    // Copying stops at the string, so the window behind it is left out as well: of four objects
    // two go in.
    queue->addMsgWndQueue(windows);
    ASSERT_EQ(queue->msgCount(), 2u);

    QX_ResWindow* atEnd = QX_ResWindow::create();
    // With a count of 2 the valid indexes are 0 to 2. Afterwards the count is 3, and 4 and -1 are
    // ignored without a change, as is a null window at a valid index.
    queue->insertAtIndex(atEnd, 2);  // index == count appends
    ASSERT_EQ(queue->msgCount(), 3u);
    EXPECT_EQ(queue->msgAtIndex(2), atEnd);
    queue->insertAtIndex(QX_ResWindow::create(), 4);  // count + 1
    queue->insertAtIndex(QX_ResWindow::create(), -1);
    queue->insertAtIndex(nullptr, 0);
    EXPECT_EQ(queue->msgCount(), 3u);
    QX_ResWindow* atFront = QX_ResWindow::create();
    queue->insertAtIndex(atFront, 0);
    EXPECT_EQ(queue->frontMsg(), atFront);
    queue->clearMsg();
    EXPECT_EQ(queue->msgCount(), 0u);
    queue->popFront();  // empty: nothing
}

TEST_F(PopupQueueTest, ModalWindowsGoOntoTheCommandBarAtZ202InQueueOrder) {
    QX_GlobelModalDlgMsgQueue* queue = QX_GlobelModalDlgMsgQueue::getInstance();
    QX_ResWindow* first = QX_ResWindow::create();
    QX_ResWindow* second = QX_ResWindow::create();
    second->setShowRoleInfoPanel(true);
    queue->addMsgWnd(first);
    queue->addMsgWnd(second);

    queue->popFront();  // no command bar: kept
    EXPECT_EQ(queue->msgCount(), 2u);

    QX_ResWindow* bar = QX_ResWindow::create();
    // The queue finds its bar by this tag; until a child of the scene carries it, popFront keeps
    // the windows.
    bar->setTag(QX_GlobelModalDlgMsgQueue::kCommandBarTag);
    scene()->addChild(bar);
    queue->popFront();
    // Each popped window passes its panel setting on to the bar: the first leaves it false, the
    // second, which asked for the panel, makes it true.
    EXPECT_FALSE(bar->getShowRoleInfoPanel());
    queue->popFront();
    EXPECT_TRUE(bar->getShowRoleInfoPanel());  // the second asked for the header
    EXPECT_EQ(queue->msgCount(), 0u);
    ASSERT_EQ(first->parent(), bar);
    ASSERT_EQ(second->parent(), bar);
    EXPECT_EQ(first->zOrder(), 202);
    EXPECT_EQ(second->zOrder(), 202);
    const auto& children = bar->children();
    // Both have z 202, so the order among the children decides which draws on top. The parent
    // checks above make sure that both are found.
    EXPECT_LT(std::find(children.begin(), children.end(), first) - children.begin(),
              std::find(children.begin(), children.end(), second) - children.begin());  // the second draws above
}

}  // namespace

namespace {

// The tips in declared-layout mode (the host program's and the smoke test's):
// the layout is built from the tip's declaration, and its items press the
// handlers through the touch dispatch.
class DeclaredTipTest : public PopupQueueTest {
protected:
    void SetUp() override {
        PopupQueueTest::SetUp();
        // Switched on after the base class is ready and off again before its TearDown; the mode is
        // global and would otherwise stay on for later tests.
        kite::LayoutReader::setDeclaredLayoutMode(true);
    }
    void TearDown() override {
        kite::LayoutReader::setDeclaredLayoutMode(false);
        PopupQueueTest::TearDown();
    }
};

TEST_F(DeclaredTipTest, BothTipsBuildFromTheirDeclarationAndTheirItemsPressTheHandlers) {
    QX_TutorialMgr* tutorial = QX_TutorialMgr::getInstance();
    QX_FunctionActivatedTip* tip = QX_FunctionActivatedTip::create("res/declared_only_tip.ccbi");
    ASSERT_NE(tip, nullptr);
    scene()->addChild(tip, 4);
    kite::WeakRef<QX_FunctionActivatedTip> tipAlive(tip);
    step();
    tutorial->SetModelDilogState(QX_FunctionActivatedTip::kChapterDialogName, true);
    // The two items lie side by side: x = 50 presses go, x = 150 presses close.
    tap(kite::Point(150, 50));  // the second declared handler: close
    EXPECT_FALSE(tipAlive.alive());  // removed, and nothing else held it
    EXPECT_FALSE(tutorial->getModelDilogState(QX_FunctionActivatedTip::kChapterDialogName));

    QX_FunctionActivatedTip* second = QX_FunctionActivatedTip::create("res/declared_only_tip.ccbi");
    ASSERT_NE(second, nullptr);
    scene()->addChild(second, 4);
    kite::WeakRef<QX_FunctionActivatedTip> secondAlive(second);
    step();
    // This tip was made by create and not by an interface, so go has no feature to open.
    tap(kite::Point(50, 50));  // go, unbound: only removes the tip
    EXPECT_FALSE(secondAlive.alive());

    QX_ResWindow* holder = QX_ResWindow::create();
    scene()->addChild(holder);
    QX_FunctionArenaTip* arena = QX_FunctionArenaTip::create("res/declared_only_arena.ccbi");
    ASSERT_NE(arena, nullptr);
    // Unlike the unlock tip, which is a plain child of the scene, this one is pushed onto a window
    // and leaves by being popped from it.
    holder->pushWindow(arena, false);
    kite::WeakRef<QX_FunctionArenaTip> arenaAlive(arena);
    step();
    tap(kite::Point(150, 50));  // close pops it
    EXPECT_FALSE(arenaAlive.alive());
    QX_FunctionArenaTip* arenaGo = QX_FunctionArenaTip::create("res/declared_only_arena.ccbi");
    ASSERT_NE(arenaGo, nullptr);
    holder->pushWindow(arenaGo, false);
    kite::WeakRef<QX_FunctionArenaTip> arenaGoAlive(arenaGo);
    step();
    // There is no home layer in this scene, and the pop must not depend on one.
    tap(kite::Point(50, 50));  // go: home (none here) and pop
    EXPECT_FALSE(arenaGoAlive.alive());
}

}  // namespace
