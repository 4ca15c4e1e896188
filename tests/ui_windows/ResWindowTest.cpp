/*
 * Exercises the window stack of QX_ResWindow: a window is pushed as a child or in another's place,
 * popped or replaced, and the role info header follows the flag of the window that ends on top. A
 * window pushed in another's place has the covered one as its logic parent, and popWindow puts
 * that one back and redraws it if asked. CountingWindow counts redraws and tutorial checks, and
 * weak references read after a pool drain tell whether a window died. Further tests cover delayed
 * redraws with tutorial members and the switches of the header's menu.
 */
#include <gtest/gtest.h>

#include "QX_LayerRoleInfoHeader.h"
#include "QX_ResWindow.h"
#include "WindowsFixture.h"
#include "kite/actions/DelayAction.h"
#include "kite/base/Log.h"
#include "kite/scene/Scene.h"
#include "kite/ui/ControlButton.h"

using kite::LayoutNodeDesc;
using kite::LayoutNodeKind;
using kite::RefPtr;
using kite::WeakRef;

namespace {

const char kRootError[] = "error: rootNode can't replace!";

// A window whose layout holds a tutorial member, an ordinary member that only
// contains the word, and a close button.
void registerTutorialLayout() {
    LayoutNodeDesc root = LayoutNodeDesc::make(LayoutNodeKind::Layer);
    LayoutNodeDesc guide = LayoutNodeDesc::make(LayoutNodeKind::Sprite, "tutorial_ok");
    guide.tag = 42;
    root.add(guide);
    LayoutNodeDesc plain = LayoutNodeDesc::make(LayoutNodeKind::Sprite, "m_pTutorialNode");
    plain.z = 3;
    root.add(plain);
    // Together with m_pTutorialNode this checks the start of the name: both contain the word, but
    // behind a prefix, so neither counts.
    root.add(LayoutNodeDesc::make(LayoutNodeKind::Sprite, "m_tutorial"));
    kite::LayoutDocument doc;
    doc.root = root;
    kite::LayoutRegistry::getInstance()->registerLayout("res/test_tutorial.ccbi", doc);
}

}  // namespace

class ResWindowTest : public WindowsTest {};

TEST_F(ResWindowTest, PushWithReplaceThenPopPutsTheWindowBackAndRedrawsIt) {
    QX_LayerRoleInfoHeader* header = addHomeWithHeader();
    RefPtr<QX_ResWindow> holder = QX_ResWindow::create();
    scene()->addChild(holder.get());
    RefPtr<CountingWindow> root = CountingWindow::create();
    RefPtr<CountingWindow> t = CountingWindow::create();
    holder->addChild(QX_ResWindow::create());  // siblings around T
    holder->addChild(root.get());
    holder->addChild(QX_ResWindow::create());
    // holder's children are then sibling, T, sibling, so T's index is 1. root leaves the tree but
    // is still held here.
    root->pushWindow(t.get(), true);  // T sits in root's place with root as its logic parent
    ASSERT_EQ(t->getLogicParent(), root.get());
    const int place = holder->indexOfChild(t.get());
    ASSERT_EQ(place, 1);

    CountingWindow* w = CountingWindow::create();
    w->setShowRoleInfoPanel(true);
    WeakRef<CountingWindow> weakW(w);
    // Hidden beforehand, so that it takes the push to make the header visible.
    header->setVisible(false);
    t->pushWindow(w, true);
    EXPECT_EQ(holder->indexOfChild(w), place);
    // A covered window has no node parent; what links it to the stack is W's logic parent, which
    // the pop follows back.
    EXPECT_EQ(t->parent(), nullptr);
    EXPECT_EQ(w->getLogicParent(), t.get());
    EXPECT_EQ(holder->getSubLayer(), w);
    EXPECT_TRUE(header->isVisible());  // W wants the header

    w->popWindow(true);
    kite::AutoreleasePool::drain();
    EXPECT_EQ(weakW.get(), nullptr);
    EXPECT_EQ(holder->indexOfChild(t.get()), place);
    EXPECT_EQ(holder->childCount(), 3u);
    EXPECT_EQ(t->resets, 1);
    EXPECT_EQ(t->getLogicParent(), root.get());
    EXPECT_EQ(holder->getSubLayer(), t.get());
    EXPECT_FALSE(header->isVisible());  // T does not
}

TEST_F(ResWindowTest, ChildPushAndPopClearsTheSubLayer) {
    for (bool redraw : {true, false}) {
        SCOPED_TRACE(redraw);
        RefPtr<CountingWindow> t = CountingWindow::create();
        scene()->addChild(t.get());
        CountingWindow* w = CountingWindow::create();
        WeakRef<CountingWindow> weakW(w);
        t->pushWindow(w, false);
        EXPECT_EQ(w->parent(), t.get());
        EXPECT_EQ(t->getSubLayer(), w);
        EXPECT_TRUE(t->isVisible());
        EXPECT_EQ(w->getLogicParent(), t.get());  // the node parent stands in

        w->popWindow(redraw);
        kite::AutoreleasePool::drain();
        EXPECT_EQ(weakW.get(), nullptr);
        EXPECT_EQ(t->getSubLayer(), nullptr);
        EXPECT_EQ(t->childCount(), 0u);
        // The argument decides the redraw alone; removing W and clearing the sub-layer happen
        // either way.
        EXPECT_EQ(t->resets, redraw ? 1 : 0);
        // Takes T out so the second turn does not run beside the first one's window.
        t->removeFromParent();
    }
}

TEST_F(ResWindowTest, EveryMoveShowsTheHeaderByTheWindowThatEndsOnTop) {
    QX_LayerRoleInfoHeader* header = addHomeWithHeader();
    RefPtr<QX_ResWindow> holder = QX_ResWindow::create();
    scene()->addChild(holder.get());
    RefPtr<QX_ResWindow> t = QX_ResWindow::create();
    holder->addChild(t.get());
    t->setShowRoleInfoPanel(true);

    // A child push follows the child, its pop (also without redraw) the window beneath.
    QX_ResWindow* child = QX_ResWindow::create();
    // child's flag was never set, so it hides the header although T beneath wants it.
    t->pushWindow(child, false);
    EXPECT_FALSE(header->isVisible());
    child->popWindow(false);
    EXPECT_TRUE(header->isVisible());
    EXPECT_EQ(t->getSubLayer(), nullptr);

    // A replace follows the incoming window.
    QX_ResWindow* x = QX_ResWindow::create();
    t->replaceLayer(x, false);
    EXPECT_FALSE(header->isVisible());
    EXPECT_EQ(x->parent(), holder.get());
    // The parent's sub-layer follows the swap as well, so holder points at X and not at the window
    // taken out.
    EXPECT_EQ(holder->getSubLayer(), x);
}

TEST_F(ResWindowTest, ARootWindowCannotBeReplaced) {
    QX_LayerRoleInfoHeader* header = addHomeWithHeader();
    struct Case {
        const char* what;
        void (*act)(QX_ResWindow* t, QX_ResWindow* w);
    } cases[] = {
        {"pushWindow", [](QX_ResWindow* t, QX_ResWindow* w) { t->pushWindow(w, true); }},
        {"replaceLayer", [](QX_ResWindow* t, QX_ResWindow* w) { t->replaceLayer(w, false); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RefPtr<QX_ResWindow> t = QX_ResWindow::create();
        RefPtr<QX_ResWindow> w = QX_ResWindow::create();
        kite::LogCapture log;
        c.act(t.get(), w.get());
        EXPECT_TRUE(log.has(kRootError));
        // A window without a parent has no place to give up, so the move is refused whole: W gets
        // no parent and no window to release, and T does not take W for its sub-layer.
        EXPECT_EQ(w->parent(), nullptr);
        EXPECT_EQ(w->getReleaseWindow(), nullptr);
        EXPECT_EQ(t->getSubLayer(), nullptr);
    }
    // Only pushWindow still shows or hides the header by W's flag.
    header->setVisible(true);
    RefPtr<QX_ResWindow> t = QX_ResWindow::create();
    t->pushWindow(QX_ResWindow::create(), true);
    EXPECT_FALSE(header->isVisible());
}

TEST_F(ResWindowTest, DirtyRedrawsAtOnceWithoutTutorialMembersAndOnceNextFrameWithThem) {
    registerTutorialLayout();
    RefPtr<CountingWindow> plain = CountingWindow::create();
    RefPtr<CountingWindow> guided = CountingWindow::createWithLayout("res/test_tutorial");
    ASSERT_TRUE(guided);
    scene()->addChild(plain.get());
    scene()->addChild(guided.get());

    // Two calls, two redraws: without tutorial members each request is carried out at once and
    // none are merged.
    plain->dirty();
    plain->dirty();
    EXPECT_EQ(plain->resets, 2);

    guided->dirty();
    guided->dirty();
    guided->dirty();
    EXPECT_EQ(guided->resets, 0);
    EXPECT_TRUE(guided->isRedrawRequested());
    // One frame turns the three requests into a single redraw and clears the request flag, so the
    // two frames after it must add nothing.
    step();
    EXPECT_EQ(guided->resets, 1);
    step();
    step();
    EXPECT_EQ(guided->resets, 1);
    EXPECT_FALSE(guided->isRedrawRequested());
}

TEST_F(ResWindowTest, TutorialMembersAreThoseWhoseNamesBeginWithTheWord) {
    registerTutorialLayout();
    RefPtr<CountingWindow> w = CountingWindow::createWithLayout("res/test_tutorial");
    ASSERT_TRUE(w);
    ASSERT_EQ(w->tutorialMembers().size(), 1u);
    kite::Node* guide = w->tutorialMembers()[0].get();
    EXPECT_EQ(guide->tag(), 42);
    EXPECT_EQ(guide->zOrder(), QX_ResWindow::kTutorialMemberZ);
    EXPECT_TRUE(w->hasTutorialMembers());

    // The check runs when the window enters and on every frame after.
    scene()->addChild(w.get());
    EXPECT_EQ(w->checks, 1);
    // Entering gives the first check and three frames give three more, 1 + 3 = 4.
    runFrames(3);
    EXPECT_EQ(w->checks, 4);

    // A window without tutorial members never checks.
    RefPtr<CountingWindow> plain = CountingWindow::create();
    scene()->addChild(plain.get());
    runFrames(3);
    EXPECT_EQ(plain->checks, 0);

    // With the tutorial finished nothing is raised, even over the home layer.
    addHomeWithHeader();
    // Counted after the home layer was added, so an extra child would be something a check raised.
    const size_t before = scene()->childCount();
    runFrames(2);
    EXPECT_EQ(scene()->childCount(), before);
}

TEST_F(ResWindowTest, TheReleaseChainLeavesNothingOfTheOldChainAlive) {
    for (bool releaseChain : {true, false}) {
        SCOPED_TRACE(releaseChain);
        // The live count is taken before the block and compared after it, so the objects made in a
        // turn have to be gone, actions included.
        const long before = kite::Object::liveCount();
        {
            CountingWindow* a = CountingWindow::create();
            WeakRef<CountingWindow> weakA(a);
            scene()->addChild(a);
            a->runAction(kite::DelayAction::create(100));  // kept while a is only covered
            CountingWindow* b = CountingWindow::create();
            WeakRef<CountingWindow> weakB(b);
            a->pushWindow(b, true);
            CountingWindow* x = CountingWindow::create();
            WeakRef<CountingWindow> weakX(x);
            // B is replaced while A waits beneath it. With true, B takes A along when it dies;
            // with false, A passes to X and lives until X leaves.
            b->replaceLayer(x, releaseChain);
            kite::AutoreleasePool::drain();
            EXPECT_EQ(weakB.get(), nullptr);
            EXPECT_EQ(x->parent(), scene());
            if (releaseChain) {
                EXPECT_EQ(weakA.get(), nullptr);  // went with B
                EXPECT_EQ(x->getReleaseWindow(), nullptr);
            } else {
                EXPECT_EQ(x->getLogicParent(), weakA.get());  // handed on to X
            }

            x->removeFromParent();
            kite::AutoreleasePool::drain();
            EXPECT_EQ(weakX.get(), nullptr);
            EXPECT_EQ(weakA.get(), nullptr);
        }
        runFrames(2);
        kite::AutoreleasePool::drain();
        EXPECT_EQ(kite::Object::liveCount(), before);
    }
}

TEST_F(ResWindowTest, ReplaceSubLayerPutsTheNewWindowInTheSubLayersPlace) {
    RefPtr<QX_ResWindow> home = QX_ResWindow::create();
    scene()->addChild(home.get());
    QX_ResWindow* first = QX_ResWindow::create();
    WeakRef<QX_ResWindow> weakFirst(first);
    home->pushWindow(first, false);
    QX_ResWindow* second = QX_ResWindow::create();
    home->replaceSubLayer(second);
    kite::AutoreleasePool::drain();
    EXPECT_EQ(weakFirst.get(), nullptr);
    EXPECT_EQ(second->parent(), home.get());
    EXPECT_EQ(home->getSubLayer(), second);

    // Without a sub-layer nothing happens.
    RefPtr<QX_ResWindow> empty = QX_ResWindow::create();
    RefPtr<QX_ResWindow> other = QX_ResWindow::create();
    empty->replaceSubLayer(other.get());
    EXPECT_EQ(other->parent(), nullptr);
}

TEST_F(ResWindowTest, TheSubLayerNeverOutlivesItsWindow) {
    RefPtr<QX_ResWindow> t = QX_ResWindow::create();
    scene()->addChild(t.get());
    QX_ResWindow* w = QX_ResWindow::create();
    t->pushWindow(w, false);
    // Bypasses popWindow, so the stack takes no part in the removal. getSubLayer() must still give
    // null, not a pointer to a dead window.
    w->removeFromParent();  // gone without the stack's help
    kite::AutoreleasePool::drain();
    EXPECT_EQ(t->getSubLayer(), nullptr);
}

TEST_F(ResWindowTest, AButtonOfTheLayoutPopsTheWindowThroughTouchDispatch) {
    LayoutNodeDesc root = LayoutNodeDesc::make(LayoutNodeKind::Layer);
    LayoutNodeDesc button = LayoutNodeDesc::make(LayoutNodeKind::ControlButton, "m_close");
    // The name by which the window resolves the handler. The tap below aims at the button's
    // position, inside its 100 by 60 area.
    button.handlerName = "onCloseClicked";
    button.position = kite::Point(320, 480);
    button.contentSize = kite::Size(100, 60);
    root.add(button);
    registerLayout("res/test_close.ccbi", root);

    RefPtr<CountingWindow> t = CountingWindow::create();
    scene()->addChild(t.get());
    CountingWindow* w = CountingWindow::createWithLayout("res/test_close");
    ASSERT_NE(w, nullptr);
    WeakRef<CountingWindow> weakW(w);
    t->pushWindow(w, false);
    kite::AutoreleasePool::drain();  // a frame later: only the stack holds W
    // The pop runs inside the handler of W's own button, so W is removed while its touch is being
    // dispatched; the check for its death waits for the drain.
    tap(kite::Point(320, 480));
    kite::AutoreleasePool::drain();
    EXPECT_EQ(weakW.get(), nullptr);
    EXPECT_EQ(t->resets, 1);
    EXPECT_EQ(t->getSubLayer(), nullptr);
}

TEST_F(ResWindowTest, TheHeaderButtonsWorkOnlyWhileEveryWindowsSwitchIsOn) {
    QX_LayerRoleInfoHeader* header = addHomeWithHeader();
    kite::Menu* menu = header->getHeadInfoMenu();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->touchPriority(), -128);
    // Switches are kept per window name: after two are off, turning one on is not enough. Turning
    // on a name that was not off changes nothing, which a plain counter could get wrong.
    struct Step {
        bool enable;
        const char* window;
        bool menuEnabled;
    } steps[] = {
        {false, "QX_LayerRoleDetail", false},
        {false, "QX_LayerPetDetail", false},
        {true, "QX_LayerRoleDetail", false},  // the pet card is still open
        {true, "QX_LayerPetDetail", true},
        {true, "QX_LayerVipInfo", true},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.window);
        QX_LayerRoleInfoHeader::setMenuEnable(s.enable, s.window);
        EXPECT_EQ(menu->isEnabled(), s.menuEnabled);
    }
    // A header bound while a window's switch is off starts disabled.
    QX_LayerRoleInfoHeader::setMenuEnable(false, "QX_LayerEqCompare");
    RefPtr<QX_LayerRoleInfoHeader> late = QX_LayerRoleInfoHeader::create();
    RefPtr<kite::Menu> lateMenu = kite::Menu::create();
    late->onAssignMember(late.get(), "headinfo", lateMenu.get());
    EXPECT_FALSE(lateMenu->isEnabled());
}

TEST_F(ResWindowTest, ShowRoleInfoHeaderActsOnlyInTheHomeScene) {
    // Outside the home scene: nothing, false.
    RefPtr<QX_LayerRoleInfoHeader> loose = QX_LayerRoleInfoHeader::create();
    scene()->addChild(loose.get());
    EXPECT_FALSE(QX_LayerRoleInfoHeader::showRoleInfoHeader(false));
    EXPECT_TRUE(loose->isVisible());
    QX_LayerRoleInfoHeader::setMenuEnable(true, "QX_LayerRoleDetail");  // no header to tell: no harm

    QX_LayerRoleInfoHeader* header = addHomeWithHeader();
    // Hiding gives true and showing gives false, while outside the home scene even hiding gave
    // false.
    EXPECT_TRUE(QX_LayerRoleInfoHeader::showRoleInfoHeader(false));
    EXPECT_FALSE(header->isVisible());
    EXPECT_FALSE(QX_LayerRoleInfoHeader::showRoleInfoHeader(true));
    EXPECT_TRUE(header->isVisible());
}
