/*
 * Presses menu items and buttons and checks which click sound plays, how often, and whether it
 * comes before or after the callback. The fixture calls audio() before a widget is made, since
 * that installs the click sounds. Each callback notes how many playEffect calls the SoundPlayer
 * has logged by then, which turns the order of sound and callback into text that can be compared.
 * The sounds themselves are read from the player's live effects.
 */
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "AudioFixture.h"
#include "ButtonFxSd.h"
#include "ButtonSd.h"
#include "MenuSd.h"
#include "kite/layout/LayoutModel.h"
#include "kite/layout/LayoutReader.h"
#include "kite/testing/UiTestDriver.h"
#include "kite/ui/ControlButton.h"
#include "kite/ui/Menu.h"
#include "kite/ui/MenuItem.h"

using kite::UiTestDriver;

namespace {

// Records, at each callback, how many effects had been played by then.
class ClickTarget : public kite::Object {
public:
    void onItem(kite::Object*) { seen.push_back("item after " + std::to_string(played())); }
    // The event bits are written in decimal, so the tests compare them with to_string of the event
    // constants.
    void onButton(kite::Object*, unsigned int events) {
        seen.push_back(std::to_string(events) + " after " + std::to_string(played()));
    }
    // Counts the plays logged so far, not the effects still sounding, so an effect that has ended
    // still counts. The prefix "playEffect " is 11 characters long with its space.
    static size_t played() {
        size_t n = 0;
        for (const std::string& line : kite::SoundPlayer::getInstance()->callLog())
            n += line.compare(0, 11, "playEffect ") == 0;
        return n;
    }
    std::vector<std::string> seen;
};

}  // namespace

class ClickSoundTest : public AudioTest {
protected:
    void SetUp() override {
        AudioTest::SetUp();
        audio();  // installs the click sounds
        // adopt takes over the reference that new gives, so no release is needed.
        target = kite::RefPtr<ClickTarget>::adopt(new ClickTarget());
    }
    void TearDown() override {
        target.reset();
        AudioTest::TearDown();
    }
    // The menu is put at 0, 0 so that the item's position is also its place in the scene.
    kite::MenuItem* addItem(const kite::Point& at) {
        kite::MenuItem* item = kite::MenuItem::create(target.get(), KITE_OBJECT_CALL(ClickTarget::onItem));
        item->setContentSize(kite::Size(100, 50));
        item->setPosition(at);
        kite::Menu* menu = kite::Menu::createWithItems({item});
        menu->setPosition(0, 0);
        scene()->addChild(menu);
        return item;
    }
    kite::ControlButton* addButton() {
        kite::ControlButton* button = kite::ControlButton::create("ok", kite::Size(120, 60));
        button->setPosition(320, 200);
        // One action serves both events through the combined mask, so a press leaves an entry
        // whether it is released inside or outside.
        button->addTargetWithActionForControlEvents(target.get(), KITE_CONTROL_CALL(ClickTarget::onButton),
                                                    kite::kControlEventTouchUpInside |
                                                        kite::kControlEventTouchUpOutside);
        scene()->addChild(button);
        return button;
    }
    // Reads the effects still live, in the player's order, unlike ClickTarget::played(), which
    // counts log lines.
    std::vector<std::string> effectPaths() const {
        std::vector<std::string> paths;
        for (const kite::SoundPlayer::Effect& e : player()->liveEffects()) paths.push_back(e.path);
        return paths;
    }
    kite::RefPtr<ClickTarget> target;
};

TEST_F(ClickSoundTest, AMenuItemRunsItsCallbackFirstThenPlaysTheDefaultClick) {
    kite::MenuItem* item = addItem(kite::Point(200, 300));
    UiTestDriver::pressMenuItem(item);
    // The callback saw 0 plays, yet one effect is live after the press, so the click came after
    // the callback.
    EXPECT_EQ(target->seen, std::vector<std::string>{"item after 0"});
    EXPECT_EQ(effectPaths(), std::vector<std::string>{qxtest::SoundTables::kClick});
    EXPECT_NE(dynamic_cast<MenuSd*>(item->soundDelegate()), nullptr);
    EXPECT_FALSE(player()->liveEffects()[0].loop);
}

TEST_F(ClickSoundTest, AButtonPlaysItsClickBeforeItsActionsAndNothingWhenReleasedOutside) {
    kite::ControlButton* button = addButton();
    button->setSoundFile("sound/ok.mp3");
    EXPECT_NE(dynamic_cast<ButtonSd*>(button->soundDelegate()), nullptr);
    UiTestDriver::pressButton(button);
    UiTestDriver::pressButtonReleaseOutside(button);
    const std::string upInside = std::to_string(kite::kControlEventTouchUpInside);
    const std::string upOutside = std::to_string(kite::kControlEventTouchUpOutside);
    // The first "after 1" shows the click sounding before the action. The second press still runs
    // its action, and the count staying at 1 shows that releasing outside added no sound.
    EXPECT_EQ(target->seen, (std::vector<std::string>{upInside + " after 1", upOutside + " after 1"}));
    EXPECT_EQ(effectPaths(), std::vector<std::string>{"sound/ok.mp3"});
}

TEST_F(ClickSoundTest, DisabledOrMutedItemsAndAMissingDefaultPlayNothing) {
    kite::MenuItem* disabled = addItem(kite::Point(200, 300));
    // A disabled item runs neither its callback nor its click, while the muted one below loses
    // just the sound.
    disabled->setEnabled(false);
    UiTestDriver::pressMenuItem(disabled);
    kite::MenuItem* muted = addItem(kite::Point(200, 600));
    muted->setPlaySound(false);
    UiTestDriver::pressMenuItem(muted);
    EXPECT_EQ(target->seen, std::vector<std::string>{"item after 0"});  // only the muted item's callback

    // Without entry 4 and without a file of its own the click is silent.
    dirs_.reset();
    // The order matters: the engine is reset, a new root is written without entry 4, and only then
    // is audio() called to install the click sounds again. The items made above are not used after
    // this.
    qxtest::EngineTest::resetEngine();
    dirs_ = std::make_unique<qxtest::TempDirs>();
    qxtest::SoundTables::write(*dirs_, false);
    audio();
    // Has no target and no menu, so the RefPtr is what keeps it alive, and the click is asked for
    // directly.
    kite::RefPtr<kite::MenuItem> bare(kite::MenuItem::create());
    bare->executePlaySound(bare.get());
    EXPECT_TRUE(player()->callLog().empty());
}

TEST_F(ClickSoundTest, ALayoutGivesEachItemAndButtonItsOwnClick) {
    kite::LayoutDocument doc;
    doc.root = kite::LayoutNodeDesc::make(kite::LayoutNodeKind::Layer);
    kite::LayoutNodeDesc menu = kite::LayoutNodeDesc::make(kite::LayoutNodeKind::Menu);
    kite::LayoutNodeDesc own = kite::LayoutNodeDesc::make(kite::LayoutNodeKind::MenuItem);
    own.customProperties.push_back({"soundFile", "sound/own.mp3"});
    menu.add(own);
    menu.add(kite::LayoutNodeDesc::make(kite::LayoutNodeKind::MenuItem));
    doc.root.add(menu);
    kite::LayoutNodeDesc button = kite::LayoutNodeDesc::make(kite::LayoutNodeKind::ControlButton);
    button.customProperties.push_back({"soundFile", "sound/button.mp3"});
    doc.root.add(button);

    kite::Node* root = kite::LayoutReader::create()->readNodeGraphFromDocument(doc, nullptr);
    ASSERT_NE(root, nullptr);
    // The children are indexed below in the order the document added them: the menu, then the
    // button. These checks stop the test before a bad index or a null pointer is used.
    ASSERT_EQ(root->children().size(), 2u);
    kite::Node* items = root->children()[0];
    ASSERT_EQ(items->children().size(), 2u);
    auto* withFile = dynamic_cast<kite::MenuItem*>(items->children()[0]);
    auto* plain = dynamic_cast<kite::MenuItem*>(items->children()[1]);
    auto* pressable = dynamic_cast<kite::ControlButton*>(root->children()[1]);
    ASSERT_TRUE(withFile && plain && pressable);
    withFile->activate();
    plain->activate();
    // Asks for the click alone, without a press, so no button action is involved.
    pressable->executePlaySound(pressable);
    // The item without a soundFile property falls back to the table's click, even between two
    // widgets that have files of their own.
    EXPECT_EQ(effectPaths(), (std::vector<std::string>{"sound/own.mp3", qxtest::SoundTables::kClick,
                                                        "sound/button.mp3"}));
}

TEST_F(ClickSoundTest, EveryDelegateKindPlaysItsTargetOnceAsAnEffect) {
    kite::RefPtr<SoundDelegate> kinds[] = {kite::RefPtr<SoundDelegate>(MenuSd::create()),
                                           kite::RefPtr<SoundDelegate>(ButtonSd::create()),
                                           kite::RefPtr<SoundDelegate>(ButtonFxSd::create())};
    for (auto& d : kinds) {
        EXPECT_EQ(d->targetSound(), "");
        d->setTargetSound("sound/fx.mp3");
        // No sender is passed: the file comes from the target sound set just before.
        d->execute(nullptr);
    }
    EXPECT_EQ(effectPaths(), std::vector<std::string>(3, "sound/fx.mp3"));
    // With effects off a click is silent too.
    audio()->setEffectsoundOpen(false);
    kinds[0]->execute(nullptr);
    // The count stays at the three effects from the loop, so the fourth execute added none.
    EXPECT_EQ(player()->liveEffects().size(), 3u);
}
