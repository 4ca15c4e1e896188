// What the backpack's pages share: a row per record of one of the item
// manager's lists, each row a cell made by the page.
//
// Rows: the list's count at each call. A row reuses a dequeued table cell,
// whose page cell is filled again for the row's record when it is one of the
// page's kind (else the row is emptied and gets a new one), or makes one, and
// puts the page's cell at half the item cell's size; a row at or past the count
// (a reply shrank the list under the loaded table) or of a missing record stays
// empty.
#pragma once

namespace kite {
class Node;
class ObjectArray;
class TableView;
class TableViewCell;
}  // namespace kite

namespace QX_BackpackRows {

// Shows the page's cell for the record of this uid in the row: the row's own
// cell filled again, or a new one; the cell (nothing when it cannot be made).
using ShowUnit = kite::Node* (*)(kite::TableViewCell* row, unsigned long long itemUid);

// The list's count (none without a list).
unsigned int count(kite::ObjectArray* list);
// The row at idx of the list; nothing only when no table cell can be made.
kite::TableViewCell* cellAt(kite::TableView* table, kite::ObjectArray* list, unsigned int idx, ShowUnit showUnit);
// An item cell of that kind for the uid in the row (the items and equipment pages).
kite::Node* showItemUnit(kite::TableViewCell* row, int kind, unsigned long long itemUid);

}  // namespace QX_BackpackRows
