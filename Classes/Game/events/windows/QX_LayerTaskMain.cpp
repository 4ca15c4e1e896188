/*
 * Runs the task window: one table whose rows come from the task interface for the list kind in
 * showType_. The tabs and the replies change state and then call dirty(), while onResetWnd does
 * the redraw: it sorts the tasks, reloads the table and sets the three badges. The table calls
 * back into numberOfCellsInTableView and tableCellAtIndex, which read the same showType_. A row
 * operation goes out through onStatusClicked and its result comes back through onMsgDeliver, which
 * takes down the waiting indicator.
 */
#include "QX_LayerTaskMain.h"

#include <cstdio>

#include "NSGameHelper.h"
#include "NSGameHelperNodes.h"
#include "QX_ItemMgr.h"
#include "QX_ItemTemplate.h"
#include "QX_LayerUnTouchable.h"
#include "QX_Log.h"
#include "QX_Message.h"
#include "QX_MsgBuffer.h"
#include "QX_NodeTaskItem.h"
#include "QX_PetMgr.h"
#include "QX_PetTemplate.h"
#include "QX_RewardView.h"
#include "QX_TaskSystemInterface.h"
#include "RewardTempleteValue.h"
#include "kite/render/TtfLabel.h"
#include "kite/ui/MenuItem.h"
#include "kite/ui/TableViewCell.h"

const kite::LayoutDeclaration& QX_LayerTaskMain::declaration() {
    typedef QX_LayerTaskMain L;
    // Built once, on the first call, and shared by every window after that. The strings must match
    // the names used in the layout, so renaming a member here means changing the layout too.
    static const kite::LayoutDeclaration d = kite::LayoutDeclaration::Builder<L>()
                                                 .member("node_everyday_tip", &L::node_everyday_tip)
                                                 .member("ttf_everyday_tip", &L::ttf_everyday_tip)
                                                 .member("node_Achievement_tip", &L::node_Achievement_tip)
                                                 .member("ttf_Achievement_tip", &L::ttf_Achievement_tip)
                                                 .member("node_maintask_tip", &L::node_maintask_tip)
                                                 .member("ttf_maintask_tip", &L::ttf_maintask_tip)
                                                 .member("node_task_container", &L::node_task_container)
                                                 .size(600, 560)
                                                 .member("dialytask_menuitem", &L::dialytask_menuitem)
                                                 .on("onEverydayTaskClicked")
                                                 .member("achievement_menuitem", &L::achievement_menuitem)
                                                 .on("onAchievementClicked")
                                                 .menuHandler("onEverydayTaskClicked", &L::onEverydayTaskClicked)
                                                 .menuHandler("onMainTaskClicked", &L::onMainTaskClicked)
                                                 .menuHandler("onAchievementClicked", &L::onAchievementClicked)
                                                 .menuHandler("onCloseClicked", &L::onCloseClicked)
                                                 .build();
    return d;
}

QX_LayerTaskMain::QX_LayerTaskMain() {
    setShowRoleInfoPanel(true);
    // replies_ is set up by its in-class initialiser before this body runs, so it can be started
    // here. It covers four message ids, of which onMsgDeliver acts on three; 20108 falls to its
    // default case.
    replies_.start();
}

bool QX_LayerTaskMain::setDataSource(NSGameFunction::CCFunctionDataSource* dataSource) {
    // The cast also fails for a null pointer, so null is refused like a foreign interface and the
    // source stored before stays in place.
    if (dynamic_cast<QX_TaskSystemInterface*>(dataSource) == nullptr) return false;
    storeDataSource(dataSource);
    return true;
}

QX_TaskSystemInterface* QX_LayerTaskMain::getTasks() const {
    // Null as long as no source is stored, so callers check the result each time.
    return dynamic_cast<QX_TaskSystemInterface*>(getDataSource());
}

bool QX_LayerTaskMain::init() {
    if (!QX_FunctionMainWnd::init()) return false;
    kite::Node* root = loadResource(kLayout);
    if (root == nullptr) return false;
    // The touch blocker is added before the root, which places it beneath the window's own
    // contents. The window still opens when no blocker could be made.
    if (kite::Node* blocker = NSGameHelper::createDisableTouchLayer12()) addChild(blocker);
    addChild(root);
    // Set before the table exists, because the table asks cellSizeForTable for it and the rows are
    // centred by it.
    cellSize_ = QX_NodeTaskItem::getItemSize();
    NSGameHelper::adjustScrollNode(node_task_container);
    table_ = NSGameHelper::addVerticalTable(node_task_container, this);
    // showType_ starts as 1, the main list, so asking for the daily list (2) passes the equality
    // check in changeShowType. Opening on the main list this way would return early, with neither
    // the tabs set nor a redraw requested.
    changeShowType(QX_TaskSystemInterface::kDailyList);
    return true;
}

void QX_LayerTaskMain::changeShowType(int kind) {
    if (kind == showType_) return;
    // The tab being shown is disabled and the other one enabled. For the main list both of these
    // items end up enabled, as neither stands for it.
    NSGameHelper::setEnabled(achievement_menuitem, kind != QX_TaskSystemInterface::kAchievementList);
    NSGameHelper::setEnabled(dialytask_menuitem, kind != QX_TaskSystemInterface::kDailyList);
    showType_ = kind;
    dirty();
}

namespace {

void setBadge(kite::Node* badge, kite::TtfLabel* label, unsigned int count) {
    // At zero the badge is hidden and the label keeps its old text, which is written anew before
    // the badge shows again.
    NSGameHelper::setShown(badge, count != 0);
    if (count != 0) NSGameHelper::setFormattedText(label, "%d", static_cast<int>(count));
}

}  // namespace

void QX_LayerTaskMain::onResetWnd() {
    QX_TaskSystemInterface* tasks = getTasks();
    // Sorting comes before the reload because rows are fetched by index; the other way round, the
    // table would show the old order. Without a task interface the table is empty and all three
    // badges are hidden.
    if (tasks) tasks->sortTask();
    if (table_) table_->reloadData();
    setBadge(node_everyday_tip, ttf_everyday_tip, tasks ? tasks->getDailyTaskComplateCount() : 0u);
    setBadge(node_maintask_tip, ttf_maintask_tip, tasks ? tasks->getMainTaskComplateCount() : 0u);
    setBadge(node_Achievement_tip, ttf_Achievement_tip, tasks ? tasks->getAchievementCompleteCount() : 0u);
}

unsigned int QX_LayerTaskMain::numberOfCellsInTableView(kite::TableView*) {
    QX_TaskSystemInterface* tasks = getTasks();
    return tasks ? tasks->getTaskCountByType(showType_) : 0u;
}

// Fills one table row. It takes a recycled cell if there is one, looks up the record for the shown
// list, and then either refills the row already in the cell or builds a new one. Null is returned
// only when no cell can be created.
kite::TableViewCell* QX_LayerTaskMain::tableCellAtIndex(kite::TableView* table, unsigned int idx) {
    kite::TableViewCell* cell = table != nullptr ? table->dequeueCell() : nullptr;
    if (cell == nullptr) cell = kite::TableViewCell::create();
    if (cell == nullptr) return nullptr;
    QX_TaskSystemInterface* tasks = getTasks();
    QX_TaskServerData* record = tasks ? tasks->getTaskServerDataByIndex(showType_, idx) : nullptr;
    // With no record the cell is emptied, since a recycled one would still show the task it held
    // before. Past this point tasks cannot be null, as the record came from it.
    if (record == nullptr) {
        cell->removeAllChildren();
        return cell;
    }
    // In a list of five, index 4 gives 5 == 5 and is the last row; index 3 is not.
    const bool lastRow = idx + 1 == tasks->getTaskCountByType(showType_);
    // The cell carries the task id as its tag, while the row inside it is found by the fixed
    // kRowTag; the two tags sit on different nodes.
    cell->setTag(static_cast<int>(record->getTaskId()));
    // A reused row is filled again; one whose last-row flag changes binds its members anew.
    auto* row = dynamic_cast<QX_NodeTaskItem*>(cell->childByTag(kRowTag));
    if (row != nullptr && row->isLastRow() == lastRow) {
        row->setRecord(record);
        return cell;
    }
    // Drops the old row, if there is one, before a new one takes the same tag. If the creation
    // below fails, the cell stays empty.
    cell->removeAllChildren();
    if ((row = QX_NodeTaskItem::create(record, lastRow)) != nullptr) {
        const kite::Size size = row->contentSize();
        // Centres the row in the cell: a row 560 wide in a cell 580 wide starts at x = 10.
        row->setPosition((cellSize_.width - size.width) / 2, (cellSize_.height - size.height) / 2);
        cell->addChild(row, 0, kRowTag);
    }
    return cell;
}

// Turns the rewards left in the buffer into a single string. A null buffer or an unreadable count
// gives an empty string, which the caller takes as nothing to show. If the second of three rewards
// is cut, the line of the first is still returned.
std::string QX_LayerTaskMain::readRewardLines(QX_MsgBuffer* buffer) {
    std::string text;
    unsigned short n = 0;
    if (buffer == nullptr || !buffer->readU16(&n)) return text;
    for (unsigned int i = 0; i < n; ++i) {
        // adopt takes over the reference that new created, so the reward is released at the end of
        // each round, also on the break.
        kite::RefPtr<RewardTempleteValue> reward = kite::RefPtr<RewardTempleteValue>::adopt(new RewardTempleteValue());
        if (!QX_RewardView::readRewardTemplateValue(reward.get(), buffer)) {
            QX_LOG("QX_LayerTaskMain: the rewards end after %u of %u", i, static_cast<unsigned int>(n));
            break;
        }
        // Stays empty for a type other than 1 (item) or 2 (pet), and for an id without a template;
        // the line is still added, with the count alone after the asterisk.
        std::string name;
        if (reward->getType() == 1) {
            if (QX_ItemTemplate* item = QX_ItemMgr::getInstance()->getItemTemplateByID(reward->getValueID()))
                name = item->getItemName();
        } else if (reward->getType() == 2) {
            if (QX_PetTemplate* pet = QX_PetMgr::getInstance()->getPetTemplateByID(reward->getValueID()))
                name = pet->getPetName();
        }
        // A 32-bit int needs at most 11 characters with its sign, plus the terminator, so 16 is
        // enough.
        char number[16];
        std::snprintf(number, sizeof number, "%d", static_cast<int>(reward->getNumber()));
        text += "获得" + name + "*" + number + " ";
    }
    return text;
}

// The texts are string literals, so the returned pointer stays valid and must not be freed.
const char* QX_LayerTaskMain::errorText(unsigned char code) {
    switch (code) {
        case 2: return "等级不足";
        case 3: return "参数错误";
        case 4: return "状态操作不正确";
        case 5: return "操作时发生不可预知的错误";
        default: return nullptr;
    }
}

// Handles the replies to the window's requests. A null buffer is ignored before the switch, so in
// that case the message boxes are left alone too.
void QX_LayerTaskMain::onMsgDeliver(int messageId, QX_MsgBuffer* buffer) {
    if (buffer == nullptr) return;
    switch (messageId) {
        case 20104:
            QX_Message::sharedQX_Message()->removeALLMessage();
            dirty();
            break;
        case 20106: {
            QX_Message::sharedQX_Message()->removeALLMessage();
            unsigned char kind = 0, unread = 0;
            unsigned int id = 0;
            // Reads the six bytes before the reward count. Their values are not used, but they
            // must be consumed in this order for readRewardLines to start at the count.
            if (!buffer->readU8(&kind) || !buffer->readU32(&id) || !buffer->readU8(&unread)) {
                QX_LOG("QX_LayerTaskMain: the operation reply is cut");
            } else {
                // The boxes were cleared above, before this toast is raised; clearing them
                // afterwards would take the toast away as well.
                const std::string lines = readRewardLines(buffer);
                if (!lines.empty()) QX_Message::sharedQX_Message()->showMessage(lines.c_str());
            }
            // The redraw is requested for a cut reply too.
            dirty();
            break;
        }
        case 20107: {
            // The error answers an operation: its waiting indicator goes first.
            QX_Message::sharedQX_Message()->removeALLMessage();
            unsigned char code = 0;
            // A reply without a code still takes the waiting indicator down, but shows no text.
            if (!buffer->readU8(&code)) break;
            if (const char* text = errorText(code)) QX_Message::sharedQX_Message()->showMessage(text);
            break;
        }
        default: break;
    }
}

void QX_LayerTaskMain::onStatusClicked(unsigned char operation, unsigned int id) {
    // Raised before the request is sent, so that a reply always finds it in place to remove. When
    // no reply comes, the time given here limits how long it stays.
    QX_Message::sharedQX_Message()->showMessage("", kOperateWaitSeconds);
    if (QX_TaskSystemInterface* tasks = getTasks()) tasks->sendtask_operate(operation, id);
}

void QX_LayerTaskMain::onEverydayTaskClicked(kite::Object*) { changeShowType(QX_TaskSystemInterface::kDailyList); }
void QX_LayerTaskMain::onMainTaskClicked(kite::Object*) { changeShowType(QX_TaskSystemInterface::kMainList); }
void QX_LayerTaskMain::onAchievementClicked(kite::Object*) { changeShowType(QX_TaskSystemInterface::kAchievementList); }

void QX_LayerTaskMain::onCloseClicked(kite::Object* sender) {
    // Closing is left to the task interface; without one the click does nothing.
    if (QX_TaskSystemInterface* tasks = getTasks()) tasks->onCloseMainDialog(sender);
}
