/*
 * Gives the shop pages their shop record, goods table and cell size. A subclass's init() runs the
 * one here and then sets the container and the shop id; onResetWnd() uses both, so they must be
 * set before the first redraw. goodsCell() serves the subclasses' table callbacks.
 */
#include "QX_ShopPageBase.h"

#include <cstdlib>

#include "NSGameHelper.h"
#include "NSGameHelperNodes.h"
#include "QX_GameInfo.h"
#include "QX_Log.h"
#include "QX_ShopInfo.h"
#include "QX_ShopMgr.h"
#include "QX_ShopSubItem.h"
#include "kite/ui/TableViewCell.h"

QX_ShopPageBase::~QX_ShopPageBase() = default;

bool QX_ShopPageBase::init() {
    if (!QX_ResWindow::init()) return false;
    setShowRoleInfoPanel(true);
    // The probe is made just for measuring and is not added to any node. If it or its size node is
    // missing, cellSize_ keeps its default.
    if (QX_ShopSubItem* probe = QX_ShopSubItem::create(0, nullptr, 0, false))
        if (probe->getSizeNode()) cellSize_ = probe->getSizeNode()->contentSize();
    return true;
}

unsigned short QX_ShopPageBase::shopIdOfRow(int row) {
    const std::string id = QX_GameInfo::GetConfigValue(QX_ShopMgr::kShopRowsFile, static_cast<unsigned short>(row), "shopid");
    const long value = id.empty() ? 0 : std::strtol(id.c_str(), nullptr, 10);
    // The text "12" gives 12; empty or non-numeric text, a negative number and 65536 give 0,
    // because the id has to fit an unsigned short.
    return value > 0 && value <= 0xFFFF ? static_cast<unsigned short>(value) : 0;
}

void QX_ShopPageBase::setPageNode(kite::Node* node) {
    pageNode_ = node;
    if (node) pageNodePosition_ = node->position();
}

void QX_ShopPageBase::onResetWnd() {
    shop_ = QX_ShopMgr::getInstance()->getShopInfoByID(shopId_);
    if (container_ == nullptr) {
        QX_LOG("QX_ShopPageBase: assertion failed: the page has no container");
        return;
    }
    // The table is built once. Later calls renew the shop record and leave reloading to the
    // subclass.
    if (table_) return;
    NSGameHelper::adjustScrollNode(container_);
    table_ = NSGameHelper::addVerticalTable(container_, this, this);
}

kite::TableViewCell* QX_ShopPageBase::goodsCell(kite::TableView* table, QX_ShopGoodsItem* goods, bool tutorialBinding) {
    kite::TableViewCell* cell = table ? table->dequeueCell() : nullptr;
    QX_ShopSubItem* item = cell ? dynamic_cast<QX_ShopSubItem*>(cell->childByTag(kGoodsCellTag)) : nullptr;
    if (item != nullptr) {
        item->refill(shopId_, goods);
        return cell;
    }
    if (cell == nullptr) cell = kite::TableViewCell::create();
    cell->removeAllChildren();
    item = QX_ShopSubItem::create(shopId_, goods, 0, tutorialBinding);
    if (item != nullptr) cell->addChild(item, 0, kGoodsCellTag);
    return cell;
}
