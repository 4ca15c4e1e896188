/*
 * Feeds a table view with the item manager's equipment list, one item unit of kind 1 per record.
 * The list is fetched anew for each count and row, so changes in the manager show without a copy
 * here.
 */
#include "QX_EquipBackpackDataSource.h"

#include "QX_ItemData.h"
#include "QX_ItemMgr.h"
#include "QX_NodeItemUnit.h"
#include "kite/base/ObjectArray.h"
#include "kite/ui/TableViewCell.h"

namespace {
kite::ObjectArray* rows() { return QX_ItemMgr::getInstance()->getEquipArray(); }
}  // namespace

kite::Size QX_EquipBackpackDataSource::cellSizeForTable(kite::TableView*) { return QX_NodeItemUnit::getUnitSize(); }

unsigned int QX_EquipBackpackDataSource::numberOfCellsInTableView(kite::TableView*) {
    kite::ObjectArray* list = rows();
    return list != nullptr ? list->count() : 0;
}

kite::TableViewCell* QX_EquipBackpackDataSource::tableCellAtIndex(kite::TableView* table, unsigned int idx) {
    kite::TableViewCell* cell = table != nullptr ? table->dequeueCell() : nullptr;
    if (cell == nullptr) cell = kite::TableViewCell::create();
    if (cell == nullptr) return nullptr;
    // A dequeued cell still carries the unit of the row it showed before.
    cell->removeAllChildren();
    kite::ObjectArray* list = rows();
    // The list can have shrunk since the table asked for its count.
    if (list == nullptr || idx >= list->count()) return cell;
    QX_ItemData* item = dynamic_cast<QX_ItemData*>(list->objectAtIndex(idx));
    if (item == nullptr) return cell;
    if (kite::Node* unit = QX_NodeItemUnit::create(1, item->getItemUID(), false)) {
        const kite::Size size = QX_NodeItemUnit::getUnitSize();
        unit->setPosition(size.width / 2, size.height / 2);
        cell->addChild(unit);
    }
    return cell;
}
