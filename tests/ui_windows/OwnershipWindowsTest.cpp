// The message boxes hold their callback targets weakly: a window that raised a
// box with itself as target and died before the box ended is not called. A
// toast whose layout has no "Default Timeline" still leaves.
#include <functional>
#include <gtest/gtest.h>
#include <string>

#include "QX_LayerAnimation.h"
#include "QX_LayerScrollMessage.h"
#include "QX_Message.h"
#include "QX_MessageBox2.h"
#include "QX_MessageBox4.h"
#include "WindowsFixture.h"
#include "kite/layout/LayoutRegistry.h"
#include "kite/services/FileSystem.h"
#include "kite/testing/UiTestDriver.h"
#include "kite/ui/ControlButton.h"

namespace {

// The count lives outside DyingWindow so that it can still be read after the window is gone.
int g_calls = 0;

// A window stand-in whose handlers touch its members (a call after its death is a use after free).
class DyingWindow : public kite::Object {
public:
    void onObject(kite::Object*) { ++hits, ++g_calls; }
    void onNode(kite::Node*) { ++hits, ++g_calls; }
    void onCall() { ++hits, ++g_calls; }
    int hits = 0;
};

struct BoxCase {
    // Becomes part of the test's name, so it has to be unique and made of letters, digits and
    // underscores.
    const char* name;
    // Raises the box with the target; the returned function runs it to its end.
    std::function<std::function<void()>(DyingWindow* target, kite::Scene* scene)> raise;
};

class DeadTargetBoxTest : public WindowsTest, public ::testing::WithParamInterface<BoxCase> {
protected:
    void SetUp() override {
        WindowsTest::SetUp();
        kite::FileSystem::getInstance()->setResourceRoot(QX_TEST_FIXTURES "/layouts");
    }
};

TEST_P(DeadTargetBoxTest, TheBoxEndsWithoutCallingItsDeadTarget) {
    g_calls = 0;
    DyingWindow* window = new DyingWindow();
    std::function<void()> end = GetParam().raise(window, scene());
    // A raise function gives an empty result when its box could not be made; calling that would
    // throw, so the test stops here.
    ASSERT_TRUE(end);
    // The raw pointer owns the reference from new, and a box that holds its target weakly adds
    // none. release() therefore destroys the window while the box is still up, whereas a box that
    // retained its target would keep it alive and call it.
    window->release();
    end();
    EXPECT_EQ(g_calls, 0);
}

// The end functions are plain lambdas at namespace scope and cannot reach the fixture's advance().
kite::Director* director() { return kite::Director::getInstance(); }

INSTANTIATE_TEST_SUITE_P(
    Ownership, DeadTargetBoxTest,
    ::testing::Values(
        BoxCase{"ConfirmBox",
                [](DyingWindow* w, kite::Scene*) -> std::function<void()> {
                    QX_MessageBox2* box = QX_Message::sharedQX_Message()->showMessage(
                        "t", "text", "好", w, KITE_OBJECT_CALL(DyingWindow::onObject));
                    if (!box) return nullptr;
                    // The press comes later, after the window's death, so the end function holds
                    // the button itself rather than relying on the box.
                    kite::RefPtr<kite::ControlButton> ok(box->getOk2Button());
                    return [ok] { kite::UiTestDriver::pressButton(ok.get()); };
                }},
        BoxCase{"TimedWaitingIndicator",
                [](DyingWindow* w, kite::Scene*) -> std::function<void()> {
                    QX_Message::sharedQX_Message()->showMessage("", 5.0f, w, KITE_CALL(DyingWindow::onCall),
                                                                kite::Point(320, 480));
                    // 5.5 seconds carry the indicator past the 5 it was asked for and the short
                    // delay before its callback.
                    return [] { director()->advance(5.5f); };
                }},
        BoxCase{"AnimationLayer",
                [](DyingWindow* w, kite::Scene* scene) -> std::function<void()> {
                    kite::LayoutDocument doc;
                    doc.root = kite::LayoutNodeDesc::make(kite::LayoutNodeKind::Layer);
                    // The timeline lasts 0.5 seconds, so advancing by 1 reaches its end, the
                    // moment the callback would come.
                    doc.timelines.push_back(kite::LayoutTimeline{"show", 0.5f, "", false});
                    kite::LayoutRegistry::getInstance()->registerLayout("res/test_dying.ccbi", doc);
                    QX_LayerAnimation* layer = QX_LayerAnimation::create("res/test_dying");
                    if (!layer) return nullptr;
                    scene->addChild(layer);
                    layer->runAnimationWithCallBack("show", w, KITE_NODE_CALL(DyingWindow::onNode));
                    return [] { director()->advance(1.0f); };
                }},
        BoxCase{"ScrollMessage",
                [](DyingWindow* w, kite::Scene* scene) -> std::function<void()> {
                    QX_LayerScrollMessage* box = QX_LayerScrollMessage::create();
                    if (!box) return nullptr;
                    scene->addChild(box, 20);
                    box->setCallBack(w, KITE_OBJECT_CALL(DyingWindow::onObject));
                    kite::RefPtr<kite::ControlButton> ok(box->getOk2Button());
                    return [ok] { kite::UiTestDriver::pressButton(ok.get()); };
                }}),
    [](const ::testing::TestParamInfo<BoxCase>& i) { return std::string(i.param.name); });

class ToastTest : public WindowsTest {};

TEST_F(ToastTest, AToastWhoseLayoutHasNoDefaultTimelineLeavesAfterItsShownTime) {
    kite::LayoutDocument doc;
    doc.root = kite::LayoutNodeDesc::make(kite::LayoutNodeKind::Layer);
    // The document gets a label but no timelines, so no timeline end can take the toast away and
    // it has to leave by kShownSeconds instead. Registering it under the name the toast loads
    // makes the toast use this layout.
    doc.root.add(kite::LayoutNodeDesc::make(kite::LayoutNodeKind::TtfLabel, "text_message"));
    kite::LayoutRegistry::getInstance()->registerLayout("res/message_layer_title.ccbi", doc);
    QX_Message::sharedQX_Message()->showMessage("已保存");
    ASSERT_NE(scene()->childByTag(QX_Message::kToastTag), nullptr);
    // Looks 0.1 seconds before and after the limit, so leaving too early fails too.
    advance(QX_MessageBox4::kShownSeconds - 0.1f);
    EXPECT_NE(scene()->childByTag(QX_Message::kToastTag), nullptr);
    advance(0.2f);
    EXPECT_EQ(scene()->childByTag(QX_Message::kToastTag), nullptr) << "the toast never left";
}

}  // namespace
