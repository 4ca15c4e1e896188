// The message boxes built from their declarations alone (declared-layout mode,
// no layout files): the buttons call the handlers the real layouts give them,
// and the toast still goes away when its timeline ends.
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "QX_Message.h"
#include "QX_MessageBox2.h"
#include "QX_MessageBox4.h"
#include "QX_MessageBox5.h"
#include "QX_MessageEditDeleate.h"
#include "TempDirs.h"
#include "WindowsFixture.h"
#include "kite/layout/LayoutReader.h"
#include "kite/testing/UiTestDriver.h"
#include "kite/ui/ControlButton.h"
#include "kite/ui/EditBox.h"

namespace {

// One object serves as the button target and as the text delegate, and the "text:" prefix keeps
// handed-on text apart from button calls in the shared list.
class Calls : public kite::Object, public QX_MessageEditDeleate {
public:
    void onOk(kite::Object*) { calls.push_back("ok"); }
    void onCancel(kite::Object*) { calls.push_back("cancel"); }
    void setString(const char* text) override { calls.push_back(std::string("text:") + text); }
    std::vector<std::string> calls;
};

}  // namespace

class DeclaredBoxesTest : public WindowsTest {
protected:
    void SetUp() override {
        WindowsTest::SetUp();
        dirs_.reset(new qxtest::TempDirs());  // an empty resource root: no layout files
        kite::LayoutReader::setDeclaredLayoutMode(true);
        calls_ = kite::RefPtr<Calls>::adopt(new Calls());
    }
    void TearDown() override {
        calls_.reset();
        WindowsTest::TearDown();
        // The temporary directories go last, so they are still there while the base class tears
        // the scene down.
        dirs_.reset();
    }
    QX_Message* messages() const { return QX_Message::sharedQX_Message(); }

    std::unique_ptr<qxtest::TempDirs> dirs_;
    kite::RefPtr<Calls> calls_;
};

TEST_F(DeclaredBoxesTest, TheButtonsOfADeclaredBoxCallTheirHandlers) {
    struct Case {
        const char* why;
        bool twoButtons;
        int button;  // 0 OK, 1 OK of a one-button box, 2 cancel
        std::vector<std::string> calls;
    } cases[] = {
        {"OK of a two-button box", true, 0, {"ok"}},
        {"cancel", true, 2, {"cancel"}},
        {"OK of a one-button box", false, 1, {"ok"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        // The list is shared by the cases and must start empty, since each one compares the whole
        // of it.
        calls_->calls.clear();
        QX_MessageBox2* box =
            c.twoButtons ? messages()->showMessage("t", "x", "好", "不", calls_.get(), KITE_OBJECT_CALL(Calls::onOk),
                                                   KITE_OBJECT_CALL(Calls::onCancel))
                         : messages()->showMessage("t", "x", "好", calls_.get(), KITE_OBJECT_CALL(Calls::onOk));
        ASSERT_NE(box, nullptr);
        // The order matches Case::button. For {false, 1} the shorter showMessage overload fills a
        // one-button box, whose OK is getOk2Button(), and the press must record "ok".
        kite::ControlButton* buttons[] = {box->getOkButton(), box->getOk2Button(), box->getCancelButton()};
        ASSERT_NE(buttons[c.button], nullptr);
        kite::UiTestDriver::pressButton(buttons[c.button]);
        EXPECT_EQ(calls_->calls, c.calls);
        // Whichever button is pressed, the box must leave the scene, also so that the next turn
        // starts without a popup.
        EXPECT_EQ(scene()->childByTag(QX_Message::kPopupTag), nullptr);
    }
}

TEST_F(DeclaredBoxesTest, TheDeclaredTextEntryBoxHandsItsTextOn) {
    messages()->showEditBox("t", "名字", "好", calls_.get());
    QX_MessageBox5* box = nullptr;
    // No result of showEditBox is used here, so the box is looked up among the scene's children by
    // its type.
    for (kite::Node* child : scene()->children())
        if (auto* b = dynamic_cast<QX_MessageBox5*>(child)) box = b;
    ASSERT_NE(box, nullptr);
    ASSERT_NE(box->getEditBox(), nullptr);
    box->getEditBox()->setText("abc");
    kite::UiTestDriver::pressButton(box->getOkButton());
    EXPECT_EQ(calls_->calls, std::vector<std::string>{"text:abc"});
}

TEST_F(DeclaredBoxesTest, TheDeclaredToastGoesWhenItsTimelineEnds) {
    messages()->showMessage("提示");
    ASSERT_NE(scene()->childByTag(QX_Message::kToastTag), nullptr);
    // The checks at 1.9 and 2.1 seconds bracket the toast's end, so a toast that leaves early
    // fails as well as one that stays.
    advance(1.9f);
    EXPECT_NE(scene()->childByTag(QX_Message::kToastTag), nullptr);
    advance(0.2f);
    EXPECT_EQ(scene()->childByTag(QX_Message::kToastTag), nullptr);
}
