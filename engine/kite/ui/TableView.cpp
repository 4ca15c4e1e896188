/*
 * Lays cells out along one direction and keeps those inside the view attached to the container.
 * reloadData() empties the held cells into the free queue, relayout() reads count and sizes from
 * the data source, and the new offset leads through onOffsetChanged() to updateVisible(), as a
 * drag does. That step recycles the cells that left, then asks the source for the missing ones.
 * Lookups rest on two orders: offsets_ never decreases, and used_ ascends by index. Nothing is
 * laid out before the first reload.
 */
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
    // The data source's code runs below and could release the table; self keeps it alive until the
    // layout is done.
    RefPtr<TableView> self(this);
    const auto source = source_.call();
    count_ = source ? source->numberOfCellsInTableView(this) : 0;
    sizes_.assign(count_, Size());
    // Running sums with one extra entry: sizes 10, 20, 30 give 0, 10, 30, 60, so cell i ends at
    // entry i + 1 and the last entry is the total, 0 for an empty table.
    offsets_.assign(size_t(count_) + 1, 0.0f);
    const bool horizontal = direction() == ScrollDirection::Horizontal;
    float across = 0;
    for (unsigned int i = 0; i < count_; ++i) {
        Size s = source->tableCellSizeForIndex(this, i);
        if (!(s.width >= 0)) s.width = 0;  // negative or NaN
        if (!(s.height >= 0)) s.height = 0;
        sizes_[i] = s;
        offsets_[i + 1] = offsets_[i] + (horizontal ? s.width : s.height);
        across = std::max(across, horizontal ? s.height : s.width);
    }
    const float along = offsets_[count_];
    const Size view = viewSize();
    if (horizontal)
        ScrollView::setContentSize(Size(along, std::max(across, view.height)));
    else
        ScrollView::setContentSize(Size(std::max(across, view.width), along));
}

Rect TableView::cellRect(unsigned int idx) const {
    if (idx >= count_) return Rect();
    const Size s = sizes_[idx];
    if (direction() == ScrollDirection::Horizontal) return Rect(offsets_[idx], 0, s.width, s.height);
    // With heights 10, 20, 30, top-down puts cell 0 at y = 60 - 10 = 50 and cell 2 at 0; bottom-up
    // puts them at 0 and 30.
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
    // Held cells are recycled before the offset is set, so the source can dequeue them when
    // updateVisible() asks for cells. relayout() also comes first, since the minimum offset
    // depends on the new container size.
    const std::vector<RefPtr<TableViewCell>> held = std::move(used_);
    used_.clear();
    for (const RefPtr<TableViewCell>& c : held) recycle(c.get());
    relayout();
    // The offset after a reload: the start of the content (see the header).
    const Point start = direction() == ScrollDirection::Horizontal ? Point(0, 0) : Point(0, minContainerOffset().y);
    setContentOffset(start);
}

// With offsets 0, 10, 30, 60 and a bottom-up window 0..30, first is 0 and last is 2: cell 2 starts
// exactly at 30 and only touches the edge. Top-down, the same window becomes 30..60 and yields
// just cell 2.
void TableView::visibleRange(float lo, float hi, unsigned int* first, unsigned int* last) const {
    *first = *last = 0;
    if (count_ == 0) return;
    // Along the running offsets a cell i spans offsets_[i] .. offsets_[i + 1]; a
    // top-down column runs them from the top, so the window is mirrored first.
    const bool mirrored = direction() != ScrollDirection::Horizontal && fillOrder_ == TableFillOrder::TopDown;
    const float total = offsets_[count_];
    const float a = mirrored ? total - hi : lo;
    const float b = mirrored ? total - lo : hi;
    if (!(a < b)) return;  // an empty or NaN window
    // First: the first cell whose end is past a; last: the first cell that starts at or past b.
    const auto begin = offsets_.begin();
    *first = static_cast<unsigned int>(std::upper_bound(begin + 1, offsets_.end(), a) - (begin + 1));
    *last = static_cast<unsigned int>(std::lower_bound(begin, begin + count_, b) - begin);
    if (*last < *first) *last = *first;
}

void TableView::onOffsetChanged() { updateVisible(); }

void TableView::updateVisible() {
    // The data source may move the offset in the middle of an update; the nested call returns
    // here, so used_ is not altered while it is being walked.
    if (updating_ || !container()) return;
    const auto source = source_.call();
    if (!source) return;
    updating_ = true;
    RefPtr<TableView> hold(this);
    const bool horizontal = direction() == ScrollDirection::Horizontal;
    const Point off = contentOffset();
    // The window starts at the negated container offset: at y = -200 a view 100 high shows
    // 200..300 of the content.
    const float lo = horizontal ? -off.x : -off.y;
    const float hi = lo + (horizontal ? viewSize().width : viewSize().height);
    unsigned int first = 0, last = 0;
    visibleRange(lo, hi, &first, &last);

    // Cells that left the view (or whose index is gone) go to the free queue.
    std::vector<RefPtr<TableViewCell>> keep;
    keep.reserve(used_.size());
    for (const RefPtr<TableViewCell>& c : used_) {
        const unsigned int idx = c->idx();
        if (idx < count_ && idx >= first && idx < last)
            keep.push_back(c);
        else
            recycle(c.get());
    }
    // Must happen before the source is asked: recycled cells now carry kInvalidCellIndex, which
    // would break the ascending order cellAtIndex() searches by.
    used_.swap(keep);

    // The held cells are in ascending index order: walk them beside the range.
    std::vector<RefPtr<TableViewCell>> added;
    size_t h = 0;
    for (unsigned int i = first; i < last; ++i) {
        while (h < used_.size() && used_[h]->idx() < i) ++h;
        if (h < used_.size() && used_[h]->idx() == i) continue;
        RefPtr<TableViewCell> cell(source->tableCellAtIndex(this, i));
        if (!cell) {
            log("TableView: the data source gave no cell for index %u", i);
            continue;
        }
        // Three ways to be in use: attached to a parent, held in used_ though detached, or already
        // given for another index in this pass. The refused index stays empty and is asked for
        // again at the next update that still shows it.
        if (cell->parent() || cellAtIndex(cell->idx()) == cell.get() ||
            std::find(added.begin(), added.end(), cell) != added.end()) {
            log("TableView: the cell given for index %u is already in use", i);
            continue;
        }
        // A dequeued cell the data source hands back leaves the free queue.
        free_.erase(std::remove(free_.begin(), free_.end(), cell), free_.end());
        cell->setIdx(i);
        cell->setIgnoresAnchorForPosition(true);
        cell->setAnchor(Point(0, 0));
        cell->setPosition(cellRect(i).origin);
        container()->addChild(cell.get());
        added.push_back(cell);
    }
    if (!added.empty()) {
        used_.insert(used_.end(), added.begin(), added.end());
        std::sort(used_.begin(), used_.end(), [](const RefPtr<TableViewCell>& a, const RefPtr<TableViewCell>& b) {
            return a->idx() < b->idx();
        });
    }
    updating_ = false;
}

void TableView::updateCellAtIndex(unsigned int idx) {
    if (idx >= count_) return;
    auto it = std::lower_bound(used_.begin(), used_.end(), idx,
                               [](const RefPtr<TableViewCell>& c, unsigned int i) { return c->idx() < i; });
    if (it != used_.end() && (*it)->idx() == idx) {
        // c keeps the cell alive once erase() drops the reference in used_. The cell's size is not
        // read again here; that takes a reloadData().
        RefPtr<TableViewCell> c = *it;
        used_.erase(it);
        recycle(c.get());
    }
    updateVisible();
}

TableViewCell* TableView::cellAtIndex(unsigned int idx) const {
    auto it = std::lower_bound(used_.begin(), used_.end(), idx,
                               [](const RefPtr<TableViewCell>& c, unsigned int i) { return c->idx() < i; });
    return it != used_.end() && (*it)->idx() == idx ? it->get() : nullptr;
}

TableViewCell* TableView::dequeueCell() {
    if (free_.empty()) return nullptr;
    TableViewCell* c = free_.front().get();
    c->retain();
    c->autorelease();  // alive until the data source hands it back or the frame ends
    free_.erase(free_.begin());
    return c;
}

std::vector<TableViewCell*> TableView::cells() const {
    std::vector<TableViewCell*> out;
    out.reserve(used_.size());
    for (const RefPtr<TableViewCell>& c : used_) out.push_back(c.get());
    return out;
}

void TableView::touchEnded(Touch* touch) {
    // Read before the base call, which ends the drag that isDragging() reports.
    const bool tap = isDragging() && !touchMovedFar();
    ScrollView::touchEnded(touch);
    if (!tap || !touch || !container()) return;
    const auto delegate = tableDelegate_.call();
    if (!delegate) return;
    const Point p = container()->toNodeSpace(touch->location());
    RefPtr<TableView> self(this);
    for (const RefPtr<TableViewCell>& c : used_) {
        if (cellRect(c->idx()).containsPoint(p)) {
            RefPtr<TableViewCell> hold(c);
            delegate->tableCellTouched(this, hold.get());
            // The handler may reload the table and change used_, so the loop must not go on after
            // the call.
            return;
        }
    }
}

}  // namespace kite
