/*
 * Simulated typing drives an edit box while a recorder turns each delegate callback into a string.
 * One vector comparison then checks both the order of the calls and the text they carried, and the
 * rest covers the length limit and the plain settings.
 */
#include "kite/ui/EditBox.h"

#include <gtest/gtest.h>

#include "UiFixture.h"

using namespace kite;

class EditBoxTest : public UiTest {};

struct BoxRecorder : EditBoxDelegate {
    std::vector<std::string> calls;
    void editBoxEditingDidBegin(EditBox*) override { calls.push_back("began"); }
    void editBoxEditingDidEnd(EditBox* b) override { calls.push_back(std::string("ended:") + b->text()); }
    void editBoxTextChanged(EditBox*, const std::string& t) override { calls.push_back("changed:" + t); }
    void editBoxReturn(EditBox*) override { calls.push_back("return"); }
};

TEST_F(EditBoxTest, TypingFiresTheDelegateAndKeepsTheMaximumInCharacters) {
    EditBox* box = EditBox::create(Size(300, 40));
    BoxRecorder rec;
    box->setDelegate(&rec);
    box->setMaxLength(4);
    // The limit counts characters, not bytes: the two Chinese characters take six bytes in UTF-8,
    // yet "ab" still fits within 4.
    box->typeText("账号abcdef");
    EXPECT_STREQ(box->text(), "账号ab");
    EXPECT_EQ(rec.calls, (std::vector<std::string>{"began", "changed:账号ab", "ended:账号ab", "return"}));

    box->setMaxLength(0);  // no limit
    box->typeText(std::string(30, 'x'));
    EXPECT_EQ(std::string(box->text()).size(), 30u);
    // Lowering the limit also cuts text already in the box, here from 30 characters to 24.
    box->setMaxLength(24);
    EXPECT_EQ(std::string(box->text()).size(), 24u);

    rec.calls.clear();
    box->setTouchEnabled(false);
    box->typeText("y");
    EXPECT_TRUE(rec.calls.empty());

    box->setInputFlag(EditBoxInputFlag::Password);
    box->setInputMode(7);
    EXPECT_TRUE(box->isPassword());
    EXPECT_EQ(box->inputMode(), 7);
    box->setPlaceHolder("请输入");
    EXPECT_STREQ(box->placeHolder(), "请输入");
}
