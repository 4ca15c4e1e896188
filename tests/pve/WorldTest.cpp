// The big world map: which stations a level shows and in what order, the
// place kept between openings, the tutorial's pointer, and the interface that
// opens the map in the home scene's main layer, and the rows that keep a
// station's banner made once per map.
#include "GameTestHooks.h"
#include "NodeTreeDump.h"
#include "PveFixture.h"
#include "QX_FunctionBigWorldInterface.h"
#include "QX_FunctionConfigure.h"
#include "QX_LayerWorld.h"
#include "QX_NodeBannerEntry.h"
#include "QX_RoleData.h"
#include "kite/ui/TableView.h"
#include "kite/ui/TableViewCell.h"

namespace {

// The level each station needs. The order here is not the order on the map, where 403 stands
// before 402, for example. 407 has no entry either, and the map does not list it.
const char* kStationLevels =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<functions>\n  <page id=\"1\">\n"
    "    <function type=\"401\" level=\"25\"/>\n    <function type=\"402\" level=\"15\"/>\n"
    "    <function type=\"403\" level=\"10\"/>\n    <function type=\"404\" level=\"28\"/>\n"
    "    <function type=\"405\" level=\"30\"/>\n    <function type=\"406\" level=\"24\"/>\n"
    "    <function type=\"408\" level=\"26\"/>\n  </page>\n</functions>\n";

class WorldTest : public PveTest {
protected:
    void SetUp() override {
        PveTest::SetUp();
        // Written before the managers below are asked for, so that a table loaded on their account
        // is this one.
        dirs_->writeResource("config/functions.xml", kStationLevels);
        // Values that last for the whole run are put back, so a test does not start from a list
        // place or level that an earlier one left.
        qxtest::GameTestHooks::resetRunWideValues();
        QX_FunctionMgr::getInstance();
        QX_RoleData::getInstance();
    }
    void TearDown() override {
        // Done here as well as in the tests, because a failed ASSERT leaves a test before its own
        // reset.
        qxtest::GameTestHooks::setTutorialFunction(0);
        PveTest::TearDown();
    }
    // Sends the level as the server would and then checks that the role data took it, so one
    // ASSERT_TRUE covers both. A value that did not arrive unchanged gives false.
    bool level(unsigned short value) {
        return reply(10107, [&](QX_MsgBuffer& b) { b.writeU16(value); }) &&
               QX_RoleData::getInstance()->getLevel() == value;
    }
    // The pointer is borrowed: the scene holds the map, and the tests do not use it again after
    // removeFromParent. It is null when the map could not be made.
    QX_LayerWorld* open() {
        QX_LayerWorld* world = QX_LayerWorld::create();
        if (world != nullptr) scene()->addChild(world);
        return world;
    }
};

TEST_F(WorldTest, StationsByLevelTopFirst) {
    struct Case {
        unsigned short level;
        std::vector<int> types;
    };
    // At level 20 the needs of 10 and 15 are met and 409 has none, while the stations from 24 up
    // drop out. Those that remain keep the order they have in the level 40 list.
    const Case cases[] = {
        {1, {409}},  // 409 has no entry: need level 0
        {20, {403, 402, 409}},
        {40, {401, 403, 402, 404, 405, 408, 406, 409}},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(level(c.level));
        kite::RefPtr<QX_LayerWorld> world(QX_LayerWorld::create());
        ASSERT_TRUE(world);
        EXPECT_EQ(world->getStationTypes(), c.types) << c.level;
        // 402 needs level 15. At 20 only 403 stands before it, index 1; from 25 on 401 is listed
        // first and pushes it to 2; below 15 it is not listed, which gives -1.
        EXPECT_EQ(world->functionIndex(402), c.level >= 15 ? (c.level >= 25 ? 2 : 1) : -1);
        EXPECT_EQ(world->getTable()->cellCount(), c.types.size());
    }
    // Row i from the bottom shows the type at list position count - 1 - i, tagged with it.
    kite::RefPtr<QX_LayerWorld> world(QX_LayerWorld::create());
    kite::TableView* table = world->getTable();
    // Row 0 is the last station of the list, so the table is moved to its bottom end before that
    // cell is asked for.
    table->setContentOffset(kite::Point(0, 0));  // the bottom rows
    kite::TableViewCell* bottom = table->cellAtIndex(0);
    ASSERT_NE(bottom, nullptr);
    EXPECT_EQ(bottom->tag(), 409);
    // The trove's banner stands in its row.
    for (kite::TableViewCell* cell : table->cells()) {
        if (cell->tag() == 408) {
            EXPECT_FALSE(cell->children().empty());
        }
    }
}

TEST_F(WorldTest, BelowEveryStationTheListIsEmptyButForTheUnlistedOne) {
    // With every station listed above the role's level the list is empty.
    dirs_->writeResource("config/functions.xml",
                         "<functions><page id=\"1\"><function type=\"401\" level=\"25\"/><function type=\"402\" "
                         "level=\"15\"/><function type=\"403\" level=\"10\"/><function type=\"404\" level=\"28\"/>"
                         "<function type=\"405\" level=\"30\"/><function type=\"406\" level=\"24\"/><function "
                         "type=\"408\" level=\"26\"/><function type=\"409\" level=\"35\"/></page></functions>");
    // The configuration keeps the table it has read. Dropping the instance makes the next use read
    // the file just written.
    QX_FunctionConfigure::destroyInstance();
    // Level 5 is under the lowest need in the file, the 10 of 403. 409 has an entry this time,
    // with 35, and so drops out too.
    ASSERT_TRUE(level(5));
    kite::RefPtr<QX_LayerWorld> world(QX_LayerWorld::create());
    ASSERT_TRUE(world);
    EXPECT_TRUE(world->getStationTypes().empty());
    EXPECT_EQ(world->getTable()->cellCount(), 0u);
}

TEST_F(WorldTest, PlaceKeptAtTheSameLevelOnly) {
    ASSERT_TRUE(level(40));
    QX_LayerWorld* first = open();
    ASSERT_NE(first, nullptr);
    const float top = first->getTable()->contentOffset().y;  // the first opening never restores
    EXPECT_FLOAT_EQ(top, first->getTable()->minContainerOffset().y);
    // Leaves the list 100 away from where it opens, so that a restored place can be told from the
    // default one.
    first->getTable()->setContentOffset(kite::Point(0, top + 100));
    first->removeFromParent();

    QX_LayerWorld* again = open();
    EXPECT_FLOAT_EQ(again->getTable()->contentOffset().y, top + 100);
    again->removeFromParent();

    // A tutorial step naming a function keeps the list where the step puts it.
    qxtest::GameTestHooks::setTutorialFunction(401);
    QX_LayerWorld* guided = open();
    EXPECT_FLOAT_EQ(guided->getTable()->contentOffset().y, top);
    guided->removeFromParent();
    // Cleared before the next opening, so that what follows is owed to the level change alone.
    qxtest::GameTestHooks::setTutorialFunction(0);

    // 41 opens no station that 40 did not, the highest need being 30. The changed level by itself
    // is enough to drop the kept place.
    ASSERT_TRUE(level(41));
    QX_LayerWorld* levelled = open();
    EXPECT_FLOAT_EQ(levelled->getTable()->contentOffset().y, levelled->getTable()->minContainerOffset().y);
}

TEST_F(WorldTest, TutorialStepScrollsToItsBannerAndMovesThePointer) {
    ASSERT_TRUE(level(40));
    qxtest::GameTestHooks::setTutorialFunction(406);
    kite::RefPtr<QX_LayerWorld> world(QX_LayerWorld::create());
    ASSERT_TRUE(world);
    kite::TableView* table = world->getTable();
    const float h = QX_NodeBannerEntry::getUnitSize().height;
    ASSERT_GT(h, 0);
    const float v = table->viewSize().height;
    const float c = table->containerSize().height;
    const int k = world->functionIndex(406);
    // In the level 40 list six stations stand before 406. The offset below is worked out from this
    // index.
    ASSERT_EQ(k, 6);
    // v - c shows the first row at the top, and each h added moves the list one row on, so k * h
    // brings row k to the top. With h = 100, v = 500, c = 800 and k = 6 that is -300 + 600 = 300,
    // beyond the end, so the offset becomes 0. If v were 750, the 7 rows down to 406 would fit the
    // view from the start, and the offset stays at v - c.
    float y = v - c + k * h;
    if (y > 0) y = v - (k + 1) * h < 0 ? 0 : v - c;
    EXPECT_FLOAT_EQ(table->contentOffset().y, y);
    // Cells carry their station's type as tag, which is how the banner is found inside the
    // container.
    kite::Node* cell = table->container()->childByTag(406);
    ASSERT_NE(cell, nullptr);
    kite::Node* pointer = world->getTutorialNode();
    ASSERT_NE(pointer, nullptr);
    // The cell and the pointer hang under different parents, so their positions can be compared
    // only after both are turned into world space.
    const kite::Point centre = cell->parent()->toWorldSpace(
        kite::Point(cell->position().x + h * 0 + QX_NodeBannerEntry::getUnitSize().width / 2, cell->position().y + h / 2));
    const kite::Point at = pointer->parent()->toWorldSpace(pointer->position());
    EXPECT_NEAR(at.x, centre.x, 0.01);
    EXPECT_NEAR(at.y, centre.y, 0.01);
    // 407 is not in the list, so there is no banner to point at and the call reports false.
    EXPECT_FALSE(world->bindTutorialPostion(407));
}

TEST_F(WorldTest, EntryClickPutsTheMapIntoTheHomeLayer) {
    NSGameFunction::CCFunctionInterface* function = nullptr;
    // The map is reached as the home scene reaches it, through the function registered under type
    // 305, and the window comes from that function's own factory method.
    ASSERT_TRUE(QX_FunctionMgr::getInstance()->queryFunctionByType(305, &function));
    kite::RefPtr<QX_ResWindow> made(function->createFunctionDialog());
    EXPECT_NE(dynamic_cast<QX_LayerWorld*>(made.get()), nullptr);
    EXPECT_TRUE(made->getShowRoleInfoPanel());
    // Outside the home scene the click opens nothing and breaks nothing.
    function->onEntryClicked(nullptr);
    runFrames(2);
}

TEST_F(WorldTest, AReusedRowTakesTheBannerOfItsNewStationAsANewRowShowsIt) {
    // Stations without an entry, such as 401 and 409, need level 0 and still get their rows; the
    // last pair below uses exactly those two.
    dirs_->writeResource("config/functions.xml",
                         "<functions><page id=\"1\">"
                         "<function type=\"402\" level=\"15\" des=\"塔\"/><function type=\"403\" level=\"10\" des=\"竞技\"/>"
                         "<function type=\"406\" level=\"24\" des=\"训练师之路\"/>"
                         "<function type=\"408\" level=\"26\" des=\"宝库\"/></page></functions>\n");
    // Drops the table from SetUp so that the one just written is read.
    QX_FunctionConfigure::destroyInstance();
    ASSERT_TRUE(level(40));
    kite::RefPtr<QX_LayerWorld> world(QX_LayerWorld::create());
    ASSERT_TRUE(world);
    const std::vector<int>& types = world->getStationTypes();
    // Table row r shows the station at list position count - 1 - r.
    auto rowOf = [&](int type) { return static_cast<unsigned int>(types.size() - 1 - world->functionIndex(type)); };
    // The first four pairs are taken both ways round, since what a banner leaves behind in a cell
    // may show in one direction and not in the other.
    const std::pair<int, int> pairs[] = {{408, 402}, {402, 408}, {406, 403}, {403, 406}, {401, 409}};
    for (const auto& p : pairs) {
        const std::string what = std::to_string(p.first) + " then " + std::to_string(p.second);
        ASSERT_GE(world->functionIndex(p.first), 0) << what;
        ASSERT_GE(world->functionIndex(p.second), 0) << what;
        qxtest::CellTables tables;
        // The first table has no cell to hand out, so this row is built from nothing; further
        // down, holding() offers the same cell for reuse.
        kite::RefPtr<kite::TableViewCell> cell(world->tableCellAtIndex(tables.fresh(), rowOf(p.first)));
        ASSERT_TRUE(cell) << what;
        // Holds a reference while the cell shows another station. The banner therefore stays
        // alive, and the pointer comparison at the end cannot be met by a new node at the same
        // address.
        const kite::RefPtr<kite::Node> firstBanner(cell->childCount() == 1 ? cell->children().front() : nullptr);
        // Kept as text, because the reuse below changes this very cell.
        const std::string before = qxtest::shownTree(cell.get());
        kite::RefPtr<kite::TableViewCell> reused(world->tableCellAtIndex(tables.holding(cell.get()), rowOf(p.second)));
        EXPECT_EQ(reused.get(), cell.get()) << what;
        // A second map with banners of its own gives the yardstick: the same row, built without
        // any reuse.
        kite::RefPtr<QX_LayerWorld> fresh(QX_LayerWorld::create());
        const kite::RefPtr<kite::TableViewCell> made = qxtest::CellTables::made(fresh.get(), rowOf(p.second));
        // If the two stations looked alike, the comparison after this one would pass even for a
        // cell that had not been changed.
        EXPECT_NE(before, qxtest::shownTree(made.get())) << what << ": the two rows differ";
        EXPECT_EQ(qxtest::shownTree(reused.get()), qxtest::shownTree(made.get())) << what;
        // Back to the first station: its banner, made once for the map, shown as before.
        kite::RefPtr<kite::TableViewCell> back(world->tableCellAtIndex(tables.holding(reused.get()), rowOf(p.first)));
        EXPECT_EQ(back->childCount() == 1 ? back->children().front() : nullptr, firstBanner.get()) << what;
        EXPECT_EQ(qxtest::shownTree(back.get()), before) << what;
    }
}

}  // namespace
