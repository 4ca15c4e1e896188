/*
 * Checks three kinds of overlay layer in a running scene: blockers that take touches inside their
 * rectangle, a layer that plays named timelines above such a blocker, and a scrolling message box.
 * A Recorder notes the callbacks in order, and SetUp lays a full-screen menu item beneath, so an
 * "item" entry means a touch got past the layer under test. The tests tap, advance time or press
 * buttons, then compare the recorder's lists. Added layers are held by raw pointers, since the
 * scene keeps them.
 */
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "QX_LayerAnimation.h"
#include "QX_LayerScrollMessage.h"
#include "QX_LayerUnTouchable.h"
#include "WindowsFixture.h"
#include "kite/render/TtfLabel.h"
#include "kite/services/FileSystem.h"
#include "kite/testing/UiTestDriver.h"
#include "kite/ui/ControlButton.h"
#include "kite/ui/Menu.h"
#include "kite/ui/MenuItem.h"
#include "kite/ui/ScrollView.h"

using kite::LayoutNodeDesc;
using kite::LayoutNodeKind;
using kite::Point;
using kite::RefPtr;

namespace {

class Recorder : public kite::Object {
public:
    void onItem(kite::Object*) { calls.push_back("item"); }
    void onDone(kite::Node* node) {
        calls.push_back("done");
        nodes.push_back(node);
    }
    void onOk(kite::Object* sender) {
        calls.push_back("ok");
        senders.push_back(sender);
    }
    // onItem fills calls alone, while onDone and onOk also keep the pointer they were given. Those
    // pointers own nothing and are there to compare addresses.
    std::vector<std::string> calls;
    std::vector<kite::Node*> nodes;
    std::vector<kite::Object*> senders;
};

}  // namespace

class BlockerTest : public WindowsTest {
protected:
    void SetUp() override {
        WindowsTest::SetUp();
        recorder = RefPtr<Recorder>::adopt(new Recorder());
        // A full-screen item beneath, in a menu of priority 1: after the
        // blockers' 0, so it gets exactly what a blocker lets through.
        kite::MenuItem* item = kite::MenuItem::create(recorder.get(), KITE_OBJECT_CALL(Recorder::onItem));
        item->setContentSize(kite::Size(640, 960));
        item->setAnchor(Point(0, 0));
        kite::Menu* menu = kite::Menu::createWithItems({item});
        menu->setPosition(0, 0);
        menu->setTouchPriority(1);
        scene()->addChild(menu);
    }
    void TearDown() override {
        recorder.reset();
        WindowsTest::TearDown();
    }
    RefPtr<Recorder> recorder;
};

TEST_F(BlockerTest, BlockersSwallowTouchesInsideTheirRectangleOnly) {
    struct Case {
        const char* why;
        QX_LayerUnTouchable* (*make)();
        // Touches land at x 320, so y alone decides. create1 covers y 100 to 960, which lets 50
        // through and stops 150; create12 leaves a strip free at both ends, so 50 and 910 pass and
        // 480 does not.
        float y;
        bool passes;
    } cases[] = {
        {"full screen, bottom", [] { return QX_LayerUnTouchable::create(); }, 50, false},
        {"full screen, top", [] { return QX_LayerUnTouchable::create(); }, 910, false},
        {"create1, bottom strip", [] { return QX_LayerUnTouchable::create1(); }, 50, true},
        {"create1, above the strip", [] { return QX_LayerUnTouchable::create1(); }, 150, false},
        {"create1, top", [] { return QX_LayerUnTouchable::create1(); }, 910, false},
        {"create12, top strip", [] { return QX_LayerUnTouchable::create12(); }, 910, true},
        {"create12, bottom strip", [] { return QX_LayerUnTouchable::create12(); }, 50, true},
        {"create12, middle", [] { return QX_LayerUnTouchable::create12(); }, 480, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        recorder->calls.clear();
        QX_LayerUnTouchable* blocker = c.make();
        ASSERT_NE(blocker, nullptr);
        scene()->addChild(blocker);
        tap(Point(320, c.y));
        EXPECT_EQ(recorder->calls.size(), c.passes ? 1u : 0u);
        // Each blocker has to leave before the next turn, or it would swallow taps meant for the
        // cases after it.
        blocker->removeFromParent();
    }
    QX_LayerUnTouchable* top = QX_LayerUnTouchable::create1();
    EXPECT_EQ(top->contentSize(), kite::Size(640, 860));
    EXPECT_EQ(top->anchor(), Point(0, 1));
    EXPECT_EQ(top->position(), Point(0, 100));
    top->buttom();
    EXPECT_EQ(top->position(), Point(0, 0));
}

TEST_F(BlockerTest, TheAnimationLayerReportsEachStartedTimelineOnce) {
    LayoutNodeDesc root = LayoutNodeDesc::make(LayoutNodeKind::Layer);
    kite::LayoutDocument doc;
    doc.root = root;
    doc.timelines.push_back(kite::LayoutTimeline{"1", 0.5f, "1", false});  // repeats itself
    doc.timelines.push_back(kite::LayoutTimeline{"2", 1.0f, "", false});
    kite::LayoutRegistry::getInstance()->registerLayout("res/test_excessive.ccbi", doc);

    EXPECT_EQ(QX_LayerAnimation::create("res/no_such_layout"), nullptr);
    QX_LayerAnimation* layer = QX_LayerAnimation::create("res/test_excessive");
    ASSERT_NE(layer, nullptr);
    ASSERT_EQ(layer->childCount(), 2u);
    EXPECT_NE(dynamic_cast<QX_LayerUnTouchable*>(layer->children()[0]), nullptr);  // the blocker first
    scene()->addChild(layer);

    // A null timeline name must start nothing and also keep no callback. Running "2" past its 1
    // second end shows the second part, since a kept callback would fire there.
    layer->runAnimationWithCallBack(nullptr, recorder.get(), KITE_NODE_CALL(Recorder::onDone));
    EXPECT_FALSE(layer->getAnimationManager()->isRunning());
    layer->runAnimation("2");
    advance(1.1f);
    EXPECT_TRUE(recorder->calls.empty());  // nothing was stored

    layer->runAnimationWithCallBack("1", recorder.get(), KITE_NODE_CALL(Recorder::onDone));
    advance(2.0f);  // four runs of "1"
    // The callback belongs to one start and is used up at the first end, after 0.5 seconds. If it
    // stayed, the repeats within 2 seconds would leave four entries.
    EXPECT_EQ(recorder->calls, std::vector<std::string>{"done"});
    layer->runAnimationWithCallBack("2", recorder.get(), KITE_NODE_CALL(Recorder::onDone));
    advance(1.1f);
    EXPECT_EQ(recorder->nodes, (std::vector<kite::Node*>{layer, layer}));

    tap(Point(320, 480));  // the layer's blocker keeps touches from the windows beneath
    EXPECT_EQ(recorder->calls.size(), 2u);
}

TEST_F(BlockerTest, TheScrollMessageShowsTheBeginningOfItsTextAndCallsBack) {
    kite::FileSystem::getInstance()->setResourceRoot(QX_TEST_FIXTURES "/layouts");
    QX_LayerScrollMessage* box = QX_LayerScrollMessage::create();
    ASSERT_NE(box, nullptr);
    scene()->addChild(box, 20);
    EXPECT_FALSE(box->getOkButton()->isVisible());
    EXPECT_FALSE(box->getCancelButton()->isVisible());
    EXPECT_TRUE(box->getOk2Button()->isVisible());
    kite::ScrollView* view = box->getScrollView();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->viewSize(), kite::Size(440, 160));
    EXPECT_EQ(view->direction(), kite::ScrollDirection::Vertical);
    EXPECT_EQ(box->getTextLabel()->fontSize(), 22.0f);

    std::string text;
    for (int i = 0; i < 40; ++i) text += "公告第" + std::to_string(i) + "行。";
    box->setMessage(text.c_str());
    const float labelHeight = box->getTextLabel()->contentSize().height;
    ASSERT_GT(labelHeight, 160.0f);
    // Offsets count from the bottom, so a label taller than the view needs a negative one to show
    // its first line: a height of 500 would give 160 - 500 = -340. At offset 0 the end of the text
    // would show.
    EXPECT_EQ(view->contentOffset(), Point(0, 160 - labelHeight));
    box->setMessage(nullptr);
    EXPECT_EQ(std::string(box->getTextLabel()->string()), text);

    box->setCallBack(recorder.get(), KITE_OBJECT_CALL(Recorder::onOk));
    kite::WeakRef<QX_LayerScrollMessage> weakBox(box);
    kite::ControlButton* ok = box->getOk2Button();
    // create() leaves a reference in the autorelease pool. Draining it makes the scene the last
    // owner, so the press can destroy the box.
    kite::AutoreleasePool::drain();
    kite::UiTestDriver::pressButton(ok);
    EXPECT_EQ(recorder->calls, std::vector<std::string>{"ok"});
    // The sender is the button itself. The box is gone by now without another drain, so ok serves
    // as an address to compare and must not be followed.
    EXPECT_EQ(recorder->senders, std::vector<kite::Object*>{ok});
    EXPECT_EQ(weakBox.get(), nullptr);
}
