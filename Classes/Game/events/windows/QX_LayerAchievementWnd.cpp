/*
 * Drives the two-tab achievement window. Tab clicks and the list replies only mark the window
 * dirty; the redraw in onResetWnd then sorts the tasks, updates the claim count and reloads the
 * table. A reload asks for the row count, which refills shown_, and the cells then read shown_ by
 * index. Each cell keeps its row item under kItemTag, so a reused cell gets a new record instead
 * of a new item.
 */
#include "QX_LayerAchievementWnd.h"

#include <string>

#include "NSGameHelper.h"
#include "NSGameHelperNodes.h"
#include "QX_FunctionMgr.h"
#include "QX_LayerAchievementItem.h"
#include "QX_LayerTaskMain.h"
#include "QX_Log.h"
#include "QX_Message.h"
#include "QX_MsgBuffer.h"
#include "SocketResponse.h"
#include "kite/render/TtfLabel.h"
#include "kite/ui/MenuItem.h"
#include "kite/ui/TableViewCell.h"

const kite::LayoutDeclaration& QX_LayerAchievementWnd::declaration() {
    typedef QX_LayerAchievementWnd L;
    static const kite::LayoutDeclaration d = kite::LayoutDeclaration::Builder<L>()
                                                 .member("node_List", &L::node_List)
                                                 .size(600, 600)
                                                 .member("btUnComplate", &L::btUnComplate)
                                                 .on("onUnComplateClicked")
                                                 .member("btComplate", &L::btComplate)
                                                 .on("onComplateClicked")
                                                 .member("node_ComplateCount", &L::node_ComplateCount)
                                                 .member("ttf_ComplateCount", &L::ttf_ComplateCount)
                                                 .menuHandler("onUnComplateClicked", &L::onUnComplateClicked)
                                                 .menuHandler("onComplateClicked", &L::onComplateClicked)
                                                 .menuHandler("onCloseClick", &L::onCloseClick)
                                                 .build();
    return d;
}

// Started in the constructor body, when all members exist. A reply that comes before init has
// built the table still finds table_ null, which the handlers check.
QX_LayerAchievementWnd::QX_LayerAchievementWnd() { replies_.start(); }

bool QX_LayerAchievementWnd::init() {
    if (!QX_ResWindow::init()) return false;
    kite::Node* root = loadResource(kLayout);
    if (root == nullptr) return false;
    addChild(root);
    // The engine's menu items do not zoom when pressed: the tabs need no switch.
    cellSize_ = QX_LayerAchievementItem::getItemSize();
    NSGameHelper::adjustScrollNode(node_List);
    table_ = NSGameHelper::addVerticalTable(node_List, this);
    QX_TaskSystemInterface* tasks = QX_TaskSystemInterface::current();
    // kind_ starts at 0, which is neither tab, so this first showKind call cannot return early: it
    // sets both tabs and marks the window dirty.
    showKind(tasks && tasks->getAchievementCompleteCount() != 0 ? kCompleted : kUncompleted);
    return true;
}

// Disables the tab of the shown kind and enables the other, so the two buttons double as the
// selection mark. Asking for the current kind returns before dirty() and costs no redraw.
void QX_LayerAchievementWnd::showKind(int kind) {
    if (kind == kind_) return;
    kind_ = kind;
    NSGameHelper::setEnabled(btUnComplate, kind != kUncompleted);
    NSGameHelper::setEnabled(btComplate, kind != kCompleted);
    dirty();
}

void QX_LayerAchievementWnd::onUnComplateClicked(kite::Object*) { showKind(kUncompleted); }
void QX_LayerAchievementWnd::onComplateClicked(kite::Object*) { showKind(kCompleted); }

void QX_LayerAchievementWnd::onCloseClick(kite::Object*) {
    QX_FunctionMgr::getInstance()->goFunction(kHomeFunction, this);
}

void QX_LayerAchievementWnd::onResetWnd() {
    QX_TaskSystemInterface* tasks = QX_TaskSystemInterface::current();
    // The sort comes before reloadData, because the reload fetches the records anew through the
    // count callback.
    if (tasks) tasks->sortTask();
    const unsigned int waiting = tasks ? tasks->getAchievementCompleteCount() : 0u;
    NSGameHelper::setShown(node_ComplateCount, waiting != 0);
    // With nothing waiting, the count node is hidden and the label keeps its last text.
    if (waiting != 0) NSGameHelper::setFormattedText(ttf_ComplateCount, "%d", static_cast<int>(waiting));
    if (table_) table_->reloadData();
}

QX_TaskSystemInterface::Records QX_LayerAchievementWnd::shownRecords() const {
    QX_TaskSystemInterface::Records records;
    if (QX_TaskSystemInterface* tasks = QX_TaskSystemInterface::current()) tasks->getAchievementArray(&records, kind_);
    return records;
}

// The one place where shown_ is written. Tab changes and list changes reach the rows only through
// a reload that comes by here.
unsigned int QX_LayerAchievementWnd::numberOfCellsInTableView(kite::TableView*) {
    // Fetched once for the table's count; its cells read this list (retained) until the next count.
    shown_ = shownRecords();
    return static_cast<unsigned int>(shown_.size());
}

kite::TableViewCell* QX_LayerAchievementWnd::tableCellAtIndex(kite::TableView* table, unsigned int idx) {
    kite::TableViewCell* cell = table != nullptr ? table->dequeueCell() : nullptr;
    if (cell == nullptr) cell = kite::TableViewCell::create();
    if (cell == nullptr) return nullptr;
    // An index past the fetched list gives an empty cell; the old row is removed so that a reused
    // cell does not show a stale achievement.
    if (idx >= shown_.size()) {
        cell->removeAllChildren();
        return cell;
    }
    QX_TaskServerData* record = shown_[idx].get();
    cell->setTag(static_cast<int>(record->getTaskId()));
    // A new or emptied cell has no child under kItemTag, so the cast gives null and the code goes
    // on to build an item.
    if (auto* item = dynamic_cast<QX_LayerAchievementItem*>(cell->childByTag(kItemTag))) {
        item->setRecord(record);
        return cell;
    }
    cell->removeAllChildren();
    if (QX_LayerAchievementItem* item = QX_LayerAchievementItem::create(record)) {
        const kite::Size size = item->contentSize();
        // Centres the item by half the size difference on each axis: a 580 wide item in a 600 wide
        // cell gets x = 10.
        item->setPosition((cellSize_.width - size.width) / 2, (cellSize_.height - size.height) / 2);
        cell->addChild(item, 0, kItemTag);
    }
    return cell;
}

void QX_LayerAchievementWnd::onMsgRecv(kite::Object*, SocketResponse* response) {
    QX_MsgBuffer* buffer = response ? response->getMsgBuffer() : nullptr;
    unsigned short id = 0;
    // A reply without a buffer or a readable id leaves here, before any message box is removed.
    if (buffer == nullptr || !buffer->readReplyId(id)) return;
    QX_Message::sharedQX_Message()->removeALLMessage();
    switch (id) {
        case 20104:
        case 20108: dirty(); break;
        case 20106: {
            unsigned char kind = 0, unread = 0;
            unsigned int task = 0;
            // The fields are read in wire order: list kind, task id, unread byte, reward lines.
            // The task id and the unread byte are not used here but must be read to reach the
            // rewards.
            if (!buffer->readU8(&kind) || !buffer->readU32(&task)) {
                QX_LOG("QX_LayerAchievementWnd: the operation reply is cut");
                break;
            }
            if (kind == QX_TaskSystemInterface::kAchievementList) {
                if (QX_TaskSystemInterface* tasks = QX_TaskSystemInterface::current()) tasks->sortTask();
                if (table_) table_->reloadData();
            }
            // A reply that ends here has already reloaded the table; it only shows no reward
            // toast. The rewards are read for every list kind, not just the achievements.
            if (!buffer->readU8(&unread)) break;
            const std::string lines = QX_LayerTaskMain::readRewardLines(buffer);
            if (!lines.empty()) QX_Message::sharedQX_Message()->showMessage(lines.c_str());
            break;
        }
        case 20107: {
            unsigned char code = 0;
            if (!buffer->readU8(&code)) break;
            // A code without a text gives null and shows nothing.
            if (const char* text = QX_LayerTaskMain::errorText(code)) QX_Message::sharedQX_Message()->showMessage(text);
            break;
        }
        default: break;
    }
}
