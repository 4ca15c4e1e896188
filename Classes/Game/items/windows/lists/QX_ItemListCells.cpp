#include "QX_ItemListCells.h"

#include "QX_NodeItemUnit.h"
#include "QX_NodeSelect.h"
#include "QX_ResWindow.h"
#include "kite/ui/TableView.h"
#include "kite/ui/TableViewCell.h"

namespace QX_ItemListCells {

kite::Size readCellSize(QX_ResWindow* window, const kite::LayoutDeclaration*& reading,
                        const kite::LayoutDeclaration& cellSizeDeclaration, kite::Node*& cellSizeNode) {
    reading = &cellSizeDeclaration;
    kite::Node* cells = window->loadResource(QX_NodeItemUnit::kLayoutFile);
    reading = nullptr;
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

void addCentred(kite::TableViewCell* cell, kite::Node* unit, const kite::Size& rowSize) {
    if (unit == nullptr) return;
    const kite::Size unitSize = QX_NodeItemUnit::getUnitSize();
    unit->setPosition((rowSize.width - unitSize.width) / 2, (rowSize.height - unitSize.height) / 2);
    cell->addChild(unit);
}

kite::TableViewCell* selectRowAt(kite::TableView* table, const std::vector<unsigned long long>& uids, unsigned int idx,
                                 unsigned short kind, kite::Node* listArea, const kite::Size& rowSize) {
    kite::TableViewCell* cell = emptyCell(table);
    if (cell == nullptr) return nullptr;
    if (idx >= uids.size()) return cell;
    if (QX_NodeSelect* row = QX_NodeSelect::create(kind, uids[idx], false)) {
        const float x = listArea != nullptr ? listArea->contentSize().width / 2 : 0;
        row->setPosition(x, rowSize.height / 2);
        cell->addChild(row);
    }
    return cell;
}

}  // namespace QX_ItemListCells
