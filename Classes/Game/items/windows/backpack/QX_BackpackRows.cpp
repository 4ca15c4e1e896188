/*
 * Turns the record at an index into a table row for pages that differ in their list and their
 * cell. cellAt finds the record and places the cell, while the function passed in decides whether
 * the old cell is filled again or replaced.
 */
#include "QX_BackpackRows.h"

#include "QX_ItemData.h"
#include "QX_ItemListCells.h"
#include "QX_NodeItemUnit.h"
#include "kite/base/ObjectArray.h"
#include "kite/ui/TableViewCell.h"

namespace QX_BackpackRows {

unsigned int count(kite::ObjectArray* list) { return list != nullptr ? list->count() : 0; }

kite::TableViewCell* cellAt(kite::TableView* table, kite::ObjectArray* list, unsigned int idx, ShowUnit showUnit) {
    kite::TableViewCell* cell = QX_ItemListCells::reusedCell(table);
    if (cell == nullptr) return nullptr;
    // A null list, an index past the end and a record of another type all end as a null item, and
    // so as an emptied row.
    QX_ItemData* item = list != nullptr && idx < list->count() ? dynamic_cast<QX_ItemData*>(list->objectAtIndex(idx)) : nullptr;
    if (item == nullptr) {
        cell->removeAllChildren();
        return cell;
    }
    if (kite::Node* unit = showUnit(cell, item->getItemUID())) {
        const kite::Size size = QX_NodeItemUnit::getUnitSize();
        unit->setPosition(size.width / 2, size.height / 2);
    }
    return cell;
}

kite::Node* showItemUnit(kite::TableViewCell* row, int kind, unsigned long long itemUid) {
    // The count is tested first because front() needs a child to return.
    QX_NodeItemUnit* unit = row->childCount() == 1 ? dynamic_cast<QX_NodeItemUnit*>(row->children().front()) : nullptr;
    if (unit != nullptr && unit->canRefill(false)) {
        unit->refill(kind, itemUid);
        return unit;
    }
    row->removeAllChildren();
    unit = QX_NodeItemUnit::create(kind, itemUid, false);
    if (unit != nullptr) row->addChild(unit);
    return unit;
}

}  // namespace QX_BackpackRows
