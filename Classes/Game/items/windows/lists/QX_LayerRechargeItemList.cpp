/*
 * Lists refill potions by uid and keeps the rows in step with the server's answers to their use.
 * The refill system opens it through the installed hook, which sets title, text and items on a new
 * list. A use runs in two steps: the cell calls onItemUsed before it sends the request, which
 * notes the uid if it is the last of its template, and onMsgRecv drops that uid once the reply
 * reports success. The shared field usedLast_ links the two.
 */
#include "QX_LayerRechargeItemList.h"

#include <algorithm>

#include "NSGameHelper.h"
#include "QX_ItemData.h"
#include "QX_ItemListCells.h"
#include "QX_ItemMgr.h"
#include "QX_Message.h"
#include "QX_MsgBuffer.h"
#include "QX_NodeItemUnit.h"
#include "QX_RechargeSystem.h"
#include "SocketResponse.h"
#include "kite/ui/TableViewCell.h"

void QX_LayerRechargeItemList::installRefillHooks() {
    // The hook answers null when the list cannot be made, so its caller has to allow for that.
    QX_RechargeSystem::refillList.install(
        [](const char* title, const char* desc, const std::vector<unsigned long long>& uids) -> QX_ResWindow* {
            QX_LayerRechargeItemList* list = create();
            if (list == nullptr) return nullptr;
            list->setTitle(title);
            list->setDesc(desc);
            list->setItems(uids);
            return list;
        });
}

bool QX_LayerRechargeItemList::init() {
    if (!QX_LayerItemList::init()) return false;
    QX_ItemMgr::getInstance();  // its handler of the use reply runs first
    replies_.start();
    cellSize_ = readCellSize();
    if (node_list != nullptr) {
        // Clears the area before the table goes in, so the table is its only child.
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

const kite::LayoutDeclaration* QX_LayerRechargeItemList::layoutDeclaration() const { return reading_ ? reading_ : &QX_LayerItemList::declaration(); }

kite::Size QX_LayerRechargeItemList::readCellSize() {
    return QX_ItemListCells::readCellSize(this, reading_, cellSizeDeclaration(), cellSizeNode_);
}

void QX_LayerRechargeItemList::onResetWnd() {
    if (table_) table_->reloadData();
}

unsigned int QX_LayerRechargeItemList::numberOfCellsInTableView(kite::TableView*) {
    return static_cast<unsigned int>(uids_.size());
}

kite::TableViewCell* QX_LayerRechargeItemList::tableCellAtIndex(kite::TableView* table, unsigned int idx) {
    kite::TableViewCell* cell = QX_ItemListCells::reusedCell(table);
    if (cell == nullptr) return nullptr;
    // A uid whose item is gone still counts as a row until it is erased from uids_, so it is drawn
    // empty here.
    if (idx >= uids_.size() || QX_ItemMgr::getInstance()->getItemDataByUID(uids_[idx]) == nullptr) {  // an empty row
        cell->removeAllChildren();
        return cell;
    }
    const unsigned long long uid = uids_[idx];
    QX_ItemListCells::showItemCell(cell, 3, uid, false, cellSize_);
    return cell;
}

void QX_LayerRechargeItemList::onItemUsed(QX_ItemData* item) {
    if (item == nullptr) return;
    // With two entities of the template left this stores 0, and the reply then leaves the rows
    // alone. With one left its uid is stored, and a successful reply removes that row.
    usedLast_ = QX_ItemMgr::getInstance()->getItemEntityCount(item->getItemID()) == 1 ? item->getItemUID() : 0;
}

void QX_LayerRechargeItemList::onMsgRecv(kite::Object*, SocketResponse* response) {
    QX_Message::sharedQX_Message()->removeWaitingMessage();
    QX_MsgBuffer* b = response != nullptr ? response->getMsgBuffer() : nullptr;
    unsigned short id = 0;
    unsigned char result = 0;
    // Taken and cleared before the reply is judged, so a refused or unreadable one also ends the
    // pending use and cannot affect a later reply.
    const unsigned long long used = usedLast_;
    usedLast_ = 0;
    // The order of the tests matters: id and result are read from the same buffer one after the
    // other, and the result is read only for reply 10618.
    if (b != nullptr && b->readReplyId(id) && id == 10618 && b->readU8(&result) && result == 1 && used != 0)
        uids_.erase(std::remove(uids_.begin(), uids_.end(), used), uids_.end());
    onResetWnd();
}
