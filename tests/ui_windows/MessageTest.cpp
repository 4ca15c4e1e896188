/*
 * Drives the message boxes through the shared QX_Message: confirm boxes, waiting indicators, a
 * bare blocker, toasts and the text entry box. The tests raise a box, find it among the scene's
 * children by tag or type, then press, tap or let time pass and look at what was called and what
 * is left. Popups share one tag and replace one another, while toasts have their own. Listener
 * records callbacks and can raise, refill or remove boxes from inside them. Tests that watch a box
 * die drain the autorelease pool first, so that the scene is its last owner.
 */
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "QX_Message.h"
#include "QX_MessageBox2.h"
#include "QX_MessageBox3.h"
#include "QX_MessageBox4.h"
#include "QX_MessageBox5.h"
#include "QX_MessageEditDeleate.h"
#include "WindowsFixture.h"
#include "kite/base/Log.h"
#include "kite/layout/LayoutReader.h"
#include "kite/render/TtfLabel.h"
#include "kite/services/FileSystem.h"
#include "kite/testing/UiTestDriver.h"
#include "kite/ui/ControlButton.h"
#include "kite/ui/EditBox.h"
#include "kite/ui/Menu.h"
#include "kite/ui/MenuItem.h"

using kite::Point;
using kite::RefPtr;
using kite::UiTestDriver;
using kite::WeakRef;

namespace {

// Records the callbacks of the boxes.
class Listener : public kite::Object {
public:
    void onOk(kite::Object* arg) {
        calls.push_back("ok");
        args.push_back(arg);
        // Raising the indicator from inside the handler removes the popup whose button is still
        // being handled, so that box must live until its handler returns.
        if (raiseWaiting) QX_Message::sharedQX_Message()->showMessage("", 15.0f);
        // Filling the same box again while its press is being handled must cancel the closing that
        // would otherwise follow.
        if (refill) refillBox->set("again", "still open", "好", nullptr, this, KITE_OBJECT_CALL(Listener::onOk), nullptr);
    }
    void onCancel(kite::Object*) { calls.push_back("cancel"); }
    void onTimeUp() {
        calls.push_back("time");
        QX_Message::sharedQX_Message()->removeALLMessage();
    }
    void onBeneath(kite::Object*) { calls.push_back("beneath"); }

    std::vector<std::string> calls;
    std::vector<kite::Object*> args;
    bool raiseWaiting = false;
    bool refill = false;
    // Not owned. onOk uses it whenever refill is true, so both must be set before the button is
    // pressed.
    QX_MessageBox2* refillBox = nullptr;
};

class TextSink : public kite::Object, public QX_MessageEditDeleate {
public:
    void setString(const char* text) override { texts.push_back(text); }
    std::vector<std::string> texts;
};

}  // namespace

class MessageTest : public WindowsTest {
protected:
    void SetUp() override {
        WindowsTest::SetUp();
        kite::FileSystem::getInstance()->setResourceRoot(QX_TEST_FIXTURES "/layouts");
        listener = RefPtr<Listener>::adopt(new Listener());
    }
    void TearDown() override {
        listener.reset();
        WindowsTest::TearDown();
    }
    QX_Message* messages() const { return QX_Message::sharedQX_Message(); }
    template <class T>
    T* popup() const {
        // Gives null both when no popup is there and when the popup is of another box type, so a
        // null result alone does not mean the scene has no popup.
        return dynamic_cast<T*>(scene()->childByTag(QX_Message::kPopupTag));
    }
    size_t countTagged(int tag) const {
        size_t n = 0;
        for (kite::Node* child : scene()->children()) n += child->tag() == tag ? 1 : 0;
        return n;
    }
    // A menu item under every box, to see whether touches get through.
    kite::MenuItem* addItemBeneath() {
        kite::MenuItem* item = kite::MenuItem::create(listener.get(), KITE_OBJECT_CALL(Listener::onBeneath));
        item->setContentSize(kite::Size(640, 960));
        item->setAnchor(kite::Point(0, 0));
        kite::Menu* menu = kite::Menu::createWithItems({item});
        menu->setPosition(0, 0);
        scene()->addChild(menu, 1);
        return item;
    }

    RefPtr<Listener> listener;
};

TEST_F(MessageTest, ConfirmBoxesShowOneOrTwoButtonsAndOnlyTheLatestRemains) {
    messages()->showMessage("提示", "first", "确定");
    // The second confirm box takes the place of the first, so the tag must count one and the texts
    // must be the second's.
    messages()->showMessage("标题", "second", "好", "不要");
    EXPECT_EQ(countTagged(QX_Message::kPopupTag), 1u);
    QX_MessageBox2* two = popup<QX_MessageBox2>();
    ASSERT_NE(two, nullptr);
    EXPECT_EQ(two->zOrder(), QX_Message::kBoxZ);
    EXPECT_STREQ(two->getTitleLabel()->string(), "标题");
    EXPECT_STREQ(two->getTextLabel()->string(), "second");
    EXPECT_TRUE(two->getOkButton()->isVisible());
    EXPECT_TRUE(two->getCancelButton()->isVisible());
    EXPECT_FALSE(two->getOk2Button()->isVisible());
    EXPECT_EQ(two->getCancelButton()->titleForState(kite::ControlState::Highlighted), "不要");

    messages()->showMessage("提示", "one", "知道了");
    QX_MessageBox2* one = popup<QX_MessageBox2>();
    ASSERT_NE(one, nullptr);
    EXPECT_FALSE(one->getOkButton()->isVisible());
    EXPECT_FALSE(one->getCancelButton()->isVisible());
    EXPECT_TRUE(one->getOk2Button()->isVisible());
    // A button keeps a title per state, so setting the normal one alone would leave another text
    // showing while it is pressed or disabled.
    for (kite::ControlState s : {kite::ControlState::Normal, kite::ControlState::Highlighted,
                                 kite::ControlState::Disabled}) {
        EXPECT_EQ(one->getOk2Button()->titleForState(s), "知道了");
    }
    UiTestDriver::pressButton(one->getOk2Button());
    EXPECT_EQ(popup<QX_MessageBox2>(), nullptr);  // closed, nothing called
}

TEST_F(MessageTest, ButtonsCallTheirSelectorsWithTheTargetAndCloseTheBox) {
    struct Case {
        const char* why;
        // A null selector is allowed: the press then calls nothing but still closes the box.
        kite::ObjectHandler cancelSelector;
        bool pressOk;
        std::vector<std::string> calls;
    } cases[] = {
        {"OK", KITE_OBJECT_CALL(Listener::onCancel), true, {"ok"}},
        {"cancel", KITE_OBJECT_CALL(Listener::onCancel), false, {"cancel"}},
        {"cancel without a selector", nullptr, false, {}},
    };
    addItemBeneath();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        listener->calls.clear();
        QX_MessageBox2* box = messages()->showMessage("t", "x", "好", "不", listener.get(),
                                                      KITE_OBJECT_CALL(Listener::onOk), c.cancelSelector);
        ASSERT_NE(box, nullptr);
        UiTestDriver::pressButton(c.pressOk ? box->getOkButton() : box->getCancelButton());
        EXPECT_EQ(listener->calls, c.calls);
        EXPECT_EQ(popup<QX_MessageBox2>(), nullptr);
    }
    // Three presses leave one argument, because onCancel keeps none and onOk ran in the first case
    // alone. It is the target that is passed, not the button.
    EXPECT_EQ(listener->args, std::vector<kite::Object*>{listener.get()});

    // A touch beside the buttons is taken by the box and reaches nothing beneath.
    listener->calls.clear();
    messages()->showMessage("t", "x", "好");
    tap(Point(40, 40));
    EXPECT_TRUE(listener->calls.empty());
    EXPECT_NE(popup<QX_MessageBox2>(), nullptr);
}

TEST_F(MessageTest, AHandlerThatRaisesTheWaitingIndicatorOutlivesItsOwnBox) {
    listener->raiseWaiting = true;
    QX_MessageBox2* box =
        messages()->showMessage("t", "x", "好", listener.get(), KITE_OBJECT_CALL(Listener::onOk));
    ASSERT_NE(box, nullptr);
    kite::AutoreleasePool::drain();  // a frame later: only the scene holds the box
    WeakRef<QX_MessageBox2> weakBox(box);
    UiTestDriver::pressButton(box->getOk2Button());
    kite::AutoreleasePool::drain();
    EXPECT_EQ(listener->calls, std::vector<std::string>{"ok"});
    EXPECT_EQ(weakBox.get(), nullptr);
    EXPECT_NE(popup<QX_MessageBox3>(), nullptr);  // only the indicator is left
    // The closing of the old box must not take the indicator along, which carries the same tag and
    // was raised during the old box's handler.
    EXPECT_EQ(countTagged(QX_Message::kPopupTag), 1u);
}

TEST_F(MessageTest, RefillingTheBoxFromItsCallbackKeepsItOpen) {
    QX_MessageBox2* box =
        messages()->showMessage("t", "x", "好", listener.get(), KITE_OBJECT_CALL(Listener::onOk));
    listener->refill = true;
    listener->refillBox = box;
    UiTestDriver::pressButton(box->getOk2Button());
    ASSERT_EQ(popup<QX_MessageBox2>(), box);
    EXPECT_STREQ(box->getTitleLabel()->string(), "again");
    EXPECT_FALSE(box->isClosing());
}

TEST_F(MessageTest, APointPutsTheBoxCentreAtItsHeight) {
    messages()->showMessage("t", "x", "好", Point(100, 600));
    QX_MessageBox2* box = popup<QX_MessageBox2>();
    ASSERT_NE(box, nullptr);
    // The y is the point's height less half of the 960 high screen, 600 - 480 = 120, and the x of
    // 100 is ignored.
    EXPECT_EQ(box->position(), Point(0, 600 - 480));

    // Boxes made for the caller are filled but not shown.
    RefPtr<QX_MessageBox2> own = messages()->createMessageBox1("t", "mine", "好", nullptr, nullptr);
    ASSERT_TRUE(own);
    EXPECT_EQ(own->parent(), nullptr);
    EXPECT_STREQ(own->getTextLabel()->string(), "mine");
    EXPECT_EQ(popup<QX_MessageBox2>(), box);
}

TEST_F(MessageTest, TheWaitingIndicatorAndTheBlockerHoldTouchesForTheirTime) {
    addItemBeneath();
    struct Case {
        const char* why;
        void (*show)();
        // The box is checked 0.1 seconds before and after this value. An indicator asked for 15
        // seconds is still there at 15.1 and gone at 15.3, while the blocker leaves between 14.9
        // and 15.1.
        float gone;  // seconds until the box is gone
        bool hasContent;
    } cases[] = {
        {"indicator", [] { QX_Message::sharedQX_Message()->showMessage("请稍候", 15.0f); }, 15.2f, true},
        {"indicator at a point", [] { QX_Message::sharedQX_Message()->showMessage("请稍候", Point(1, 2)); }, 3.2f,
         true},
        {"blocker", [] { QX_Message::sharedQX_Message()->showMessage(15.0f); }, 15.0f, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        listener->calls.clear();
        c.show();
        QX_MessageBox3* box = popup<QX_MessageBox3>();
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->childCount() > 0, c.hasContent);
        // Point(1, 2) does not move the indicator: this overload leaves it at the origin, unlike
        // the timed one with a callback.
        EXPECT_EQ(box->position(), Point(0, 0));
        tap(Point(320, 480));
        EXPECT_TRUE(listener->calls.empty());
        advance(c.gone - 0.1f);
        EXPECT_NE(popup<QX_MessageBox3>(), nullptr);
        advance(0.2f);
        EXPECT_EQ(popup<QX_MessageBox3>(), nullptr);
        tap(Point(320, 480));
        EXPECT_EQ(listener->calls, std::vector<std::string>{"beneath"});
    }

    // A reply lifts it at once.
    messages()->showMessage(15.0f);
    messages()->removeALLMessage();
    EXPECT_EQ(popup<QX_MessageBox3>(), nullptr);
}

TEST_F(MessageTest, TheTimedIndicatorCallsBackAfterItsTimeAndMayRemoveEveryBox) {
    messages()->showMessage("", 5.0f, listener.get(), KITE_CALL(Listener::onTimeUp), Point(320, 600));
    QX_MessageBox3* box = popup<QX_MessageBox3>();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->position(), Point(0, 120));
    EXPECT_EQ(box->getTimelineManager()->runningSequenceName(), "Default Timeline");
    // The callback comes a little after the 5 seconds asked for: not yet at 5.1, done by 5.3.
    advance(5.1f);
    EXPECT_TRUE(listener->calls.empty());
    advance(0.2f);
    EXPECT_EQ(listener->calls, std::vector<std::string>{"time"});
    EXPECT_EQ(popup<QX_MessageBox3>(), nullptr);
}

TEST_F(MessageTest, AToastEndsThePopupAndReplacesTheToastBefore) {
    addItemBeneath();
    messages()->showMessage("", 15.0f);
    // A toast ends the popup although that has another tag, and the next toast replaces the former
    // at once instead of queueing behind it.
    messages()->showMessage("first");
    EXPECT_EQ(popup<QX_MessageBox3>(), nullptr);
    messages()->showMessage("second");
    ASSERT_EQ(countTagged(QX_Message::kToastTag), 1u);
    QX_MessageBox4* toast = dynamic_cast<QX_MessageBox4*>(scene()->childByTag(QX_Message::kToastTag));
    ASSERT_NE(toast, nullptr);
    EXPECT_STREQ(toast->getTextLabel()->string(), "second");

    tap(Point(320, 480));  // touches pass through a toast
    EXPECT_EQ(listener->calls, std::vector<std::string>{"beneath"});

    advance(1.9f);
    EXPECT_NE(scene()->childByTag(QX_Message::kToastTag), nullptr);
    advance(0.2f);
    EXPECT_EQ(scene()->childByTag(QX_Message::kToastTag), nullptr);
}

TEST_F(MessageTest, WithoutARunningSceneNothingIsShown) {
    kite::Director::getInstance()->endScenes();
    // The capture has to be in place before the first call, or the dropped toast's line would be
    // missed. scene() is not used after endScenes(), since no scene runs.
    kite::LogCapture log;
    messages()->showMessage("lost");
    messages()->showMessage(15.0f);
    // The overload that returns its box gives null here, so callers have to check the result.
    EXPECT_EQ(messages()->showMessage("t", "x", "好", nullptr, nullptr), nullptr);
    EXPECT_TRUE(log.hasFragment("the toast \"lost\" is dropped"));
}

TEST_F(MessageTest, TheEditBoxHandsTheCleanedTextToItsDelegate) {
    addItemBeneath();
    RefPtr<TextSink> sink = RefPtr<TextSink>::adopt(new TextSink());
    messages()->showMessage("t", "x", "好");
    messages()->showEditBox("兑换码", "请输入", "兑换", sink.get());
    EXPECT_NE(popup<QX_MessageBox2>(), nullptr);  // closes nothing
    QX_MessageBox5* box = nullptr;
    for (kite::Node* child : scene()->children()) {
        if (auto* b = dynamic_cast<QX_MessageBox5*>(child)) box = b;
    }
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->zOrder(), QX_Message::kBoxZ);
    EXPECT_STREQ(box->getTitleLabel()->string(), "兑换码");
    EXPECT_STREQ(box->getEditBox()->placeHolder(), "请输入");
    EXPECT_EQ(box->getOkButton()->titleForState(kite::ControlState::Disabled), "兑换");
    EXPECT_EQ(box->getEditBox()->fontColor(), kite::Color3B(255, 255, 255));

    // 25 characters go in and 24 stay: the limit cuts the text rather than refusing it.
    box->getEditBox()->typeText(std::string(25, 'x'));
    EXPECT_EQ(std::string(box->getEditBox()->text()), std::string(24, 'x'));
    // typeText replaces what was there. The literal is split because b is a hex digit and would
    // otherwise join the escape before it; the three-byte sequences vanish and "ab" is left.
    box->getEditBox()->typeText("a\xE2\x80\x86" "b\xE2\x80\x86");
    EXPECT_STREQ(box->getEditBox()->text(), "ab");

    // The confirm box would swallow the tap as well, so it has to go before the text box's own
    // blocker can be shown to work.
    popup<QX_MessageBox2>()->removeFromParent();
    listener->calls.clear();
    tap(Point(40, 40));  // the blocker takes touches beside the button
    EXPECT_TRUE(listener->calls.empty());

    WeakRef<QX_MessageBox5> weakBox(box);
    kite::AutoreleasePool::drain();
    UiTestDriver::pressButton(box->getOkButton());
    kite::AutoreleasePool::drain();
    EXPECT_EQ(sink->texts, std::vector<std::string>{"ab"});
    EXPECT_EQ(weakBox.get(), nullptr);
}

TEST_F(MessageTest, AnEditBoxWhoseDelegateDiedHandsNothingOn) {
    // The pointer holds the single reference from new, so the release below destroys the sink
    // while the box still names it. sink must not be used after that.
    TextSink* sink = new TextSink();
    messages()->showEditBox("t", "", "好", sink);
    QX_MessageBox5* box = nullptr;
    for (kite::Node* child : scene()->children()) {
        if (auto* b = dynamic_cast<QX_MessageBox5*>(child)) box = b;
    }
    ASSERT_NE(box, nullptr);
    sink->release();
    kite::AutoreleasePool::drain();
    UiTestDriver::pressButton(box->getOkButton());
    // The press must still close the box when there is nobody to hand the text to.
    for (kite::Node* child : scene()->children()) EXPECT_EQ(dynamic_cast<QX_MessageBox5*>(child), nullptr);
}

TEST_F(MessageTest, SixPerEmSpacesAreTakenOut) {
    struct Case {
        // The sequence E2 80 86 is removed wherever it stands, also twice in a row. Matching needs
        // all three bytes, so E2 80 85 and a lone E2 80 stay.
        const char* in;
        const char* out;
    } cases[] = {
        {"", ""},
        {"\xE2\x80\x86", ""},
        {"a\xE2\x80\x86\xE2\x80\x86z", "az"},
        {"中\xE2\x80\x86文", "中文"},
        {"\xE2\x80\x85keep", "\xE2\x80\x85keep"},  // another space stays
        {"\xE2\x80", "\xE2\x80"},                  // a cut sequence stays as it is
    };
    for (const Case& c : cases) EXPECT_EQ(QX_MessageBox5::withoutSixPerEmSpaces(c.in), c.out) << c.in;
    EXPECT_EQ(QX_Message::int_string(-42), "-42");
}

TEST_F(MessageTest, EveryBoxCanBeBuiltFromItsDeclarationAlone) {
    // Overrides the root that SetUp set, so no layout file can be found. create() fails before the
    // declared mode is on and works after, which is why the order matters.
    kite::FileSystem::getInstance()->setResourceRoot("/nonexistent");
    EXPECT_EQ(QX_MessageBox2::create(), nullptr);  // no layout anywhere: the box fails
    kite::LayoutReader::setDeclaredLayoutMode(true);
    RefPtr<QX_MessageBox2> confirm = QX_MessageBox2::create();
    ASSERT_TRUE(confirm);
    EXPECT_NE(confirm->getTitleLabel(), nullptr);
    EXPECT_NE(confirm->getOk2Button(), nullptr);
    RefPtr<QX_MessageBox3> waiting = QX_MessageBox3::create();
    ASSERT_TRUE(waiting);
    EXPECT_NE(waiting->getMessageLabel(), nullptr);
    RefPtr<QX_MessageBox4> toast = QX_MessageBox4::create();
    ASSERT_TRUE(toast);
    EXPECT_NE(toast->getTextLabel(), nullptr);
    RefPtr<QX_MessageBox5> entry = QX_MessageBox5::create();
    ASSERT_TRUE(entry);
    EXPECT_NE(entry->getEditBox(), nullptr);
    EXPECT_EQ(entry->getEditBox()->maxLength(), 24);
}
