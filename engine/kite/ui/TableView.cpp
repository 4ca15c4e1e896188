#include "kite/ui/TableView.h"

#include <algorithm>

#include "kite/base/Log.h"
#include "kite/input/Touch.h"

namespace kite {

TableView* TableView::create(TableViewDataSource* source, const Size& viewSize, Node* container) {
    TableView* t = new TableView();
    if (!t->initWithSource(source, viewSize, container)) {
        delete t;
        return nullptr;
    }
    t->autorelease();
    return t;
}

bool TableView::initWithSource(TableViewDataSource* source, const Size& viewSize, Node* container) {
    if (!initWithViewSize(viewSize, container)) return false;
    source_ = source;
    setDirection(ScrollDirection::Vertical);
    return true;
}

void TableView::setTableDelegate(TableViewDelegate* delegate) {
    tableDelegate_ = delegate;
    setDelegate(delegate);
}

void TableView::setVerticalFillOrder(TableFillOrder order) {
    if (order == fillOrder_) return;
    fillOrder_ = order;
    if (source_) reloadData();
}

void TableView::relayout() {
    count_ = source_ ? source_->numberOfCellsInTableView(this) : 0;
    sizes_.assign(count_, Size());
    offsets_.assign(size_t(count_) + 1, 0.0f);
    const bool horizontal = getDirection() == ScrollDirection::Horizontal;
    float across = 0;
    for (unsigned int i = 0; i < count_; ++i) {
        Size s = source_->tableCellSizeForIndex(this, i);
        if (!(s.width >= 0)) s.width = 0;  // negative or NaN
        if (!(s.height >= 0)) s.height = 0;
        sizes_[i] = s;
        offsets_[i + 1] = offsets_[i] + (horizontal ? s.width : s.height);
        across = std::max(across, horizontal ? s.height : s.width);
    }
    const float along = offsets_[count_];
    const Size view = getViewSize();
    if (horizontal)
        ScrollView::setContentSize(Size(along, std::max(across, view.height)));
    else
        ScrollView::setContentSize(Size(std::max(across, view.width), along));
}

Rect TableView::cellRect(unsigned int idx) const {
    if (idx >= count_) return Rect();
    const Size s = sizes_[idx];
    if (getDirection() == ScrollDirection::Horizontal) return Rect(offsets_[idx], 0, s.width, s.height);
    const float y = fillOrder_ == TableFillOrder::BottomUp ? offsets_[idx] : offsets_[count_] - offsets_[idx + 1];
    return Rect(0, y, s.width, s.height);
}

void TableView::recycle(TableViewCell* cell) {
    RefPtr<TableViewCell> hold(cell);
    cell->reset();
    if (cell->parent()) cell->removeFromParent(true);
    free_.push_back(hold);
}

void TableView::reloadData() {
    for (TableViewCell* c : used_) recycle(c);
    used_.clear();
    relayout();
    // The offset after a reload: the start of the content (see the header).
    const Point start = getDirection() == ScrollDirection::Horizontal ? Point(0, 0) : Point(0, minContainerOffset().y);
    setContentOffset(start);
}

bool TableView::isVisible(unsigned int idx, float lo, float hi) const {
    const Rect r = cellRect(idx);
    const bool horizontal = getDirection() == ScrollDirection::Horizontal;
    const float a = horizontal ? r.minX() : r.minY();
    const float b = horizontal ? r.maxX() : r.maxY();
    return a < hi && b > lo;
}

void TableView::onOffsetChanged() { updateVisible(); }

void TableView::updateVisible() {
    if (updating_ || !source_ || !getContainer()) return;
    updating_ = true;
    const bool horizontal = getDirection() == ScrollDirection::Horizontal;
    const Point off = getContentOffset();
    const float lo = horizontal ? -off.x : -off.y;
    const float hi = lo + (horizontal ? getViewSize().width : getViewSize().height);

    // Cells that left the view (or whose index is gone) go to the free queue.
    std::vector<TableViewCell*> keep;
    for (TableViewCell* c : used_) {
        if (c->getIdx() < count_ && isVisible(c->getIdx(), lo, hi))
            keep.push_back(c);
        else
            recycle(c);
    }
    used_.swap(keep);

    for (unsigned int i = 0; i < count_; ++i) {
        if (!isVisible(i, lo, hi) || cellAtIndex(i)) continue;
        TableViewCell* cell = source_->tableCellAtIndex(this, i);
        if (!cell) {
            log("TableView: the data source gave no cell for index %u", i);
            continue;
        }
        if (cell->parent() || std::find(used_.begin(), used_.end(), cell) != used_.end()) {
            log("TableView: the cell given for index %u is already in use", i);
            continue;
        }
        // A dequeued cell the data source hands back leaves the free queue.
        free_.erase(std::remove_if(free_.begin(), free_.end(),
                                   [cell](const RefPtr<TableViewCell>& f) { return f.get() == cell; }),
                    free_.end());
        cell->setIdx(i);
        cell->setIgnoresAnchorForPosition(true);
        cell->setAnchor(Point(0, 0));
        cell->setPosition(cellRect(i).origin);
        getContainer()->addChild(cell);
        used_.push_back(cell);
    }
    std::sort(used_.begin(), used_.end(),
              [](const TableViewCell* a, const TableViewCell* b) { return a->getIdx() < b->getIdx(); });
    updating_ = false;
}

void TableView::updateCellAtIndex(unsigned int idx) {
    if (idx >= count_) return;
    if (TableViewCell* c = cellAtIndex(idx)) {
        used_.erase(std::find(used_.begin(), used_.end(), c));
        recycle(c);
    }
    updateVisible();
}

TableViewCell* TableView::cellAtIndex(unsigned int idx) const {
    for (TableViewCell* c : used_)
        if (c->getIdx() == idx) return c;
    return nullptr;
}

TableViewCell* TableView::dequeueCell() {
    if (free_.empty()) return nullptr;
    TableViewCell* c = free_.front().get();
    c->retain();
    c->autorelease();  // alive until the data source hands it back or the frame ends
    free_.erase(free_.begin());
    return c;
}

std::vector<TableViewCell*> TableView::cells() const { return used_; }

void TableView::touchEnded(Touch* touch) {
    const bool tap = isDragging() && !touchMovedFar();
    ScrollView::touchEnded(touch);
    if (!tap || !tableDelegate_ || !touch || !getContainer()) return;
    const Point p = getContainer()->toNodeSpace(touch->location());
    for (TableViewCell* c : used_) {
        if (cellRect(c->getIdx()).containsPoint(p)) {
            RefPtr<TableViewCell> hold(c);
            tableDelegate_->tableCellTouched(this, c);
            return;
        }
    }
}

}  // namespace kite
