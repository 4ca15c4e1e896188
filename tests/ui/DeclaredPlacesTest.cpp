// Places in declared layouts: the windows held in the holders of a board (a
// layout that only holds, as the home window and the command bar do) and a
// board drawn over it each take their own taps; a list area stands above the
// row of its window's items.
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "UiSceneFixture.h"
#include "kite/layout/LayoutDeclaration.h"
#include "kite/layout/LayoutInterfaces.h"
#include "kite/layout/LayoutReader.h"
#include "kite/scene/Layer.h"
#include "kite/testing/UiTestDriver.h"
#include "kite/ui/MenuItem.h"

using namespace kite;

namespace {

// The log is shared by all entries, so the order and number of presses across windows can be seen
// in one place.
std::vector<std::string>& presses() {
    static std::vector<std::string> p;
    return p;
}

// A window that reads its declared layout with itself as owner.
template <class W>
class Declared : public Layer, public LayoutMemberAssigner, public LayoutHandlerResolver, public DeclaredLayout<W> {
public:
    // The new window is passed as owner, so the reader can call back into it to bind members and
    // find handlers while it builds the tree. If no tree comes back, the window is returned
    // without children, which is why the tests check the members before they use them.
    static W* make(const char* layout) {
        W* w = createAutoreleased<W>();
        RefPtr<LayoutReader> reader = LayoutReader::create();
        if (Node* root = reader->readNodeGraphFromFile(layout, w)) w->addChild(root);
        return w;
    }
    // Claims a name only when this window is the target and its declaration knows the member;
    // otherwise the answer is false.
    bool onAssignMember(Object* target, const char* name, Node* node) override {
        return target == this && W::declaration().bindMember(this, name, node);
    }
    // A null handler tells the caller that this window does not resolve the name, as for a target
    // other than itself.
    ObjectHandler onResolveMenuHandler(Object* target, const char* name) override {
        return target == this ? W::declaration().menuHandler(name) : nullptr;
    }
    ControlHandler onResolveControlHandler(Object* target, const char* name) override {
        return target == this ? W::declaration().controlHandler(name) : nullptr;
    }
};

class Board : public Declared<Board> {
public:
    // Built once at the first call and shared by all boards: it holds pointers to members, not to
    // objects, so one declaration serves each instance.
    static const LayoutDeclaration& declaration() {
        static const LayoutDeclaration d = LayoutDeclaration::Builder<Board>()
                                               .member("node_a", &Board::a)
                                               .member("node_b", &Board::b)
                                               .member("node_c", &Board::c)
                                               .build();
        return d;
    }
    Node* a = nullptr;
    Node* b = nullptr;
    Node* c = nullptr;
};

class Bar : public Declared<Bar> {
public:
    static const LayoutDeclaration& declaration() {
        static const LayoutDeclaration d =
            LayoutDeclaration::Builder<Bar>().member("node_d", &Bar::d).member("node_e", &Bar::e).build();
        return d;
    }
    Node* d = nullptr;
    Node* e = nullptr;
};

class Entry : public Declared<Entry> {
public:
    static const LayoutDeclaration& declaration() {
        // on() ties the item to a handler name and menuHandler() ties that name to the method; the
        // two strings must match for a press to arrive.
        static const LayoutDeclaration d = LayoutDeclaration::Builder<Entry>()
                                               .member("m_item", &Entry::item)
                                               .on("onPress")
                                               .menuHandler("onPress", &Entry::onPress)
                                               .build();
        return d;
    }
    void onPress(Object*) { presses().push_back(name); }
    MenuItem* item = nullptr;
    // Set by the test after make(), and read only when the item is pressed.
    std::string name;
};

class Panel : public Declared<Panel> {
public:
    static const LayoutDeclaration& declaration() {
        // The size call follows the list member and gives the list its 600 by 700 area.
        static const LayoutDeclaration d = LayoutDeclaration::Builder<Panel>()
                                               .member("m_pNodeList", &Panel::list)
                                               .size(600, 700)
                                               .member("m_close", &Panel::close)
                                               .on("onClose")
                                               .menuHandler("onClose", &Panel::onClose)
                                               .build();
        return d;
    }
    void onClose(Object*) {}
    Node* list = nullptr;
    MenuItem* close = nullptr;
};

class DeclaredPlacesTest : public UiSceneTest {
protected:
    // Declared mode has to be on before a window is made, since make() reads the layout at once.
    // The press log is static and outlives a test, so it is emptied here.
    void SetUp() override {
        UiSceneTest::SetUp();
        LayoutReader::setDeclaredLayoutMode(true);
        presses().clear();
    }
};

TEST_F(DeclaredPlacesTest, TheWindowsInTheHoldersOfTwoBoardsEachTakeTheirOwnTaps) {
    Board* board = Board::make("res/test_places_board");
    Bar* bar = Bar::make("res/test_places_bar");
    ASSERT_TRUE(board->a && board->b && board->c && bar->d && bar->e);
    scene->addChild(board);
    scene->addChild(bar, 1);  // drawn over the board, as the command bar over the home window
    // The letters tell apart five entries that are all read from the same layout.
    const std::pair<Node*, const char*> holders[] = {
        {board->a, "a"}, {board->b, "b"}, {board->c, "c"}, {bar->d, "d"}, {bar->e, "e"}};
    std::vector<Entry*> entries;
    for (const auto& h : holders) {
        Entry* entry = Entry::make("res/test_places_entry");
        ASSERT_NE(entry->item, nullptr);
        entry->name = h.second;
        h.first->addChild(entry);
        entries.push_back(entry);
    }
    for (Entry* entry : entries) {
        SCOPED_TRACE(entry->name);
        // Clearing before each tap makes the comparison exact: a tap that the bar takes from a
        // board entry leaves the wrong name or none, and one that reaches two entries leaves two
        // names.
        presses().clear();
        UiTestDriver::pressMenuItem(entry->item);
        EXPECT_EQ(presses(), std::vector<std::string>{entry->name});
    }
}

TEST_F(DeclaredPlacesTest, AListAreaStandsAboveTheRowOfItsWindowsItemsInsideTheDesignArea) {
    Panel* panel = Panel::make("res/test_places_panel");
    ASSERT_TRUE(panel->list && panel->close);
    scene->addChild(panel);
    // The area is built from the list's origin in world space and its content size, so it can be
    // compared with the button's world centre.
    const Point a = panel->list->toWorldSpace(Point(0, 0));
    const Rect area(a.x, a.y, panel->list->contentSize().width, panel->list->contentSize().height);
    EXPECT_FALSE(area.containsPoint(UiTestDriver::worldCentre(panel->close)));
    // The far corner is what is tested against the 640 by 960 design area. With a size of 600 by
    // 700, an origin of (20, 200) would put it at (620, 900), which is inside, while an origin of
    // (20, 300) would put it at y 1000, which is outside.
    EXPECT_TRUE(Rect(0, 0, 640, 960).containsPoint(Point(area.maxX(), area.maxY())));
}

}  // namespace
