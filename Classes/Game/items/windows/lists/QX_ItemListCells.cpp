/*
 * Sizes, fills and recycles the rows of item tables. Rows come from the table's dequeued cells
 * where possible; showItemCell() and selectRowAt() then look at the row's single child and refill
 * it if it fits, otherwise they empty the row and build a new child. Positions are set again on
 * both paths, so a recycled row follows the current row size.
 */
#include "QX_ItemListCells.h"

#include "QX_NodeItemUnit.h"
#include "QX_NodeSelect.h"
#include "QX_ResWindow.h"
#include "kite/ui/TableView.h"
#include "kite/ui/TableViewCell.h"

namespace QX_ItemListCells {

kite::Size readCellSize(QX_ResWindow* window, const kite::LayoutDeclaration*& reading,
                        const kite::LayoutDeclaration& cellSizeDeclaration, kite::Node*& cellSizeNode) {
    // Set before the load, since the window answers with it while the layout is read, and cleared
    // straight after so that it applies to this one load.
    reading = &cellSizeDeclaration;
    kite::Node* cells = window->loadResource(QX_NodeItemUnit::kLayoutFile);
    reading = nullptr;
    // The size is copied out before the pointer is cleared; the node belongs to a layout that is
    // not kept.
    kite::Size size = cellSizeNode != nullptr ? cellSizeNode->contentSize() : kite::Size();
    cellSizeNode = nullptr;  // the layout is not kept
    (void)cells;
    return size;
}

kite::TableViewCell* emptyCell(kite::TableView* table) {
    kite::TableViewCell* cell = table != nullptr ? table->dequeueCell() : nullptr;
    if (cell == nullptr) cell = kite::TableViewCell::create();
    if (cell == nullptr) return nullptr;
    cell->removeAllChildren();
    return cell;
}

kite::TableViewCell* reusedCell(kite::TableView* table) {
    kite::TableViewCell* cell = table != nullptr ? table->dequeueCell() : nullptr;
    return cell != nullptr ? cell : kite::TableViewCell::create();
}

void showItemCell(kite::TableViewCell* cell, int kind, unsigned long long uid, bool bindTutorial, const kite::Size& rowSize) {
    if (cell == nullptr) return;
    // A row counts as reusable only with exactly one child of the expected class; the cast gives
    // null for anything else.
    QX_NodeItemUnit* unit =
        cell->childCount() == 1 ? dynamic_cast<QX_NodeItemUnit*>(cell->children().front()) : nullptr;
    if (unit != nullptr && unit->canRefill(bindTutorial)) {
        unit->refill(kind, uid);
        const kite::Size unitSize = QX_NodeItemUnit::getUnitSize();
        unit->setPosition((rowSize.width - unitSize.width) / 2, (rowSize.height - unitSize.height) / 2);
        return;
    }
    cell->removeAllChildren();
    addCentred(cell, QX_NodeItemUnit::create(kind, uid, bindTutorial), rowSize);
}

void addCentred(kite::TableViewCell* cell, kite::Node* unit, const kite::Size& rowSize) {
    if (unit == nullptr) return;
    const kite::Size unitSize = QX_NodeItemUnit::getUnitSize();
    // Half the spare space goes on each side: a row 100 wide and a unit 80 wide give x = 10.
    unit->setPosition((rowSize.width - unitSize.width) / 2, (rowSize.height - unitSize.height) / 2);
    cell->addChild(unit);
}

kite::TableViewCell* selectRowAt(kite::TableView* table, const std::vector<unsigned long long>& uids, unsigned int idx,
                                 unsigned short kind, kite::Node* listArea, const kite::Size& rowSize) {
    kite::TableViewCell* cell = reusedCell(table);
    if (cell == nullptr) return nullptr;
    // The table still gets a cell here, emptied so that a recycled row does not show its former
    // record.
    if (idx >= uids.size()) {
        cell->removeAllChildren();
        return cell;
    }
    QX_NodeSelect* row = cell->childCount() == 1 ? dynamic_cast<QX_NodeSelect*>(cell->children().front()) : nullptr;
    // The kind is compared too, since refill() is given only a uid.
    if (row != nullptr && row->getType() == kind && row->canRefill(false)) {
        row->refill(uids[idx]);
    } else {
        cell->removeAllChildren();
        row = QX_NodeSelect::create(kind, uids[idx], false);
        if (row == nullptr) return cell;
        cell->addChild(row);
    }
    const float x = listArea != nullptr ? listArea->contentSize().width / 2 : 0;
    row->setPosition(x, rowSize.height / 2);
    return cell;
}

}  // namespace QX_ItemListCells
