// The base window reaches the tutorial and the role header through QX_BaseHooks
// only: without those hooks its tutorial check and header switch log the hook
// and do nothing; with a guide of the test's own the check raises the step's
// overlay or completes the steps to skip.
#include <gtest/gtest.h>

#include "QX_BaseHooks.h"
#include "QX_GameComposition.h"
#include "QX_LayerRoleInfoHeader.h"
#include "QX_ResWindow.h"
#include "QX_TutorialGuide.h"
#include "WindowsFixture.h"
#include "kite/base/Log.h"
#include "kite/scene/Layer.h"
#include "kite/scene/Scene.h"

using kite::LayoutNodeDesc;
using kite::LayoutNodeKind;
using kite::RefPtr;

namespace {

// Ties three places together: the tagged sprite in the test layout, the guide that accepts this
// tag, and the search for the overlay in the scene.
const int kMemberTag = 42;

// A guide controlled by plain fields: a test sets skip before the check and reads open and
// completed after it. Completing a step also closes it, while completeOpenStep counts only if a
// step is open.
class ScriptedGuide : public QX_TutorialGuide {
public:
    bool getHasTutorialDilog() const override { return open; }
    void setHasTutorialDilog(bool o) override { open = o; }
    void trigpetComplete() override {
        ++completed;
        open = false;
    }
    void completeOpenStep() override {
        if (open) trigpetComplete();
    }
    bool canTrigpetByTagID(int tag) const override { return tag == kMemberTag; }
    int GataOpenSkip() const override { return skip; }
    void SetModelDilogState(const char*, bool) override {}
    bool getRoleLevelUpGoHome() const override { return false; }

    bool open = false;
    int skip = 0;
    int completed = 0;
};

}  // namespace

class BaseHooksTest : public WindowsTest {
protected:
    // Builds a layout with a single sprite carrying the tag the guide accepts, so a window made
    // from it has a member for the tutorial check to find. It is registered with its extension,
    // while the tests ask for it without.
    void SetUp() override {
        WindowsTest::SetUp();
        LayoutNodeDesc root = LayoutNodeDesc::make(LayoutNodeKind::Layer);
        LayoutNodeDesc guide = LayoutNodeDesc::make(LayoutNodeKind::Sprite, "tutorial_go");
        guide.tag = kMemberTag;
        root.add(guide);
        registerLayout("res/test_hooks_tutorial.ccbi", root);
    }
    void TearDown() override {
        QX_GameComposition::install();  // the later cases find the game composed
        WindowsTest::TearDown();
    }
};

TEST_F(BaseHooksTest, WithoutTheHooksTheTutorialCheckAndTheHeaderSwitchLogTheHookAndDoNothing) {
    QX_LayerRoleInfoHeader* header = addHomeWithHeader();
    RefPtr<CountingWindow> guided = CountingWindow::createWithLayout("res/test_hooks_tutorial");
    ASSERT_TRUE(guided);
    RefPtr<QX_ResWindow> holder = QX_ResWindow::create();
    scene()->addChild(holder.get());
    // The hooks are emptied only after the header and both windows are built, so that the messages
    // counted below come from the two actions alone.
    QX_BaseHooks::tutorialGuide.reset();
    QX_BaseHooks::tutorialStepLayer.reset();
    QX_BaseHooks::showRoleHeader.reset();

    // Each case pairs an action with the hook it runs into, whose name must appear in the log.
    struct Case {
        const char* hook;
        void (*act)(CountingWindow* guided, QX_ResWindow* holder);
    } cases[] = {
        {"QX_BaseHooks::tutorialGuide", [](CountingWindow* w, QX_ResWindow*) { w->onCheckTutorial(); }},
        {"QX_BaseHooks::showRoleHeader", [](CountingWindow*, QX_ResWindow* h) {
             h->pushWindow(QX_ResWindow::create(), false);  // a window that hides the header
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hook);
        const size_t before = scene()->childCount();
        // A new capture for each case keeps the count at the one message of this action.
        kite::LogCapture log;
        c.act(guided.get(), holder.get());
        EXPECT_EQ(log.count(), 1u);
        EXPECT_TRUE(log.hasFragment(c.hook));
        EXPECT_EQ(scene()->childCount(), before);  // no overlay
        EXPECT_TRUE(header->isVisible());
    }
}

TEST_F(BaseHooksTest, TheTutorialCheckRaisesTheStepsOverlayOrCompletesTheStepsToSkip) {
    addHomeWithHeader();
    RefPtr<CountingWindow> guided = CountingWindow::createWithLayout("res/test_hooks_tutorial");
    ASSERT_TRUE(guided);
    kite::Node* member = guided->tutorialMembers().at(0).get();
    // skip is the number of steps the guide says to pass over, and stepHasOverlay decides whether
    // the layer hook returns a layer or null. The last two fields are the expected outcome:
    // skipping 2 completes two steps and raises nothing, even though an overlay is on offer.
    struct Case {
        const char* what;
        int skip;
        bool stepHasOverlay;
        int completed;
        bool raised;
    } cases[] = {
        {"the step's overlay", 0, true, 0, true},
        {"no overlay for the step", 0, false, 0, false},
        {"two steps skipped", 2, true, 2, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new guide in each round starts with no completed steps and nothing open.
        ScriptedGuide guide;
        guide.skip = c.skip;
        kite::Node* asked = nullptr;
        QX_BaseHooks::tutorialGuide.install([&guide]() -> QX_TutorialGuide* { return &guide; });
        QX_BaseHooks::tutorialStepLayer.install([&asked, &c](kite::Node* m) -> kite::Node* {
            asked = m;
            return c.stepHasOverlay ? kite::Layer::create() : nullptr;
        });
        guided->onCheckTutorial();
        // The overlay is found by the member's own tag, which the check has to give it.
        kite::Node* overlay = scene()->childByTag(kMemberTag);
        ASSERT_EQ(overlay != nullptr, c.raised);
        // With no overlay this compares the constant with itself, so the layer order is tested
        // only when one was raised.
        EXPECT_EQ(overlay ? overlay->zOrder() : QX_ResWindow::kTutorialLayerZ, QX_ResWindow::kTutorialLayerZ);
        EXPECT_EQ(guide.open, c.raised);
        EXPECT_EQ(guide.completed, c.completed);
        // When steps are skipped the layer hook is not asked at all; otherwise it receives the
        // tagged member, even if it then has no overlay to give.
        EXPECT_EQ(asked, c.skip > 0 ? nullptr : member);
        // An overlay left in the scene would be found by its tag in the next round, where none is
        // expected.
        if (overlay != nullptr) scene()->removeChild(overlay, true);
        QX_GameComposition::install();  // the guide goes out of scope
    }
}
