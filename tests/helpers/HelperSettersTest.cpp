// The setters of layout members: each sets a live node and skips a null one.
#include <climits>
#include <functional>
#include <gtest/gtest.h>
#include <string>

#include "EngineFixture.h"
#include "NSGameHelperNodes.h"
#include "kite/render/CharMapLabel.h"
#include "kite/render/Sprite.h"
#include "kite/render/SpriteFrame.h"
#include "kite/render/TtfLabel.h"
#include "kite/testing/EngineTestHooks.h"
#include "kite/ui/ControlButton.h"
#include "kite/ui/Menu.h"
#include "kite/ui/MenuItem.h"

namespace {

// Runs the layout setters against live engine nodes and reads the result back from the node. Text
// setters are driven by a table of small functions, each called once on a fresh label and once on
// null. The other tests set visibility, enabled state and sprite frames directly, then repeat the
// calls with null pointers or empty handles, where returning normally is the whole check.
class HelperSetters : public qxtest::EngineTest {};

TEST_F(HelperSetters, TextsOfEveryFormLandInTheLabel) {
    // The pattern is longer than the text the setter keeps. The result is cut to 255 characters,
    // so the number after the 300 x's never shows.
    const std::string longPattern = std::string(300, 'x') + "%lld";
    struct Case {
        const char* what;
        // Each case wraps its call in a function, so setters with different argument types fit one
        // table. The long pattern is captured by reference and must outlive the cases.
        std::function<void(kite::TextLabel*)> set;
        std::string text;
    } cases[] = {
        {"text", [](kite::TextLabel* l) { NSGameHelper::setText(l, "等级"); }, "等级"},
        {"null text", [](kite::TextLabel* l) { NSGameHelper::setText(l, static_cast<const char*>(nullptr)); }, ""},
        {"string", [](kite::TextLabel* l) { NSGameHelper::setText(l, std::string("生命")); }, "生命"},
        {"pattern", [](kite::TextLabel* l) { NSGameHelper::setFormattedText(l, "攻击:%d", 1234); }, "攻击:1234"},
        {"two values", [](kite::TextLabel* l) { NSGameHelper::setFormattedText(l, "%u -> %u", 3u, 4u); }, "3 -> 4"},
        {"null pattern", [](kite::TextLabel* l) {
             // A null pattern gives an empty text and the value 5 is left unused.
             const char* none = nullptr;
             NSGameHelper::setFormattedText(l, none, 5);
         }, ""},
        {"long pattern", [&](kite::TextLabel* l) { NSGameHelper::setFormattedText(l, longPattern.c_str(), 7LL); },
         std::string(255, 'x')},
        {"number", [](kite::TextLabel* l) { NSGameHelper::setNumber(l, 42); }, "42"},
        {"negative", [](kite::TextLabel* l) { NSGameHelper::setNumber(l, -7); }, "-7"},
        {"largest", [](kite::TextLabel* l) { NSGameHelper::setNumber(l, LLONG_MAX); }, "9223372036854775807"},
        {"unsigned", [](kite::TextLabel* l) { NSGameHelper::setNumber(l, 4294967295u); }, "4294967295"},
    };
    for (const Case& c : cases) {
        // The label starts with a text of its own. The cases that expect an empty string therefore
        // show that null really clears the label and is not merely skipped.
        kite::TtfLabel* ttf = kite::TtfLabel::create("before", "Helvetica", 20);
        c.set(ttf);
        EXPECT_EQ(std::string(ttf->string()), c.text) << c.what;
        c.set(nullptr);  // skipped
    }
    // A character-map label takes the same setters.
    kite::CharMapLabel* digits = kite::CharMapLabel::create("0", "digits.png", 10, 10, '0');
    // The label is dereferenced right below, so a failed creation ends the test here.
    ASSERT_NE(digits, nullptr);
    NSGameHelper::setNumber(digits, 305);
    EXPECT_STREQ(digits->string(), "305");
}

TEST_F(HelperSetters, ShownEnabledAndFrameSkipANullNode) {
    kite::Node* node = kite::Node::create();
    // Hiding comes first, so that the later check for visible proves a change and not the node's
    // starting state.
    NSGameHelper::setShown(node, false);
    EXPECT_FALSE(node->isVisible());
    NSGameHelper::setShown(node, true);
    EXPECT_TRUE(node->isVisible());
    NSGameHelper::setShown(nullptr, true);

    kite::ControlButton* button = kite::ControlButton::create("OK", kite::Size(120, 60));
    ASSERT_NE(button, nullptr);
    NSGameHelper::setEnabled(button, false);
    EXPECT_FALSE(button->isEnabled());
    // A bare nullptr would fit more than one pointer overload of setEnabled; the cast picks the
    // one for control buttons. The menu item and menu calls do the same.
    NSGameHelper::setEnabled(static_cast<kite::ControlButton*>(nullptr), true);
    kite::MenuItem* item = kite::MenuItem::create(nullptr, nullptr);
    ASSERT_NE(item, nullptr);
    NSGameHelper::setEnabled(item, false);
    EXPECT_FALSE(item->isEnabled());
    NSGameHelper::setEnabled(static_cast<kite::MenuItem*>(nullptr), true);

    // Two frames of different names are registered, so the check can tell the new frame b from a,
    // with which the sprite was made.
    kite::SpriteFrame* a = kite::EngineTestHooks::addFrame("setter_a.png", kite::Size(10, 10));
    kite::SpriteFrame* b = kite::EngineTestHooks::addFrame("setter_b.png", kite::Size(20, 20));
    kite::Sprite* sprite = kite::Sprite::createWithSpriteFrame(a);
    NSGameHelper::setFrame(sprite, b);
    EXPECT_EQ(sprite->displayFrame(), b);
    NSGameHelper::setFrame(sprite, nullptr);  // a missing frame keeps the one shown
    EXPECT_EQ(sprite->displayFrame(), b);
    NSGameHelper::setFrame(nullptr, a);
}

TEST_F(HelperSetters, AMenuAndAMemberKeptByHandleTakeTheSameSetters) {
    kite::Menu* menu = kite::Menu::create();
    ASSERT_NE(menu, nullptr);
    // A menu has its own overload, apart from the one for a single menu item.
    NSGameHelper::setEnabled(menu, false);
    EXPECT_FALSE(menu->isEnabled());
    NSGameHelper::setEnabled(static_cast<kite::Menu*>(nullptr), true);

    // The handles go to the setters as they are, without the caller taking out the raw pointer.
    // The checks then read through the same handle, so the setter must have reached the node it
    // holds.
    kite::RefPtr<kite::TtfLabel> label(kite::TtfLabel::create("before", "Helvetica", 20));
    kite::RefPtr<kite::MenuItem> item(kite::MenuItem::create(nullptr, nullptr));
    NSGameHelper::setText(label, "after");
    EXPECT_STREQ(label->string(), "after");
    // Both text forms, C string and std::string, have to work through a handle. The new value
    // differs from the last one, so a call that did nothing would be seen.
    NSGameHelper::setText(label, std::string("string"));
    EXPECT_STREQ(label->string(), "string");
    NSGameHelper::setShown(label, false);
    EXPECT_FALSE(label->isVisible());
    NSGameHelper::setEnabled(item, false);
    EXPECT_FALSE(item->isEnabled());
    // Empty handles are skipped.
    NSGameHelper::setText(kite::RefPtr<kite::TtfLabel>(), "x");
    // Temporary empty handles stand for a layout member that was never bound, in the text,
    // visibility and enabled setters alike.
    NSGameHelper::setShown(kite::RefPtr<kite::Node>(), true);
    NSGameHelper::setEnabled(kite::RefPtr<kite::MenuItem>(), true);
}

}  // namespace
