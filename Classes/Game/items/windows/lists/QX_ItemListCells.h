// What the item list windows share: the item cell's size read from its
// layout, rows holding one item cell centred in the row, and the material
// lists' select rows. A reused row keeps its cell and fills it again for its
// new record; a row that holds something else is emptied and gets a new cell.
#pragma once

#include <vector>

#include "kite/base/Geometry.h"

namespace kite {
class LayoutDeclaration;
class Node;
class TableView;
class TableViewCell;
}  // namespace kite
class QX_ResWindow;

namespace QX_ItemListCells {

// The item cell layout's "cellSize" node size (zero without one), read by the
// window: while it reads, its layout declaration answers `reading`, set here
// to `cellSizeDeclaration`, which binds the node to `cellSizeNode`. Neither
// the layout nor the node is kept.
kite::Size readCellSize(QX_ResWindow* window, const kite::LayoutDeclaration*& reading,
                        const kite::LayoutDeclaration& cellSizeDeclaration, kite::Node*& cellSizeNode);
// A dequeued table cell or a new one, emptied; nothing only when none can be made.
kite::TableViewCell* emptyCell(kite::TableView* table);
// A dequeued table cell as it is, or a new one; nothing only when none can be made.
kite::TableViewCell* reusedCell(kite::TableView* table);
// The item cell (when there is one) centred in a row of the size.
void addCentred(kite::TableViewCell* cell, kite::Node* unit, const kite::Size& rowSize);
// The row shows the item cell of (kind, uid) centred in a row of the size: the
// row's own item cell filled again, or (none, or one that cannot be refilled
// for that tutorial choice) the row emptied and a new cell added.
void showItemCell(kite::TableViewCell* cell, int kind, unsigned long long uid, bool bindTutorial, const kite::Size& rowSize);
// The row at idx of a material list: a select row of the kind for that uid,
// centred across the list area (x 0 without one) at half the row height; an
// empty row at or past the end.
kite::TableViewCell* selectRowAt(kite::TableView* table, const std::vector<unsigned long long>& uids, unsigned int idx,
                                 unsigned short kind, kite::Node* listArea, const kite::Size& rowSize);

}  // namespace QX_ItemListCells
