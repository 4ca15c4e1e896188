/*
 * Binds the item manager's equipment list and item unit kind 1 to the shared row code, which
 * counts the rows and fills or builds their cells. The list is asked for again on each request, so
 * none is kept here.
 */
#include "QX_EquipBackpackDataSource.h"

#include "QX_BackpackRows.h"
#include "QX_ItemMgr.h"
#include "QX_NodeItemUnit.h"
#include "kite/ui/TableViewCell.h"

namespace {
kite::ObjectArray* rows() { return QX_ItemMgr::getInstance()->getEquipArray(); }
kite::Node* showUnit(kite::TableViewCell* row, unsigned long long uid) { return QX_BackpackRows::showItemUnit(row, 1, uid); }
}  // namespace

kite::Size QX_EquipBackpackDataSource::cellSizeForTable(kite::TableView*) { return QX_NodeItemUnit::getUnitSize(); }

unsigned int QX_EquipBackpackDataSource::numberOfCellsInTableView(kite::TableView*) { return QX_BackpackRows::count(rows()); }

kite::TableViewCell* QX_EquipBackpackDataSource::tableCellAtIndex(kite::TableView* table, unsigned int idx) {
    return QX_BackpackRows::cellAt(table, rows(), idx, showUnit);
}
