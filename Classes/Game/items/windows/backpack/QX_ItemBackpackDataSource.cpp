/*
 * Binds the item manager's other-items list and item unit kind 3 to the shared row code. Nothing
 * is cached here: a list changed by the manager shows at the table's next count or row request.
 */
#include "QX_ItemBackpackDataSource.h"

#include "QX_BackpackRows.h"
#include "QX_ItemMgr.h"
#include "QX_NodeItemUnit.h"
#include "kite/ui/TableViewCell.h"

namespace {
kite::ObjectArray* rows() { return QX_ItemMgr::getInstance()->getOtherItemArray(); }
kite::Node* showUnit(kite::TableViewCell* row, unsigned long long uid) { return QX_BackpackRows::showItemUnit(row, 3, uid); }
}  // namespace

kite::Size QX_ItemBackpackDataSource::cellSizeForTable(kite::TableView*) { return QX_NodeItemUnit::getUnitSize(); }

unsigned int QX_ItemBackpackDataSource::numberOfCellsInTableView(kite::TableView*) { return QX_BackpackRows::count(rows()); }

kite::TableViewCell* QX_ItemBackpackDataSource::tableCellAtIndex(kite::TableView* table, unsigned int idx) {
    return QX_BackpackRows::cellAt(table, rows(), idx, showUnit);
}
