/*
 * Shows the items listed in uids_ as a vertical table of item units, with this object as the
 * table's data source. init lets the base class build the list, measures the row size from the
 * item unit's layout, and then creates the table. A received reply removes the waiting message and
 * reloads the rows.
 */
#include "QX_LayerRechargeItemList.h"

#include "NSGameHelper.h"
#include "QX_ItemMgr.h"
#include "QX_Message.h"
#include "QX_NodeItemUnit.h"
#include "kite/ui/TableViewCell.h"

bool QX_LayerRechargeItemList::init() {
    if (!QX_LayerItemList::init()) return false;
    QX_ItemMgr::getInstance();  // its handler of the use reply runs first
    replies_.start();
    cellSize_ = readCellSize();
    if (node_list != nullptr) {
        node_list->removeAllChildren();
        NSGameHelper::adjustScrollNode(node_list);
        table_ = kite::TableView::create(this, node_list->contentSize());
        if (table_) {
            table_->setDirection(kite::ScrollDirection::Vertical);
            node_list->addChild(table_.get());
        }
    }
    return true;
}

std::vector<const kite::LayoutDeclaration*> QX_LayerRechargeItemList::layoutDeclarations() const {
    return {&QX_LayerItemList::declaration(), &cellSizeDeclaration()};
}

const kite::LayoutDeclaration& QX_LayerRechargeItemList::cellSizeDeclaration() {
    static const kite::LayoutDeclaration decl =
        kite::LayoutDeclaration::Builder<QX_LayerRechargeItemList>().member("cellSize", &QX_LayerRechargeItemList::cellSizeNode_).build();
    return decl;
}

// readCellSize points reading_ at the cell declaration for a single load; at other times the base
// list's declaration applies.
const kite::LayoutDeclaration* QX_LayerRechargeItemList::layoutDeclaration() const { return reading_ ? reading_ : &QX_LayerItemList::declaration(); }

kite::Size QX_LayerRechargeItemList::readCellSize() {
    reading_ = &cellSizeDeclaration();
    kite::Node* cells = loadResource(QX_NodeItemUnit::kLayoutFile);
    // Reset right after the load, or the next layout would be bound with the cell declaration.
    reading_ = nullptr;
    kite::Size size = cellSizeNode_ != nullptr ? cellSizeNode_->contentSize() : kite::Size();
    cellSizeNode_ = nullptr;  // the layout is not kept
    (void)cells;
    return size;
}

void QX_LayerRechargeItemList::onResetWnd() {
    if (table_) table_->reloadData();
}

unsigned int QX_LayerRechargeItemList::numberOfCellsInTableView(kite::TableView*) {
    return static_cast<unsigned int>(uids_.size());
}

kite::TableViewCell* QX_LayerRechargeItemList::tableCellAtIndex(kite::TableView* table, unsigned int idx) {
    kite::TableViewCell* cell = table != nullptr ? table->dequeueCell() : nullptr;
    if (cell == nullptr) cell = kite::TableViewCell::create();
    if (cell == nullptr) return nullptr;
    cell->removeAllChildren();
    if (idx >= uids_.size()) return cell;
    const unsigned long long uid = uids_[idx];
    if (QX_ItemMgr::getInstance()->getItemDataByUID(uid) == nullptr) return cell;  // an empty row
    if (QX_NodeItemUnit* unit = QX_NodeItemUnit::create(3, uid, false)) {
        const kite::Size unitSize = QX_NodeItemUnit::getUnitSize();
        // Half of the space left over on each axis: a row 600 wide with a unit 560 wide gives x =
        // 20.
        unit->setPosition((cellSize_.width - unitSize.width) / 2, (cellSize_.height - unitSize.height) / 2);
        cell->addChild(unit);
    }
    return cell;
}

// uids_ is not touched here, so an item that the reply used up keeps its row, which then stays
// empty.
void QX_LayerRechargeItemList::onMsgRecv(kite::Object*, SocketResponse*) {
    QX_Message::sharedQX_Message()->removeWaitingMessage();
    onResetWnd();
}
