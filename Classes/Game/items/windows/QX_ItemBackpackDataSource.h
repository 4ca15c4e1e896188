// The backpack's items page: the other-items list as item cells of kind 3.
//
// Rows: the list's count at each call. A row reuses a dequeued table cell
// (emptied) or makes one and puts the cell at half the item cell's size; a
// row at or past the count (a reply shrank the list under the loaded table)
// or of a missing record stays empty.
#pragma once

#include "kite/base/Object.h"
#include "kite/ui/TableView.h"

class QX_ItemBackpackDataSource : public kite::Object, public kite::TableViewDataSource {
public:
    KITE_CREATE(QX_ItemBackpackDataSource)
    bool init() { return true; }
    kite::Size cellSizeForTable(kite::TableView* table) override;
    kite::TableViewCell* tableCellAtIndex(kite::TableView* table, unsigned int idx) override;
    unsigned int numberOfCellsInTableView(kite::TableView* table) override;
};
