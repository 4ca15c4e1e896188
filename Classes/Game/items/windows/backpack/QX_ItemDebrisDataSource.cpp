#include "QX_ItemDebrisDataSource.h"

#include "QX_BackpackRows.h"
#include "QX_ItemMgr.h"
#include "QX_NodeItemDebris.h"

namespace {
kite::ObjectArray* rows() { return QX_ItemMgr::getInstance()->getDebrisArray(); }
kite::Node* makeUnit(unsigned long long uid) { return QX_NodeItemDebris::create(uid); }
}  // namespace

kite::Size QX_ItemDebrisDataSource::cellSizeForTable(kite::TableView*) { return QX_NodeItemDebris::getSize(); }

unsigned int QX_ItemDebrisDataSource::numberOfCellsInTableView(kite::TableView*) { return QX_BackpackRows::count(rows()); }

kite::TableViewCell* QX_ItemDebrisDataSource::tableCellAtIndex(kite::TableView* table, unsigned int idx) {
    return QX_BackpackRows::cellAt(table, rows(), idx, makeUnit);
}
