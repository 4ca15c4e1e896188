/*
 * Checks how a button answers touches: the order of its sound and action, when it refuses a touch,
 * which title it shows, and whether it lets a touch through to a button below. Each test puts
 * buttons into the fixture's scene, presses them through the driver or by hand, and compares the
 * fixture's event log, which is cleared between steps.
 */
#include "kite/ui/ControlButton.h"

#include <gtest/gtest.h>

#include "UiSceneFixture.h"
#include "kite/testing/TouchDriver.h"
#include "kite/testing/UiTestDriver.h"

using namespace kite;

class ControlButtonTest : public UiSceneTest {
protected:
    // Each call uses the same size and position, so a second button covers the first exactly.
    ControlButton* addButton() {
        ControlButton* b = ControlButton::create("OK", Size(120, 60));
        b->setPosition(300, 400);
        b->addTargetWithActionForControlEvents(clicks.get(), KITE_CONTROL_CALL(Clicks::onControl),
                                               kControlEventTouchUpInside | kControlEventTouchUpOutside);
        scene->addChild(b);
        return b;
    }
    static std::string ev(unsigned int e) { return "control:" + std::to_string(e); }
};

TEST_F(ControlButtonTest, TheSoundComesBeforeTheActionAndReleaseOutsideIsSilent) {
    ControlButton* b = addButton();
    UiTestDriver::pressButton(b);
    EXPECT_EQ(events(), (std::vector<std::string>{"sound:", ev(kControlEventTouchUpInside)}));

    events().clear();
    // The sound is set before the release outside, so the silence checked next cannot come from a
    // button without a sound file.
    b->setSoundFile("sound/ok.mp3");
    UiTestDriver::pressButtonReleaseOutside(b);
    EXPECT_EQ(events(), std::vector<std::string>{ev(kControlEventTouchUpOutside)});

    events().clear();
    UiTestDriver::pressButton(b);
    EXPECT_EQ(events(), (std::vector<std::string>{"sound:sound/ok.mp3", ev(kControlEventTouchUpInside)}));
}

TEST_F(ControlButtonTest, DisabledOrHiddenButtonsClaimNothing) {
    ControlButton* b = addButton();
    const Point c = UiTestDriver::worldCentre(b);
    // The first pass disables the button itself; the second enables it again and hides its parent
    // scene, so the refusal there comes from an ancestor.
    for (int i = 0; i < 2; ++i) {
        if (i == 0) b->setEnabled(false);
        if (i == 1) {
            b->setEnabled(true);
            scene->setVisible(false);
        }
        Touch t(1, c, c);
        EXPECT_FALSE(b->touchBegan(&t)) << i;
        UiTestDriver::pressButton(b);
        EXPECT_TRUE(events().empty()) << i;
    }
    scene->setVisible(true);
    Touch t(1, c, c);
    EXPECT_TRUE(b->touchBegan(&t));  // a window may forward touches by hand
    EXPECT_TRUE(b->isHighlighted());
    b->touchEnded(&t);
    EXPECT_EQ(events(), (std::vector<std::string>{"sound:", ev(kControlEventTouchUpInside)}));
}

TEST_F(ControlButtonTest, TitlesPerStateFallBackToNormal) {
    ControlButton* b = addButton();
    b->setTitleForState("禁用", ControlState::Disabled);
    // No title was set for Highlighted, so the normal one answers for it.
    EXPECT_EQ(b->titleForState(ControlState::Highlighted), "OK");
    EXPECT_EQ(b->currentTitle(), "OK");
    b->setEnabled(false);
    EXPECT_EQ(b->currentTitle(), "禁用");
    EXPECT_EQ(b->state(), ControlState::Disabled);
}

TEST_F(ControlButtonTest, TheNoSwallowSwitchAndHandlersThatReadTheSender) {
    ControlButton* below = addButton();
    below->setTag(1);
    ControlButton* above = addButton();
    above->setTag(2);
    int lastTag = 0;
    struct Reader : Object {
        int* tag = nullptr;
        void on(Object* sender, unsigned int) { *tag = static_cast<ControlButton*>(sender)->tag(); }
    };
    RefPtr<Reader> r = RefPtr<Reader>::adopt(new Reader());
    r->tag = &lastTag;
    // This second target writes to lastTag and logs nothing, so the counts below still come from
    // the sound and the Clicks target.
    above->addTargetWithActionForControlEvents(r.get(), KITE_CONTROL_CALL(Reader::on), kControlEventTouchUpInside);
    UiTestDriver::pressButton(above);
    EXPECT_EQ(lastTag, 2);
    // One press logs two entries, a sound and an action; with swallowing off both buttons answer,
    // which makes four.
    EXPECT_EQ(events().size(), 2u);  // only the upper one: it swallows

    events().clear();
    above->setSwallowsTouches(false);
    UiTestDriver::pressButton(above);
    EXPECT_EQ(events().size(), 4u);  // both
    // A direct trigger of an event, for tests.
    events().clear();
    // Sending the event directly skips the touch, and the log shows the action without a sound.
    below->sendActionsForControlEvents(kControlEventTouchUpInside);
    EXPECT_EQ(events(), std::vector<std::string>{ev(kControlEventTouchUpInside)});
}
