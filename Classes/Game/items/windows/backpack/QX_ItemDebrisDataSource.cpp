/*
 * Binds the item manager's debris list to the shared row code, with a cell function of its own
 * because these rows hold piece cells.
 */
#include "QX_ItemDebrisDataSource.h"

#include "QX_BackpackRows.h"
#include "QX_ItemMgr.h"
#include "QX_NodeItemDebris.h"
#include "kite/ui/TableViewCell.h"

namespace {
kite::ObjectArray* rows() { return QX_ItemMgr::getInstance()->getDebrisArray(); }
kite::Node* showUnit(kite::TableViewCell* row, unsigned long long uid) {
    // The pages share one table, so a row may hold an item unit from another page; the cast then
    // gives null and the row gets a new piece cell.
    QX_NodeItemDebris* unit = row->childCount() == 1 ? dynamic_cast<QX_NodeItemDebris*>(row->children().front()) : nullptr;
    if (unit != nullptr && unit->canRefill()) {
        unit->refill(uid);
        return unit;
    }
    row->removeAllChildren();
    unit = QX_NodeItemDebris::create(uid);
    if (unit != nullptr) row->addChild(unit);
    return unit;
}
}  // namespace

kite::Size QX_ItemDebrisDataSource::cellSizeForTable(kite::TableView*) { return QX_NodeItemDebris::getSize(); }

unsigned int QX_ItemDebrisDataSource::numberOfCellsInTableView(kite::TableView*) { return QX_BackpackRows::count(rows()); }

kite::TableViewCell* QX_ItemDebrisDataSource::tableCellAtIndex(kite::TableView* table, unsigned int idx) {
    return QX_BackpackRows::cellAt(table, rows(), idx, showUnit);
}
