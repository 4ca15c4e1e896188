/*
 * Checks which rows a table asks for, holds and recycles as it is reloaded and scrolled, and which
 * row a tap reports. One struct serves as both data source and delegate and records the calls it
 * gets. The tests clear the record of requested rows before a step, so that a comparison covers
 * that step alone, and set it beside the indexes of the cells the table holds.
 */
#include "kite/ui/TableView.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <vector>

#include "UiSceneFixture.h"
#include "kite/testing/TouchDriver.h"

using namespace kite;

namespace {
struct Source : TableViewDataSource, TableViewDelegate {
    unsigned int count = 10;
    Size cell = Size(100, 40);
    // Kept in the order of the requests, so comparisons check the order as well as the set of
    // rows.
    std::vector<unsigned int> asked;
    int reused = 0;
    std::vector<unsigned int> touched;
    int scrolled = 0;
    Size cellSizeForTable(TableView*) override { return cell; }
    TableViewCell* tableCellAtIndex(TableView* t, unsigned int idx) override {
        asked.push_back(idx);
        TableViewCell* c = t->dequeueCell();
        // A cell from the queue is preferred, and a new one is made only when the queue is empty.
        // The count tells the two apart.
        if (c) ++reused;
        else c = TableViewCell::create();
        return c;
    }
    unsigned int numberOfCellsInTableView(TableView*) override { return count; }
    void tableCellTouched(TableView*, TableViewCell* c) override { touched.push_back(c->idx()); }
    void scrollViewDidScroll(ScrollView*) override { ++scrolled; }
};

// Keeps the table's own order, which the tests expect to run from the lowest index up.
std::vector<unsigned int> heldIndexes(TableView* t) {
    std::vector<unsigned int> out;
    for (TableViewCell* c : t->cells()) out.push_back(c->idx());
    return out;
}
}  // namespace

class TableViewTest : public UiSceneTest {};

// The starting offset is view minus content when vertical: 100 - 400 = -300 for ten rows of 40,
// 100 - 60 = 40 for three rows of 20 and 100 for none. With ten rows, content from 300 to 400
// shows; row 7, at 280 to 320, is cut by the edge and still counts.
TEST_F(TableViewTest, AReloadShowsTheTopOfTheContentAndAsksOnlyForVisibleCells) {
    struct Case {
        const char* why;
        ScrollDirection dir;
        TableFillOrder order;
        unsigned int count;
        Size cell;
        Point offset;
        std::vector<unsigned int> cells;
    } cases[] = {
        // 10 rows of 40 in a 100-high view: the top of the content is rows 7..9 bottom-up.
        {"bottom-up", ScrollDirection::Vertical, TableFillOrder::BottomUp, 10, Size(100, 40), Point(0, -300), {7, 8, 9}},
        {"top-down", ScrollDirection::Vertical, TableFillOrder::TopDown, 10, Size(100, 40), Point(0, -300), {0, 1, 2}},
        {"horizontal", ScrollDirection::Horizontal, TableFillOrder::BottomUp, 10, Size(40, 100), Point(0, 0), {0, 1, 2}},
        // Content shorter than the view: min y is above 0, the top row at the top of the view.
        {"short", ScrollDirection::Vertical, TableFillOrder::BottomUp, 3, Size(100, 20), Point(0, 40), {0, 1, 2}},
        {"empty", ScrollDirection::Vertical, TableFillOrder::BottomUp, 0, Size(100, 20), Point(0, 100), {}},
    };
    for (const Case& c : cases) {
        Source src;
        src.cell = c.cell;
        src.count = c.count;
        TableView* t = TableView::create(&src, Size(100, 100));
        t->setDirection(c.dir);
        t->setVerticalFillOrder(c.order);
        // Drops requests made while the table was being set up.
        src.asked.clear();
        t->reloadData();
        EXPECT_EQ(t->contentOffset(), c.offset) << c.why;
        EXPECT_EQ(src.asked, c.cells) << c.why;
        EXPECT_EQ(heldIndexes(t), c.cells) << c.why;
    }
    // The top row of a short bottom-up table sits at the top of the view.
    Source src;
    src.count = 3;
    src.cell = Size(100, 20);
    TableView* t = TableView::create(&src, Size(100, 100));
    t->reloadData();
    // Row 2 lies at 2 * 20 = 40 in the content; with the offset of 40 its lower edge is at 80, and
    // its height of 20 reaches the top of the view at 100.
    EXPECT_EQ(t->cellAtIndex(2)->position().y + t->contentOffset().y, 80.0f);
}

TEST_F(TableViewTest, ScrollingRecyclesCellsThatLeftAndAsksForNewOnesInOrder) {
    Source src;
    TableView* t = TableView::create(&src, Size(100, 100));
    t->setTableDelegate(&src);
    t->reloadData();  // 7, 8, 9
    src.asked.clear();
    TableViewCell* top = t->cellAtIndex(9);
    ASSERT_NE(top, nullptr);
    EXPECT_EQ(top->position(), Point(0, 360));

    // Content from 260 to 360 now shows. Row 9 starts at 360, so it merely touches the edge and
    // leaves, while row 6, at 240 to 280, comes in. Row 9's cell must be queued before row 6 is
    // asked for, or there would be nothing to reuse.
    t->setContentOffset(Point(0, -260));  // rows 6..8
    EXPECT_EQ(src.asked, std::vector<unsigned int>{6});
    EXPECT_EQ(src.reused, 1);  // row 9's cell came back through the queue
    EXPECT_EQ(heldIndexes(t), (std::vector<unsigned int>{6, 7, 8}));
    EXPECT_EQ(t->cellAtIndex(9), nullptr);
    // A lower bound, as the reload and the move both report scrolling and the exact number is not
    // what matters.
    EXPECT_GE(src.scrolled, 2);

    src.asked.clear();
    t->setContentOffset(Point(0, 0));  // the bottom: rows 0..2
    EXPECT_EQ(src.asked, (std::vector<unsigned int>{0, 1, 2}));
    EXPECT_EQ(t->freeCellCount(), 0u);  // all three reused
    // An empty queue gives null, which is what tells a data source to create a cell.
    EXPECT_EQ(t->dequeueCell(), nullptr);

    // Keeping the place over a reload: restore the old offset, clamped.
    const Point kept = t->contentOffset();
    src.count = 12;
    // A reload goes back to the top of the content, here rows 9 to 11 of 12, so the old place has
    // to be put back by hand.
    t->reloadData();
    src.asked.clear();
    const Point lo = t->minContainerOffset();
    // The lower limit moves with the number of rows, to 100 - 480 = -380 here, so the saved offset
    // is clamped against the new limit.
    t->setContentOffset(Point(0, std::min(std::max(kept.y, lo.y), 0.0f)));
    EXPECT_EQ(src.asked, (std::vector<unsigned int>{0, 1, 2}));

    src.asked.clear();
    // Asks again for this one row and leaves its neighbours alone.
    t->updateCellAtIndex(1);
    EXPECT_EQ(src.asked, std::vector<unsigned int>{1});
}

TEST_F(TableViewTest, ATapOnACellTellsTheDelegate) {
    Source src;
    TableView* t = TableView::create(&src, Size(100, 100));
    t->setTableDelegate(&src);
    t->setPosition(50, 50);
    scene->addChild(t);
    t->reloadData();
    // The view starts at y 50, so the tap is at 90 in the view and, with the offset of -300, at
    // 390 in the content. Row 9 covers 360 to 400.
    TouchDriver::tap(Point(60, 140));  // near the top of the view: row 9
    EXPECT_EQ(src.touched, std::vector<unsigned int>{9});
    TouchDriver::drag(Point(60, 60), Point(60, 100));  // a drag is not a tap
    EXPECT_EQ(src.touched.size(), 1u);
    // The offset goes from -300 to -300 + 40.
    EXPECT_EQ(t->contentOffset(), Point(0, -260));  // dragged up by 40
    EXPECT_EQ(t->visibleRect(), Rect(50, 50, 100, 100));
}
