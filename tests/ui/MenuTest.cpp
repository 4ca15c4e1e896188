/*
 * Checks when a press on a menu item reaches its target, in what order the callback and the sound
 * come, and what stops a press. The fixture's helper puts an item at a known place, the test
 * drivers send the touches, and the handlers write names to a shared event log that the tests
 * compare with an expected list. Because the log and the scene outlive one loop pass, the loops
 * clear the log and take their menus out before the next case.
 */
#include "kite/ui/Menu.h"

#include <gtest/gtest.h>

#include "UiSceneFixture.h"
#include "kite/render/Sprite.h"
#include "kite/render/SpriteFrameCache.h"
#include "kite/testing/EngineTestHooks.h"
#include "kite/testing/TouchDriver.h"
#include "kite/testing/UiTestDriver.h"
#include "kite/ui/ImageMenuItem.h"
#include "kite/ui/ScrollView.h"
#include "kite/ui/TableView.h"

using namespace kite;

// The helper may be called more than once in a test. The items then lie at the same place in
// separate menus, which the swallowing test relies on to have one touch meet both.
class MenuTest : public UiSceneTest {
protected:
    // A menu at (0, 0) with one 100 x 50 item centred at (200, 300).
    MenuItem* addItem(Menu** menuOut = nullptr) {
        MenuItem* item = MenuItem::create(clicks.get(), KITE_OBJECT_CALL(Clicks::onItem));
        item->setContentSize(Size(100, 50));
        item->setPosition(200, 300);
        Menu* menu = Menu::createWithItems({item});
        // With the menu at the origin, the item's position is also its place in the scene: it
        // covers x 150 to 250 and y 275 to 325, so the points (10, 10) and (600, 600) used below
        // miss it.
        menu->setPosition(0, 0);
        scene->addChild(menu);
        if (menuOut) *menuOut = menu;
        return item;
    }
};

namespace {
// One 200 x 140 cell whose menu (letting touches through) has a 100 x 50 item near its top.
struct OneCellSource : TableViewDataSource {
    // Must be set before the table is reloaded, since the first cell made takes it as a child.
    Menu* menu = nullptr;
    Size cellSizeForTable(TableView*) override { return Size(200, 140); }
    unsigned int numberOfCellsInTableView(TableView*) override { return 1; }
    TableViewCell* tableCellAtIndex(TableView* table, unsigned int) override {
        TableViewCell* cell = table->dequeueCell();
        // A recycled cell already carries the menu, and a node that has a parent must not be added
        // again, so the menu goes in only when the cell is new.
        if (!cell) {
            cell = TableViewCell::create();
            cell->addChild(menu);
        }
        return cell;
    }
};
}  // namespace

// The menu and the views let touches through, so one touch reaches both the item and the view
// around it. Once the view takes the touch as a drag, the item has to give up its press.
TEST_F(MenuTest, ATouchThatDragsAScrollViewHoldingTheMenuPressesNothing) {
    // The item is at the top of a 200 x 100 view onto 140 points of content: a
    // drag of 60 points scrolls by 40 and ends on the item still.
    enum Holder { InScrollView, InTableCell, InPagedList };
    struct Touching {
        const char* why;
        float along;  // points moved along the view's direction
        bool back;    // one move there, and the release back at the start
        bool presses;
    } touches[] = {
        {"a tap", 0, false, true},
        {"a wobble within the drag threshold", 3, true, true},
        {"a drag of 60 points", 60, false, false},
    };
    for (Holder holder : {InScrollView, InTableCell, InPagedList}) {
        for (const Touching& t : touches) {
            SCOPED_TRACE(std::string(holder == InScrollView ? "scroll view: " : holder == InTableCell ? "table cell: " : "paged list: ") + t.why);
            MenuItem* item = MenuItem::create(clicks.get(), KITE_OBJECT_CALL(Clicks::onItem));
            item->setPlaySound(false);
            item->setContentSize(Size(100, 50));
            // Centre y 115 and height 50 put the item at 90 to 140. Shifted by the starting offset
            // of 100 - 140 = -40, it shows at 50 to 100 in the view. The drag brings the offset to
            // 0 and takes the finger from 75 to 135, which is still inside 90 to 140.
            item->setPosition(100, 115);
            Menu* menu = Menu::createWithItems({item});
            menu->setPosition(0, 0);
            menu->setSwallowsTouches(false);
            OneCellSource source;
            source.menu = menu;
            ScrollView* view = nullptr;  // the view the touch drags
            Point step(0, t.along);
            if (holder == InTableCell) {
                TableView* table = TableView::create(&source, Size(200, 100));
                table->setDirection(ScrollDirection::Vertical);
                table->setPosition(100, 300);
                table->setSwallowsTouches(false);
                scene->addChild(table);
                // The reload makes the cell that holds the menu and moves to the top of the
                // content. The plain list below has to set its offset by hand for the same start.
                table->reloadData();
                view = table;
            } else {
                ScrollView* list = ScrollView::create(Size(200, 100));
                list->setDirection(ScrollDirection::Vertical);
                list->setContentSize(Size(200, 140));
                list->setContentOffset(list->minContainerOffset());
                list->setSwallowsTouches(false);
                list->container()->addChild(menu);
                view = list;
                if (holder == InPagedList) {
                    ScrollView* pager = ScrollView::create(Size(200, 100));
                    pager->setDirection(ScrollDirection::Horizontal);
                    pager->setContentSize(Size(400, 100));
                    pager->setSwallowsTouches(false);
                    pager->container()->addChild(list);
                    pager->setPosition(100, 300);
                    scene->addChild(pager);
                    // A sideways drag moves the outer pager and not the vertical list inside it,
                    // so the pager's offset is the one to compare.
                    view = pager;
                    // The pager starts at offset 0 and can go down to 200 - 400 = -200, so its
                    // step is negative. The vertical views start at their lowest offset and need a
                    // positive one.
                    step = Point(-t.along, 0);
                } else {
                    list->setPosition(100, 300);
                    scene->addChild(list);
                }
            }
            // Read once the holder is in the scene and scrolled, because both change where the
            // item is in the world.
            const Point from = UiTestDriver::worldCentre(item);
            const Point before = view->contentOffset();
            // The wobble goes out 3 points and is released where it began. The other two touches
            // use drag, which over a distance of 0 amounts to a tap.
            if (t.back) {
                TouchDriver::begin(from);
                TouchDriver::move(from + step);
                TouchDriver::end(from);
            } else {
                TouchDriver::drag(from, from + step);  // in four moves: the item follows the finger
            }
            EXPECT_EQ(events(), t.presses ? std::vector<std::string>{"item"} : std::vector<std::string>{});
            EXPECT_FALSE(item->isSelected());
            // Shows that the press was lost to scrolling, not to a touch that missed the view.
            if (!t.presses) {
                EXPECT_NE(view->contentOffset(), before) << "the drag scrolled";
            }
            // The data source belongs to this pass, so its table leaves the scene before the pass
            // ends.
            scene->removeAllChildren();
            events().clear();
        }
    }
}

// The order of the log entries is the check: the handler writes "item" and the sound writes
// "sound:" with the file name, so swapping the two steps would swap the entries.
TEST_F(MenuTest, TheCallbackRunsFirstThenTheSound) {
    MenuItem* item = addItem();
    EXPECT_TRUE(item->isPlaySound());
    UiTestDriver::pressMenuItem(item);
    EXPECT_EQ(events(), (std::vector<std::string>{"item", "sound:"}));  // no file: the default click

    events().clear();
    item->setSoundFile("sound/click2.mp3");
    UiTestDriver::pressMenuItem(item);
    EXPECT_EQ(events(), (std::vector<std::string>{"item", "sound:sound/click2.mp3"}));

    events().clear();
    item->setPlaySound(false);
    // Runs the callback directly, without a touch.
    item->activate();
    EXPECT_EQ(events(), std::vector<std::string>{"item"});
}

TEST_F(MenuTest, NothingHappensUnlessTheTouchEndsOnAnEnabledVisibleItem) {
    struct Case {
        const char* why;
        // Lambdas without captures convert to plain function pointers, so each case carries its
        // own set-up and its own touch.
        void (*arrange)(Menu*, MenuItem*);
        void (*touch)(MenuItem*);
    } cases[] = {
        {"disabled item", [](Menu*, MenuItem* i) { i->setEnabled(false); },
         [](MenuItem* i) { UiTestDriver::pressMenuItem(i); }},
        {"invisible item", [](Menu*, MenuItem* i) { i->setVisible(false); },
         [](MenuItem* i) { UiTestDriver::pressMenuItem(i); }},
        {"invisible menu", [](Menu* m, MenuItem*) { m->setVisible(false); },
         [](MenuItem* i) { UiTestDriver::pressMenuItem(i); }},
        {"disabled menu", [](Menu* m, MenuItem*) { m->setEnabled(false); },
         [](MenuItem* i) { UiTestDriver::pressMenuItem(i); }},
        {"touch outside", [](Menu*, MenuItem*) {}, [](MenuItem*) { TouchDriver::tap(Point(10, 10)); }},
        {"released outside", [](Menu*, MenuItem*) {},
         [](MenuItem* i) {
             TouchDriver::begin(UiTestDriver::worldCentre(i));
             TouchDriver::move(Point(600, 600));
             TouchDriver::end(Point(600, 600));
         }},
        {"cancelled", [](Menu*, MenuItem*) {},
         [](MenuItem* i) {
             TouchDriver::begin(UiTestDriver::worldCentre(i));
             // The cancel comes at the item's centre, so the place where the touch ends cannot be
             // what stops the press.
             TouchDriver::cancel(UiTestDriver::worldCentre(i));
         }},
    };
    for (const Case& c : cases) {
        Menu* menu = nullptr;
        MenuItem* item = addItem(&menu);
        c.arrange(menu, item);
        c.touch(item);
        EXPECT_TRUE(events().empty()) << c.why;
        // Matters where the touch began on the item and then left it or was cancelled: the pressed
        // state has to be undone although no callback runs.
        EXPECT_FALSE(item->isSelected()) << c.why;
        // The next pass puts an item at the same place, and a menu left behind could take its
        // touch.
        menu->removeFromParent();
        events().clear();
    }
}

TEST_F(MenuTest, TheNoSwallowSwitchLetsTheTouchReachTheMenuBelow) {
    for (bool swallow : {true, false}) {
        MenuItem* lower = addItem();
        Menu* upperMenu = nullptr;
        MenuItem* upper = addItem(&upperMenu);  // registered later at -128: goes first
        // A different handler tells the two menus apart in the log: "other" is the upper item,
        // "item" the lower one.
        upper->setTarget(clicks.get(), KITE_OBJECT_CALL(Clicks::onOther));
        upper->setPlaySound(false);
        lower->setPlaySound(false);
        upperMenu->setSwallowsTouches(swallow);
        UiTestDriver::pressMenuItem(upper);
        if (swallow)
            EXPECT_EQ(events(), std::vector<std::string>{"other"});
        else
            EXPECT_EQ(events(), (std::vector<std::string>{"other", "item"}));
        scene->removeAllChildren();
        events().clear();
    }
}

TEST_F(MenuTest, ImageItemsShowTheirStateImageAndScaleUnlessSwitchedOff) {
    SpriteFrameCache* frames = SpriteFrameCache::getInstance();
    // The frames must be cached before the item is made, as it finds them by name.
    kite::EngineTestHooks::addFrame("n.png", Size(80, 40));
    kite::EngineTestHooks::addFrame("s.png", Size(80, 40));
    kite::EngineTestHooks::addFrame("d.png", Size(80, 40));
    ImageMenuItem* item = ImageMenuItem::createWithFrameNames("n.png", "s.png", "d.png", clicks.get(),
                                                              KITE_OBJECT_CALL(Clicks::onItem));
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->contentSize(), Size(80, 40));
    // Joins one letter for each visible image, so a single letter also proves that the other two
    // are hidden; "ns" would mean two shown at once.
    auto shown = [&] {
        std::string s;
        if (item->normalImage()->isVisible()) s += "n";
        if (item->selectedImage()->isVisible()) s += "s";
        if (item->disabledImage()->isVisible()) s += "d";
        return s;
    };
    EXPECT_EQ(shown(), "n");
    item->selected();
    EXPECT_EQ(shown(), "s");
    EXPECT_FLOAT_EQ(item->scaleX(), 1.1f);
    item->unselected();
    EXPECT_FLOAT_EQ(item->scaleX(), 1.0f);
    // Stops the growth to 1.1 but not the change of image.
    item->setPressScaling(false);
    item->selected();
    EXPECT_EQ(shown(), "s");
    EXPECT_FLOAT_EQ(item->scaleX(), 1.0f);
    item->unselected();
    item->setEnabled(false);
    EXPECT_EQ(shown(), "d");
    // The normal image can take another image's frame.
    item->setNormalSpriteFrame(frames->spriteFrameByName("d.png"));
    EXPECT_EQ(static_cast<Sprite*>(item->normalImage())->displayFrame(), frames->spriteFrameByName("d.png"));
    // No frame has the name none.png, so creation yields null rather than an item lacking its
    // normal image.
    EXPECT_EQ(ImageMenuItem::createWithFrameNames("none.png", "", "", nullptr, nullptr), nullptr);
}

TEST_F(MenuTest, ACallbackMayRemoveTheMenuItPressed) {
    struct Remover : Object {
        Menu* menu = nullptr;
        void onItem(Object*) {
            // Removal drops the scene's hold on the menu, and the drain carries out releases still
            // pending. After that, the menu and the item live on only through references held by
            // the press in progress.
            menu->removeFromParent();
            AutoreleasePool::drain();
            EventLog::events().push_back("removed");
        }
    };
    RefPtr<Remover> r = RefPtr<Remover>::adopt(new Remover());
    Menu* menu = nullptr;
    MenuItem* item = addItem(&menu);
    r->menu = menu;
    item->setTarget(r.get(), KITE_OBJECT_CALL(Remover::onItem));
    UiTestDriver::pressMenuItem(item);
    // The sound follows the callback and depends on the item's settings, so its entry shows that
    // the item was still usable after its menu had gone.
    EXPECT_EQ(events(), (std::vector<std::string>{"removed", "sound:"}));
}
