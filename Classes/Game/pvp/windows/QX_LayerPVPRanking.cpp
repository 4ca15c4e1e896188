/*
 * Shows the manager's rank list through a recycling table and keeps no copy of it: the row count,
 * the cells and the scroll target are read from the manager at each call. init measures a row
 * layout first, because the table asks for the row size, then builds the table and requests the
 * list. A reply only marks the window dirty; onResetWnd then reloads the cells and scrolls again.
 */
#include "QX_LayerPVPRanking.h"

#include <cstring>

#include "NSGameHelperNodes.h"
#include "QX_DataPVPMgr.h"
#include "QX_DataPVPRank.h"
#include "QX_NodePVPInfo.h"

const kite::LayoutDeclaration& QX_LayerPVPRanking::declaration() {
    typedef QX_LayerPVPRanking C;
    static const kite::LayoutDeclaration d = kite::LayoutDeclaration::Builder<C>()
                                                 .member("cellSize", &C::cellSize)
                                                 .size(580, 120)
                                                 .member("description", &C::description)
                                                 .member("SubItemPositionSign", &C::SubItemPositionSign)
                                                 .build();
    return d;
}

QX_LayerPVPRanking::QX_LayerPVPRanking() {
    QX_DataPVPMgr::getInstance();  // the manager reads the list first
    replies_.start();
}

bool QX_LayerPVPRanking::init(const kite::Size& size) {
    if (!QX_ResWindow::init()) return false;
    setContentSize(size);
    // The row layout, read only to learn the row size; not shown.
    kite::RefPtr<kite::Node> probe = loadResource(kRowLayout);
    if (cellSize) rowSize_ = cellSize->contentSize();
    // These members point into the probe's tree, which is not kept past init, so they are cleared
    // before they can dangle.
    cellSize = description = SubItemPositionSign = nullptr;
    table_ = NSGameHelper::addVerticalTable(this, this, this);
    if (!table_) return false;
    table_->reloadData();
    scrollToFightable();
    QX_DataPVPMgr::sendpvp_get_list();
    return true;
}

void QX_LayerPVPRanking::setScrollSize(const kite::Size& size) {
    setContentSize(size);
    if (table_) table_->setViewSize(size);
}

void QX_LayerPVPRanking::onMsgRecv(kite::Object*, SocketResponse*) { dirty(); }

void QX_LayerPVPRanking::onResetWnd() {
    if (!table_) return;
    table_->reloadData();
    scrollToFightable();
}

// Adds the height of the rows above the first fightable one to the current offset: at index 3 with
// rows 120 high, y grows by 360. The sum starts from the offset the table holds at that moment, so
// both callers reload the table just before.
void QX_LayerPVPRanking::scrollToFightable() {
    kite::ObjectArray* rows = QX_DataPVPMgr::getInstance()->getRankList();
    for (unsigned int i = 0; i < rows->count(); ++i) {
        if (!static_cast<QX_DataPVPRank*>(rows->objectAtIndex(i))->getCanFight()) continue;
        kite::Point offset = table_->contentOffset();
        offset.y += static_cast<float>(i) * rowSize_.height;
        table_->setContentOffset(offset, false);
        return;
    }
}

// The list belongs to the manager and may have shrunk since the table last counted it, so the
// index is checked on every read.
QX_DataPVPRank* QX_LayerPVPRanking::rowAt(unsigned int idx) const {
    kite::ObjectArray* rows = QX_DataPVPMgr::getInstance()->getRankList();
    return idx < rows->count() ? static_cast<QX_DataPVPRank*>(rows->objectAtIndex(idx)) : nullptr;
}

unsigned int QX_LayerPVPRanking::numberOfCellsInTableView(kite::TableView*) {
    return QX_DataPVPMgr::getInstance()->getRankList()->count();
}

QX_NodePVPInfo* QX_LayerPVPRanking::rowOf(kite::TableViewCell* cell) {
    return cell ? dynamic_cast<QX_NodePVPInfo*>(cell->childByTag(kCellTag)) : nullptr;
}

kite::TableViewCell* QX_LayerPVPRanking::tableCellAtIndex(kite::TableView* table, unsigned int idx) {
    kite::TableViewCell* cell = table ? table->dequeueCell() : nullptr;
    if (cell == nullptr) cell = kite::TableViewCell::create();
    if (cell == nullptr) return nullptr;
    QX_DataPVPRank* row = rowAt(idx);
    if (row == nullptr) {
        // A recycled cell may still hold an earlier row, which would otherwise show at this index.
        cell->removeAllChildren();
        return cell;
    }
    QX_NodePVPInfo* held = rowOf(cell);
    // A row node's layout and fightable flag are fixed at its creation, so it can be refilled only
    // when both fit. Going from rank 12 to rank 40 keeps the node; going from rank 2 to rank 3
    // needs a new one.
    if (held && held->isFightable() == row->getCanFight() &&
        std::strcmp(held->getLayout(), QX_NodePVPInfo::layoutFor(row->getRoleRank())) == 0) {
        held->refreshData(row);
        return cell;
    }
    cell->removeAllChildren();
    if (QX_NodePVPInfo* info = QX_NodePVPInfo::create(row, row->getCanFight())) {
        const kite::Size size = info->contentSize();
        // Centres the node in the row: one 560 wide in a row of 580 gets x = 10.
        info->setPosition((rowSize_.width - size.width) / 2, (rowSize_.height - size.height) / 2);
        cell->addChild(info, 0, kCellTag);
    }
    return cell;
}
