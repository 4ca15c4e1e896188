#include "QX_BackpackRows.h"

#include "QX_ItemData.h"
#include "QX_ItemListCells.h"
#include "QX_NodeItemUnit.h"
#include "kite/base/ObjectArray.h"
#include "kite/ui/TableViewCell.h"

namespace QX_BackpackRows {

unsigned int count(kite::ObjectArray* list) { return list != nullptr ? list->count() : 0; }

kite::TableViewCell* cellAt(kite::TableView* table, kite::ObjectArray* list, unsigned int idx, MakeUnit makeUnit) {
    kite::TableViewCell* cell = QX_ItemListCells::emptyCell(table);
    if (cell == nullptr) return nullptr;
    if (list == nullptr || idx >= list->count()) return cell;
    QX_ItemData* item = dynamic_cast<QX_ItemData*>(list->objectAtIndex(idx));
    if (item == nullptr) return cell;
    if (kite::Node* unit = makeUnit(item->getItemUID())) {
        const kite::Size size = QX_NodeItemUnit::getUnitSize();
        unit->setPosition(size.width / 2, size.height / 2);
        cell->addChild(unit);
    }
    return cell;
}

}  // namespace QX_BackpackRows
