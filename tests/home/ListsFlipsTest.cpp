// The level push over the home window, the command lists' outside touches and
// close timeline, and the two flip windows.
#include "HomeFixture.h"
#include "QX_FunctionPveMain.h"
#include "QX_LayerFlipFunctionWnd.h"
#include "QX_LayerFlipWindow.h"
#include "QX_LayerHome.h"
#include "QX_NodeComposeEntry.h"
#include "kite/input/Touch.h"
#include "kite/layout/TimelineManager.h"
#include "kite/ui/Menu.h"
#include "kite/ui/MenuItem.h"

namespace {

// Receives the flip window's two callbacks and counts them. It is a separate object, so the test
// can free it while the window still exists.
class Target : public kite::Object {
public:
    void left() { ++lefts; }
    void right() { ++rights; }
    int lefts = 0;
    int rights = 0;
};

// This window reports through virtual methods and not through a target, so the counts are kept in
// a subclass.
class PageWindow : public QX_LayerFlipFunctionWnd {
public:
    KITE_CREATE(PageWindow)
    void onFlipLeft() override { ++lefts; }
    void onFlipRight() override { ++rights; }
    int lefts = 0;
    int rights = 0;
};

class Pressed : public kite::Object {
public:
    void onPress(kite::Object*) { ++presses; }
    int presses = 0;
};

// One touch from `from` to `to`, in view coordinates (world y = 960 - view y).
template <class W>
void swipe(W* window, kite::Point from, kite::Point to) {
    // A touch carries both view and world positions. View y grows downwards and world y upwards,
    // so view y 100 becomes world y 860.
    kite::Touch touch(1, from, kite::Point(from.x, 960 - from.y));
    // A window that does not claim the touch gets no end event, as in real dispatch.
    if (!window->touchBegan(&touch)) return;
    touch.moveTo(to, kite::Point(to.x, 960 - to.y));
    window->touchEnded(&touch);
}

// Puts a node's corner at a world point, wherever its holders stand.
void placeInWorld(kite::Node* node, kite::Point world) { node->setPosition(node->parent()->toNodeSpace(world)); }

}  // namespace

class ListsFlipsTest : public HomeTest {};

// Two objects react to one push: the role record takes the new level, and the window's entrance is
// refreshed from it. The waits are separate because the entrance may follow later than the record.
TEST_F(ListsFlipsTest, ALevelPushReachesTheRecordFirstAndTheHomeWindowAFrameLater) {
    connect();
    RoleLevel::set(6);  // the record registers first
    QX_SceneMain* home = QX_SceneMain::create(scene());
    scene()->addChild(home, 0, 101);
    auto* window = dynamic_cast<QX_LayerHome*>(home->getMainHolder()->children().front());
    ASSERT_NE(window, nullptr);
    auto* compose = dynamic_cast<QX_NodeComposeEntry*>(window->node_compose->children().front());
    ASSERT_NE(compose, nullptr);
    EXPECT_FALSE(compose->isEnabled());
    // The body is the level in two bytes, high byte first: 0x0007 = 7, one above the level at
    // which the entrance was just seen disabled.
    ASSERT_TRUE(server.push(LoopbackGameServer::frame(10107, {0x00, 0x07})));
    ASSERT_TRUE(runFramesUntil([&] { return QX_RoleData::getInstance()->getLevel() == 7; }));
    ASSERT_TRUE(runFramesUntil([&] { return compose->isEnabled(); }));  // the enable look at once
}

TEST_F(ListsFlipsTest, ATouchOutsideTheStripClosesBothListsAndStillReachesTheButtonBeneath) {
    QX_SceneMain* home = QX_SceneMain::create(scene());
    scene()->addChild(home, 0, 101);
    struct Case {
        const char* where;
        kite::Point world;
        bool closes;
    };
    // The strip: 200 x 100 at (100, 300) of the world.
    const Case cases[] = {{"right", {350, 350}, true},  {"left", {50, 350}, true},   {"above", {200, 450}, true},
                          {"below", {200, 250}, false}, {"inside", {200, 350}, false}};
    for (const Case& c : cases) {
        home->onPVEClicked(nullptr);
        QX_FunctionPveMain* list = home->getPveList();
        ASSERT_NE(list, nullptr);
        placeInWorld(list->scrollsize.get(), kite::Point(100, 300));
        list->scrollsize->setContentSize(kite::Size(200, 100));
        EXPECT_EQ(list->closesAt(c.world), c.closes) << c.where;
        kite::Touch touch(1, kite::Point(c.world.x, 960 - c.world.y), c.world);
        EXPECT_FALSE(list->touchBegan(&touch)) << c.where;  // never claimed
        // The touch is refused even when it closes the list, and this is what lets it travel on to
        // whatever lies beneath.
        EXPECT_EQ(home->getPveList() == nullptr, c.closes) << c.where;
        home->onCloseCommander();
        // A closing list stays attached until its timeline ends, so the raw pointer is still good
        // here. Finishing the timeline at once lets the list go before the next round opens
        // another.
        list->getTimelines()->finishNow();
    }

    // Through the touch dispatch: the button beneath the list still gets the tap.
    kite::RefPtr<Pressed> pressed = kite::RefPtr<Pressed>::adopt(new Pressed());
    kite::MenuItem* item = kite::MenuItem::create(pressed.get(), KITE_OBJECT_CALL(Pressed::onPress));
    item->setContentSize(kite::Size(60, 60));
    kite::Menu* menu = kite::Menu::createWithItems({item});
    menu->setPosition(350, 350);
    scene()->addChild(menu);
    home->onPVEClicked(nullptr);
    QX_FunctionPveMain* list = home->getPveList();
    placeInWorld(list->scrollsize.get(), kite::Point(100, 300));
    list->scrollsize->setContentSize(kite::Size(200, 100));
    // The tap lands on the middle of the item, right of the strip's edge at x 300. It must
    // therefore do two things, close the list and press the button.
    tap(item->toWorldSpace(kite::Point(30, 30)));
    EXPECT_EQ(pressed->presses, 1);
    EXPECT_EQ(home->getPveList(), nullptr);
}

TEST_F(ListsFlipsTest, TheCloseTimelineRemovesTheListAndItsBlocker) {
    QX_SceneMain* home = QX_SceneMain::create(scene());
    scene()->addChild(home, 0, 101);
    QX_Message::sharedQX_Message()->showMessage("请稍候", 15.0f);
    home->onPVEClicked(nullptr);
    // Weak, because the test has to tell a list that is still playing its close timeline from one
    // that has been freed.
    kite::WeakRef<QX_FunctionPveMain> list = home->getPveList();
    ASSERT_NE(list.get(), nullptr);
    EXPECT_EQ(scene()->childByTag(QX_Message::kPopupTag), nullptr);  // opening removes the boxes
    EXPECT_EQ(list.get()->getTimelines()->runningSequenceName(), "open");
    home->onPVEClicked(nullptr);
    // The home layer forgets the list as soon as closing starts, while the node lives on. Code
    // that asks getPveList() thus sees no list during the animation, and a blocker covers that
    // time.
    EXPECT_EQ(home->getPveList(), nullptr);
    ASSERT_NE(list.get(), nullptr);
    EXPECT_EQ(list.get()->parent(), home);  // until "close" completes
    EXPECT_NE(scene()->childByTag(QX_Message::kPopupTag), nullptr);  // the 10 s blocker
    EXPECT_EQ(list.get()->getTimelines()->runningSequenceName(), "close");
    advance(0.5f);
    // Removal at the end of the timeline may leave autoreleased references; the drain drops them
    // so the handle can read null.
    kite::AutoreleasePool::drain();
    EXPECT_EQ(list.get(), nullptr);
    EXPECT_EQ(scene()->childByTag(QX_Message::kPopupTag), nullptr);
}

TEST_F(ListsFlipsTest, TheFlipWindowReportsHorizontalSwipesBeyondItsDelta) {
    QX_LayerFlipWindow* flip = QX_LayerFlipWindow::create();
    scene()->addChild(flip);
    flip->setDelta(100);
    kite::RefPtr<Target> target = kite::RefPtr<Target>::adopt(new Target());
    flip->setCallBack(target.get(), KITE_CALL(Target::left), KITE_CALL(Target::right));
    struct Case {
        float fromX, toX, toY;
        int lefts, rights;
    };
    // The distance must exceed the delta: 100 to 201 is 101 and reports left, 100 to 200 is
    // exactly 100 and reports nothing. Moving towards smaller x reports right. The last three
    // moves are long enough but end at x 700, y -5 and y 1000, out of bounds, and so count for
    // nothing.
    const Case cases[] = {{100, 201, 500, 1, 0},  {100, 200, 500, 0, 0},  {300, 199, 500, 0, 1},
                          {300, 200, 500, 0, 0},  {500, 700, 500, 0, 0},  {300, 450, -5, 0, 0},
                          {300, 450, 1000, 0, 0}};
    for (const Case& c : cases) {
        target->lefts = target->rights = 0;
        swipe(flip, kite::Point(c.fromX, 500), kite::Point(c.toX, c.toY));
        EXPECT_EQ(target->lefts, c.lefts) << c.fromX << " -> " << c.toX << "," << c.toY;
        EXPECT_EQ(target->rights, c.rights) << c.fromX << " -> " << c.toX << "," << c.toY;
    }
    // The target is held weakly: once it is gone a swipe calls nothing.
    kite::WeakRef<Target> weak = target.get();
    // Drops the one strong reference, which frees the target while the window still has its
    // callbacks registered.
    target = nullptr;
    EXPECT_EQ(weak.get(), nullptr);
    swipe(flip, kite::Point(100, 500), kite::Point(300, 500));
    EXPECT_EQ(flip->getTarget(), nullptr);
}

// Compared with the window above, the axis is y and the end point is not limited. Dragging down,
// towards larger view y, turns right and dragging up turns left; a drag of exactly the delta, 100,
// does nothing.
TEST_F(ListsFlipsTest, TheFlipFunctionWindowTurnsPagesOnVerticalDrags) {
    PageWindow* page = PageWindow::create();
    scene()->addChild(page);
    page->setDelta(100);
    swipe(page, kite::Point(100, 100), kite::Point(100, 250));  // 150 down
    EXPECT_EQ(page->rights, 1);
    swipe(page, kite::Point(100, 300), kite::Point(100, 150));  // 150 up
    EXPECT_EQ(page->lefts, 1);
    swipe(page, kite::Point(100, 100), kite::Point(100, 200));  // 100: nothing
    // 1900 down, ending far outside the view, still turns a page and brings rights from 1 to 2;
    // the 800 sideways plays no part.
    swipe(page, kite::Point(100, 100), kite::Point(900, 2000));  // no bounds test
    EXPECT_EQ(page->rights, 2);
    EXPECT_EQ(page->lefts, 1);
}
