// The backpack's items page: the other-items list as item cells of kind 3.
//
// Rows as QX_BackpackRows makes them.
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
