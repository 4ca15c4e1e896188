/*
 * Collects the uids of the owned items that fit one equipment place and shows them in a table
 * under the item worn there. init reads two layouts with this window as owner, the cells' for the
 * row size and then the window's own, starts the reply handler and ends in onResetWnd. onResetWnd
 * can be run again: it gathers the uids anew from the item manager and reloads the table, which it
 * makes only when there is none yet. The table then asks tableCellAtIndex for its rows, filled
 * from the kept uids. A change reply ends in onMsgRecv, which pops the window.
 */
#include "QX_LayerListEquipChange.h"

#include "NSGameHelper.h"
#include "NSGameHelperNodes.h"
#include "OCandCppHelper.h"
#include "QX_ItemData.h"
#include "QX_ItemListCells.h"
#include "QX_ItemMgr.h"
#include "QX_Log.h"
#include "QX_Message.h"
#include "QX_MsgBuffer.h"
#include "QX_NodeItemUnit.h"
#include "QX_TutorialMgr.h"
#include "SocketResponse.h"
#include "kite/base/ObjectArray.h"
#include "kite/ui/TableViewCell.h"

const kite::LayoutDeclaration& QX_LayerListEquipChange::declaration() {
    typedef QX_LayerListEquipChange L;
    static const kite::LayoutDeclaration decl = kite::LayoutDeclaration::Builder<L>()
                                                    .member("SubItemPositionSign", &L::SubItemPositionSign)
                                                    .member("SubItemPositionSign2", &L::SubItemPositionSign2)
                                                    .member("equip", &L::equip)
                                                    .menuHandler("onCloseClicked", &L::onCloseClicked)
                                                    .build();
    return decl;
}

std::vector<const kite::LayoutDeclaration*> QX_LayerListEquipChange::layoutDeclarations() const {
    return {&declaration(), &cellSizeDeclaration()};
}

const kite::LayoutDeclaration& QX_LayerListEquipChange::cellSizeDeclaration() {
    static const kite::LayoutDeclaration decl =
        kite::LayoutDeclaration::Builder<QX_LayerListEquipChange>().member("cellSize", &QX_LayerListEquipChange::cellSizeNode_).build();
    return decl;
}

// loadResource in init needs the window's own declaration, so reading_ has to be null again once
// readCellSize has returned.
const kite::LayoutDeclaration* QX_LayerListEquipChange::layoutDeclaration() const { return reading_ ? reading_ : &declaration(); }

kite::Size QX_LayerListEquipChange::readCellSize() {
    return QX_ItemListCells::readCellSize(this, reading_, cellSizeDeclaration(), cellSizeNode_);
}

unsigned char QX_LayerListEquipChange::itemTypeOfPosition(unsigned char position) {
    // Entry 0 is a filler so that the place itself is the index: place 3 gives type 2. Place 7
    // fails the range test and gives 0 without touching the array.
    static const unsigned char kTypes[] = {0, 1, 34, 2, 33, 36, 35};
    return position >= 1 && position <= 6 ? kTypes[position] : 0;
}

QX_LayerListEquipChange* QX_LayerListEquipChange::create(int kind, unsigned char position, unsigned long long itemUid,
                                                         unsigned long long petUid) {
    return kite::createAutoreleased<QX_LayerListEquipChange>(kind, position, itemUid, petUid);
}

bool QX_LayerListEquipChange::init(int kind, unsigned char position, unsigned long long itemUid,
                                   unsigned long long petUid) {
    if (!QX_ResWindow::init()) return false;
    kind_ = kind;
    position_ = position;
    itemUid_ = itemUid;
    petUid_ = petUid;
    // Read before anything is laid out: the shift of "equip" below uses the height, and the table
    // made in onResetWnd asks for the size through cellSizeForTable.
    cellSize_ = readCellSize();
    kite::Node* root = loadResource(kLayoutFile);
    if (root == nullptr) return false;
    addChild(root);
    QX_ItemMgr::getInstance();  // its handler of the change reply runs first
    replies_.start();
    if (kite::Node* area = getListArea()) {
        OCandCppHelper::convertScollerViewSuitable(area);
        NSGameHelper::adjustScrollNode(area);
    }
    // Lowers the holder by half a row, so a height of 120 moves it down 60. It belongs here and
    // not in onResetWnd, where each further reset would lower it again.
    if (equip != nullptr) equip->setPositionY(equip->positionY() - cellSize_.height / 2);
    onResetWnd();
    return true;
}

void QX_LayerListEquipChange::onResetWnd() {
    candidates_.clear();
    const unsigned char type = itemTypeOfPosition(position_);
    kite::ObjectArray* list = type != 0 ? QX_ItemMgr::getInstance()->getEquipArrayByType(type) : nullptr;
    // Worn items wait here and are appended after the loop. With A worn, B free, C worn and D free
    // the rows become B, D, A, C.
    std::vector<unsigned long long> worn;
    for (unsigned int i = 0; list != nullptr && i < list->count(); ++i) {
        QX_ItemData* item = dynamic_cast<QX_ItemData*>(list->objectAtIndex(i));
        if (item == nullptr || item->getItemUID() == itemUid_) continue;
        if (item->getItemPetID() != 0)
            worn.push_back(item->getItemUID());
        else
            candidates_.push_back(item->getItemUID());
    }
    candidates_.insert(candidates_.end(), worn.begin(), worn.end());
    if (equip != nullptr) {
        if (itemUid_ == 0) {
            equip->setVisible(false);
        } else {
            // The previous cell goes first, so a repeated reset does not stack two cells in the
            // holder.
            equip->removeAllChildren();
            const bool tutorial = kind_ == 5 || kind_ == 6 || kind_ == 7;
            if (QX_NodeItemUnit* current = QX_NodeItemUnit::create(0, itemUid_, tutorial)) equip->addChild(current);
        }
    }
    // The area depends on itemUid_, which is set in init, so one table serves all resets. Without
    // an area there is no table, and the next reset tries again.
    if (!table_) {
        kite::Node* area = getListArea();
        if (area == nullptr) return;
        table_ = NSGameHelper::addVerticalTable(area, this, this);
        if (!table_) return;
    }
    table_->reloadData();
}

kite::TableViewCell* QX_LayerListEquipChange::tableCellAtIndex(kite::TableView* table, unsigned int idx) {
    kite::TableViewCell* cell = QX_ItemListCells::reusedCell(table);
    if (cell == nullptr) return nullptr;
    // A row past the end gets an emptied cell, so a reused cell does not keep showing its former
    // item.
    if (idx >= candidates_.size()) {
        cell->removeAllChildren();
        return cell;
    }
    // The flag does not depend on idx: while the tutorial has a cell index, every row is asked to
    // bind its tutorial members.
    const bool tutorial = QX_TutorialMgr::getInstance()->getCellIndex() != -1;
    QX_ItemListCells::showItemCell(cell, kind_, candidates_[idx], tutorial, cellSize_);
    return cell;
}

// The buttons inside the row do the work; a touch on the row itself is only logged.
void QX_LayerListEquipChange::tableCellTouched(kite::TableView*, kite::TableViewCell* cell) {
    QX_LOG("cell touched at index: %d", cell != nullptr ? static_cast<int>(cell->idx()) : -1);
}

void QX_LayerListEquipChange::onMsgRecv(kite::Object*, SocketResponse* response) {
    // Also takes down the wait message put up by QX_NodeItemUnit::onChangeClicked. It must come
    // before the failure text, which it would otherwise remove as well.
    QX_Message::sharedQX_Message()->removeALLMessage();
    QX_MsgBuffer* b = response != nullptr ? response->getMsgBuffer() : nullptr;
    unsigned short id = 0;
    unsigned char result = 0;
    // The id has to be read before the result byte, as both come from the same buffer in order. A
    // result that cannot be read counts as a refusal; without a buffer or a readable id no text is
    // shown. The window closes in all these cases.
    if (b != nullptr && b->readReplyId(id) && (!b->readU8(&result) || result != 1))
        QX_Message::sharedQX_Message()->showMessage(QX_ItemMgr::kEquipFailedText);
    popWindow(true);
    if (QX_TutorialMgr::getInstance()->getHasTutorialDilog()) QX_TutorialMgr::getInstance()->trigpetComplete();
}

void QX_LayerListEquipChange::onCloseClicked(kite::Object*) {
    QX_LOG("onCloseClicked");
    popWindow(true);
}
