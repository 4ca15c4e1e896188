// A cell of a table view: a node with the index it shows (kInvalidCellIndex
// while it waits in the table's free queue).
#pragma once

#include <climits>

#include "kite/scene/Node.h"

namespace kite {

constexpr unsigned int kInvalidCellIndex = UINT_MAX;

class TableViewCell : public Node {
public:
    KITE_CREATE(TableViewCell)
    unsigned int idx() const { return idx_; }
    void setIdx(unsigned int idx) { idx_ = idx; }
    void reset() { idx_ = kInvalidCellIndex; }

private:
    unsigned int idx_ = kInvalidCellIndex;
};

}  // namespace kite
