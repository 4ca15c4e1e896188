// The menu items' press-zoom switch: every item carries it, a sprite item zooms
// while pressed only when it is on, and a press that began zoomed ends at the
// item's own scale even when the switch goes off meanwhile.
#include "kite/ui/Menu.h"

#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "kite/scene/Scene.h"
#include "kite/testing/UiTestDriver.h"
#include "kite/ui/SpriteMenuItem.h"

namespace {

class MenuPressZoomTest : public qxtest::FramePumpTest {
protected:
    // A sprite item of 80 x 40 in a menu at the scene's centre.
    kite::SpriteMenuItem* addItem() {
        kite::Node* image = kite::Node::create();
        image->setContentSize(kite::Size(80, 40));
        kite::SpriteMenuItem* item = kite::SpriteMenuItem::create(image, nullptr, nullptr, nullptr, nullptr);
        kite::Menu* menu = kite::Menu::createWithItems({item});
        menu->setPosition(kite::Point(320, 480));
        scene()->addChild(menu);
        return item;
    }
};

TEST_F(MenuPressZoomTest, APlainItemCarriesTheSwitch) {
    kite::MenuItem* item = kite::MenuItem::create();
    EXPECT_TRUE(item->isPressScaling());
    item->setPressScaling(false);
    EXPECT_FALSE(item->isPressScaling());
}

TEST_F(MenuPressZoomTest, ASpriteItemSwitchedOffThroughItsBaseKeepsItsScale) {
    kite::SpriteMenuItem* item = addItem();
    const kite::Point centre = kite::UiTestDriver::worldCentre(item);
    touchBegin(centre);
    EXPECT_FLOAT_EQ(item->scaleX(), kite::SpriteMenuItem::kPressScale);
    touchEnd(centre);
    EXPECT_FLOAT_EQ(item->scaleX(), 1.0f);

    static_cast<kite::MenuItem*>(item)->setPressScaling(false);
    touchBegin(centre);
    EXPECT_TRUE(item->isSelected());
    EXPECT_FLOAT_EQ(item->scaleX(), 1.0f);
    EXPECT_FLOAT_EQ(item->scaleY(), 1.0f);
    touchEnd(centre);
    EXPECT_FLOAT_EQ(item->scaleX(), 1.0f);
}

TEST_F(MenuPressZoomTest, SwitchedOffDuringAPressTheItemStillGoesBack) {
    kite::SpriteMenuItem* item = addItem();
    item->setScale(2.0f);
    const kite::Point centre = kite::UiTestDriver::worldCentre(item);
    touchBegin(centre);
    EXPECT_FLOAT_EQ(item->scaleX(), 2.0f * kite::SpriteMenuItem::kPressScale);
    item->setPressScaling(false);
    touchEnd(centre);
    EXPECT_FLOAT_EQ(item->scaleX(), 2.0f);
    EXPECT_FLOAT_EQ(item->scaleY(), 2.0f);
}

}  // namespace
