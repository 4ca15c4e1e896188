// A table view: a scroll view that shows the cells of a data source in a row
// (horizontal) or a column (vertical).
//
// Rules of the engine:
//  - Vertical tables fill bottom-up by default: cell 0 is the bottom row.
//    TopDown puts cell 0 at the top. Horizontal tables put cell 0 at the left.
//  - The cells that intersect the view (overlap of more than an edge) are the
//    visible cells. After reloadData() and after every offset change the table
//    asks the data source for exactly the visible cells it does not hold yet, in
//    ascending index order; cells that left the view go to the free queue, and
//    dequeueCell() hands them out (null when the queue is empty).
//  - reloadData() puts every held cell in the free queue, sizes the container
//    from the cell sizes, and resets the offset to the start: a vertical table
//    shows the top of its content at the top of the view (offset y = the
//    minimum container offset, whatever the fill order), a horizontal one starts
//    at x = 0. A helper that wants to keep the place restores the old offset
//    after the reload, clamped to min..max.
//  - A tap (a touch that did not move) on a cell tells the delegate.
//  - The data source and delegate are not retained; the data source may be
//    swapped at any time (reload afterwards).
//  - The cells in use and the cells in the free queue are retained, so clearing
//    the container's children leaves cells that the table can still recycle.
//  - The visible cells are found by binary search over the cell offsets: an
//    offset change costs the cells that enter or leave, not the row count.
#pragma once

#include <vector>

#include "kite/ui/ScrollView.h"
#include "kite/ui/TableViewCell.h"

namespace kite {

class TableView;

class TableViewDataSource {
public:
    virtual ~TableViewDataSource() = default;
    // The uniform cell size; the per-index form asks it by default.
    virtual Size cellSizeForTable(TableView*) { return Size(); }
    virtual Size tableCellSizeForIndex(TableView* table, unsigned int) { return cellSizeForTable(table); }
    virtual TableViewCell* tableCellAtIndex(TableView* table, unsigned int idx) = 0;
    virtual unsigned int numberOfCellsInTableView(TableView* table) = 0;
};

class TableViewDelegate : public ScrollViewDelegate {
public:
    virtual void tableCellTouched(TableView* table, TableViewCell* cell) = 0;
    void scrollViewDidScroll(ScrollView*) override {}
    void scrollViewDidZoom(ScrollView*) override {}
};

enum class TableFillOrder { TopDown, BottomUp };

class TableView : public ScrollView {
public:
    static TableView* create(TableViewDataSource* source, const Size& viewSize, Node* container = nullptr);
    bool initWithSource(TableViewDataSource* source, const Size& viewSize, Node* container);

    void setDataSource(TableViewDataSource* source) { source_ = source; }
    TableViewDataSource* dataSource() const { return source_.get(); }
    void setTableDelegate(TableViewDelegate* delegate);
    TableViewDelegate* tableDelegate() const { return tableDelegate_.get(); }
    void setVerticalFillOrder(TableFillOrder order);
    TableFillOrder verticalFillOrder() const { return fillOrder_; }

    void reloadData();
    // Asks the data source for that cell again when it is visible.
    void updateCellAtIndex(unsigned int idx);
    // The held cell of an index, or null.
    TableViewCell* cellAtIndex(unsigned int idx) const;
    TableViewCell* dequeueCell();
    // The held cells, in ascending index order.
    std::vector<TableViewCell*> cells() const;
    size_t freeCellCount() const { return free_.size(); }
    unsigned int cellCount() const { return count_; }
    // The rectangle of a cell in the container's space.
    Rect cellRect(unsigned int idx) const;

    void touchEnded(Touch* touch) override;

protected:
    void onOffsetChanged() override;

private:
    void relayout();
    void updateVisible();
    void recycle(TableViewCell* cell);
    // The index range [first, last) of the cells that intersect lo..hi along the direction.
    void visibleRange(float lo, float hi, unsigned int* first, unsigned int* last) const;

    WeakInterface<TableViewDataSource> source_;  // weak: the window that holds the table
    WeakInterface<TableViewDelegate> tableDelegate_;
    TableFillOrder fillOrder_ = TableFillOrder::BottomUp;
    unsigned int count_ = 0;
    std::vector<float> offsets_;  // count + 1 running starts along the direction
    std::vector<Size> sizes_;
    std::vector<RefPtr<TableViewCell>> used_;  // in the container, by ascending index
    std::vector<RefPtr<TableViewCell>> free_;
    bool updating_ = false;
};

}  // namespace kite
