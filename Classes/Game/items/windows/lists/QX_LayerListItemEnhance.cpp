/*
 * Shows the refine window's candidate materials in a table and passes the chosen one back to that
 * window. init reads the cells' layout for the row size, then the list's own, makes the table and
 * fills it through onResetWnd. A row's choose button arrives in chooseMaterial, which tells the
 * logic parent and schedules closeList.
 */
#include "QX_LayerListItemEnhance.h"

#include "NSGameHelper.h"
#include "NSGameHelperNodes.h"
#include "QX_ItemListCells.h"
#include "QX_LayerItemEnhance.h"
#include "QX_Log.h"
#include "QX_NodeItemUnit.h"
#include "kite/actions/CallAction.h"
#include "kite/ui/TableViewCell.h"

const kite::LayoutDeclaration& QX_LayerListItemEnhance::declaration() {
    typedef QX_LayerListItemEnhance L;
    static const kite::LayoutDeclaration decl = kite::LayoutDeclaration::Builder<L>()
                                                    .member("node_list", &L::node_list)
                                                    .menuHandler("onCloseClick", &L::onCloseClick)
                                                    .build();
    return decl;
}

std::vector<const kite::LayoutDeclaration*> QX_LayerListItemEnhance::layoutDeclarations() const {
    return {&declaration(), &cellSizeDeclaration()};
}

const kite::LayoutDeclaration& QX_LayerListItemEnhance::cellSizeDeclaration() {
    static const kite::LayoutDeclaration decl =
        kite::LayoutDeclaration::Builder<QX_LayerListItemEnhance>().member("cellSize", &QX_LayerListItemEnhance::cellSizeNode_).build();
    return decl;
}

const kite::LayoutDeclaration* QX_LayerListItemEnhance::layoutDeclaration() const { return reading_ ? reading_ : &declaration(); }

kite::Size QX_LayerListItemEnhance::readCellSize() {
    return QX_ItemListCells::readCellSize(this, reading_, cellSizeDeclaration(), cellSizeNode_);
}

QX_LayerListItemEnhance* QX_LayerListItemEnhance::create(unsigned long long mainUid) {
    return kite::createAutoreleased<QX_LayerListItemEnhance>(mainUid);
}

bool QX_LayerListItemEnhance::init(unsigned long long mainUid) {
    if (!QX_ResWindow::init()) return false;
    mainUid_ = mainUid;
    // Has to precede the making of the table, which takes its row size from cellSizeForTable.
    cellSize_ = readCellSize();
    kite::Node* root = loadResource(kLayoutFile);
    if (root == nullptr) return false;
    addChild(root);
    // Without "node_list" the window still opens, just with no table; onResetWnd allows for that.
    if (node_list != nullptr) {
        NSGameHelper::adjustScrollNode(node_list);
        table_ = NSGameHelper::addVerticalTable(node_list, this, this);
    }
    onResetWnd();
    return true;
}

void QX_LayerListItemEnhance::onResetWnd() {
    // The candidates are worked out again on each reset, so rows for materials that have since
    // gone disappear with the reload.
    materials_ = QX_LayerItemEnhance::candidates(mainUid_, true);
    if (table_) table_->reloadData();
}

kite::TableViewCell* QX_LayerListItemEnhance::tableCellAtIndex(kite::TableView* table, unsigned int idx) {
    kite::TableViewCell* cell = QX_ItemListCells::reusedCell(table);
    if (cell == nullptr) return nullptr;
    if (idx >= materials_.size()) {
        cell->removeAllChildren();
        return cell;
    }
    // Kind 11 makes the cell show its "choose" group, whose click comes back to chooseMaterial
    // through QX_NodeItemUnit::onChooseClicked.
    QX_ItemListCells::showItemCell(cell, 11, materials_[idx], false, cellSize_);
    return cell;
}

void QX_LayerListItemEnhance::tableCellTouched(kite::TableView*, kite::TableViewCell* cell) {
    QX_LOG("cell touched at index: %d", cell != nullptr ? static_cast<int>(cell->idx()) : -1);
}

void QX_LayerListItemEnhance::chooseMaterial(unsigned long long uid) {
    // With another kind of parent the choice goes nowhere, but the list still closes.
    if (QX_LayerItemEnhance* refine = dynamic_cast<QX_LayerItemEnhance*>(getLogicParent()))
        refine->resetCostItemUID(uid);
    // The call comes from a button inside one of this list's own cells. Closing through an action
    // lets that click handler finish before the list and its cells are taken down.
    runAction(kite::CallAction::create(this, KITE_CALL(QX_LayerListItemEnhance::closeList)));
}

void QX_LayerListItemEnhance::closeList() { popWindow(false); }

void QX_LayerListItemEnhance::onCloseClick(kite::Object*) {
    QX_LOG("onCloseClicked");
    popWindow(true);
}
