/*
 * Lays reward cells out in rows of three, borrowing the cell factory and probe size from the
 * strip. It positions the cells itself, once, in init; a later change of content size doesn't move
 * them.
 */
#include "QX_LayerRewardContainerEx.h"

#include <vector>

#include "QX_LayerRewardContainer.h"
#include "QX_NodeItemBook.h"
#include "kite/base/ObjectArray.h"

bool QX_LayerRewardContainerEx::init(kite::ObjectArray* rewards) {
    if (!kite::Layer::init() || rewards == nullptr || rewards->count() == 0) return false;
    setAnchor(kite::Point(0.5f, 0.5f));
    cell_ = QX_LayerRewardContainer::probeCellSize();
    removeAllChildren();
    std::vector<QX_NodeItemBook*> cells;
    for (unsigned int i = 0; i < rewards->count(); ++i) {
        QX_NodeItemBook* cell = QX_LayerRewardContainer::cellOf(rewards->objectAtIndex(i), true);
        if (cell == nullptr) continue;
        cell->setContentSize(cell_);
        addChild(cell);
        // Skipped elements get no index, so the grid has no holes.
        cells.push_back(cell);
    }
    // Rounds up: seven cells need three rows.
    const unsigned int rows = static_cast<unsigned int>((cells.size() + 2) / 3);
    setContentSize(kite::Size(3 * cell_.width, rows * cell_.height));
    const float height = contentSize().height;
    // For cells of 100 by 100 and a height of 300, cell 4 is in column 1, row 1, and stands at
    // (150, 150).
    for (size_t k = 0; k < cells.size(); ++k)
        cells[k]->setPosition((k % 3 + 0.5f) * cell_.width, height - (k / 3 + 0.5f) * cell_.height);
    return true;
}
