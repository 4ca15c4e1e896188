// The backpack's piece page: the debris list as piece cells (row size the piece cell's, placed as the item cells are).
//
// Rows as QX_BackpackRows makes them.
#pragma once

#include "kite/base/Object.h"
#include "kite/ui/TableView.h"

class QX_ItemDebrisDataSource : public kite::Object, public kite::TableViewDataSource {
public:
    KITE_CREATE(QX_ItemDebrisDataSource)
    bool init() { return true; }
    kite::Size cellSizeForTable(kite::TableView* table) override;
    kite::TableViewCell* tableCellAtIndex(kite::TableView* table, unsigned int idx) override;
    unsigned int numberOfCellsInTableView(kite::TableView* table) override;
};
