// What the backpack's pages share: a row per record of one of the item
// manager's lists, each row a cell made by the page.
//
// Rows: the list's count at each call. A row reuses a dequeued table cell
// (emptied) or makes one and puts the page's cell at half the item cell's
// size; a row at or past the count (a reply shrank the list under the loaded
// table) or of a missing record stays empty.
#pragma once

namespace kite {
class Node;
class ObjectArray;
class TableView;
class TableViewCell;
}  // namespace kite

namespace QX_BackpackRows {

// The page's cell for the record of this uid (nothing when it cannot be made).
using MakeUnit = kite::Node* (*)(unsigned long long itemUid);

// The list's count (none without a list).
unsigned int count(kite::ObjectArray* list);
// The row at idx of the list; nothing only when no table cell can be made.
kite::TableViewCell* cellAt(kite::TableView* table, kite::ObjectArray* list, unsigned int idx, MakeUnit makeUnit);

}  // namespace QX_BackpackRows
