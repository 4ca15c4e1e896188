/*
 * Shows one task record by joining two sources: the record gives the status and progress, the task
 * table the texts, rewards, condition and target page. init loads the layout and draws; setRecord
 * puts another record into the same row and draws again, so onResetWnd has to undo whatever the
 * former task left behind. Presses read the record's status at that moment and go to the enclosing
 * task window, or to the function manager for a page change.
 */
#include "QX_NodeTaskItem.h"

#include <string>

#include "NSGameHelper.h"
#include "NSGameHelperNodes.h"
#include "QX_FunctionMgr.h"
#include "QX_LayerTaskMain.h"
#include "QX_Message.h"
#include "QX_TaskConfigure.h"
#include "QX_TutorialMgr.h"
#include "kite/render/Sprite.h"
#include "kite/render/TtfLabel.h"
#include "kite/ui/ControlButton.h"

const kite::LayoutDeclaration& QX_NodeTaskItem::declaration() {
    typedef QX_NodeTaskItem L;
    static const kite::LayoutDeclaration d = kite::LayoutDeclaration::Builder<L>()
                                                 .member("ttf_task_title", &L::ttf_task_title)
                                                 .member("ttf_task_description", &L::ttf_task_description)
                                                 .member("node_complate", &L::node_complate)
                                                 .member("sp_complate", &L::sp_complate)
                                                 .member("btn_status", &L::btn_status)
                                                 .on("onStatusClicked")
                                                 .member("node_reaward_start", &L::node_reaward_start)
                                                 .member("schedule", &L::schedule)
                                                 .member("m_pTaskHead", &L::m_pTaskHead)
                                                 .member("node_changePage", &L::node_changePage)
                                                 .member("size", &L::size)
                                                 .size(600, 130)
                                                 .member("tutorial_task", &L::tutorial_)
                                                 .controlHandler("onStatusClicked", &L::onStatusClicked)
                                                 .controlHandler("onChangePageClicked", &L::onChangePageClicked)
                                                 .build();
    return d;
}

QX_NodeTaskItem* QX_NodeTaskItem::create(QX_TaskServerData* record, bool lastRow) {
    return kite::createAutoreleased<QX_NodeTaskItem>(record, lastRow);
}

bool QX_NodeTaskItem::init(QX_TaskServerData* record, bool lastRow) {
    if (!QX_ResWindow::init()) return false;
    record_ = record;
    lastRow_ = lastRow;  // before the layout: it decides the members' binding
    kite::Node* root = loadResource(kLayout);
    if (root == nullptr) return false;
    addChild(root);
    // The size node is bound by loadResource, so this cannot come earlier.
    if (size) setContentSize(size->contentSize());
    onResetWnd();
    return true;
}

bool QX_NodeTaskItem::onAssignMember(kite::Object* target, const char* memberName, kite::Node* node) {
    // For a row that is not the last this gives false without asking the base, which leaves the
    // member to the bindings of declaration(); "tutorial_task" then lands in tutorial_.
    return lastRow_ && QX_ResWindow::onAssignMember(target, memberName, node);
}

kite::Size QX_NodeTaskItem::getItemSize() {
    // Negative means not measured. A probe without a size node stores 0 by 0, which ends the
    // measuring; a probe that cannot be made leaves -1, so the next call tries again.
    static kite::Size measured(-1, -1);
    if (measured.width < 0) {
        // With no record the probe's redraw returns at once, and as it is not a last row it hands
        // no member to the base window.
        kite::RefPtr<QX_NodeTaskItem> probe(create(nullptr, false));
        if (probe) measured = probe->size ? probe->size->contentSize() : kite::Size(0, 0);
    }
    return measured.width < 0 ? kite::Size(0, 0) : measured;
}

void QX_NodeTaskItem::setRecord(QX_TaskServerData* record) {
    record_ = record;
    onResetWnd();
}

void QX_NodeTaskItem::onResetWnd() {
    // Without a record, or with a task id the table does not know, the row keeps showing what it
    // showed before.
    if (!record_) return;
    QX_TaskData* task = QX_TaskConfigure::getInstance()->getTaskDataById(record_->getTaskId());
    if (task == nullptr) return;
    const unsigned char status = record_->getStatus();
    // This node, node_complate and the progress text are put to their defaults for each status,
    // because a reused row may still carry the former task's; only the branch for status 2 departs
    // from them.
    NSGameHelper::setShown(node_changePage, false);
    NSGameHelper::setText(ttf_task_title, task->getName());
    NSGameHelper::setText(ttf_task_description, task->getDescription());
    NSGameHelper::setShown(sp_complate, status == QX_TaskServerData::kCompleted);
    NSGameHelper::setShown(node_complate, true);
    NSGameHelper::setText(schedule, "");
    if (status == 1) {
        NSGameHelper::setEnabled(btn_status, true);
    } else if (status == 2) {
        NSGameHelper::setEnabled(btn_status, false);
        QX_TaskCondition* condition = task->getTaskCondition();
        // Only show type 2 replaces node_complate with the progress text, the record's value
        // before the slash and the condition's value after it.
        if (condition->getShowType() == 2) {
            NSGameHelper::setShown(node_complate, false);
            std::string have, need;
            NSGameHelper::FormatNumber(have, record_->getValue(), false, "");
            NSGameHelper::FormatNumber(need, static_cast<unsigned long long>(condition->getValue()), false, "");
            NSGameHelper::setFormattedText(schedule, "%s/%s", have.c_str(), need.c_str());
        }
        // A page id of 0 means the task has no feature to go to; onChangePageClicked tests the
        // same value.
        if (task->getChangePageID() != 0) NSGameHelper::setShown(node_changePage, true);
    } else {
        // Status 3 enables the button for the claim; a status outside 1 to 3 leaves it disabled.
        NSGameHelper::setEnabled(btn_status, status == QX_TaskServerData::kCompleted);
    }
    if (node_reaward_start) {
        // A reused row shows another task: its holder is filled anew.
        if (rewardsOf_ != task->getTypeId()) node_reaward_start->removeAllChildren();
        // A row going from task 5 to task 7 was emptied above, is filled here and notes 7; a later
        // status change of task 7 finds children and builds nothing. If no reward node is made,
        // the holder stays empty and the next redraw tries again.
        if (node_reaward_start->children().empty()) {
            if (kite::Node* rewards = task->createRewardNode()) node_reaward_start->addChild(rewards);
            rewardsOf_ = task->getTypeId();
        }
    }
    task->setRewardIcon(m_pTaskHead);
}

void QX_NodeTaskItem::onStatusClicked(kite::Object*, unsigned int) {
    // Comes before the checks, so a press completes the open tutorial step even when no request
    // follows.
    QX_TutorialMgr::getInstance()->completeOpenStep();
    QX_LayerTaskMain* window = NSGameHelper::findAncestor<QX_LayerTaskMain>(this);
    if (window == nullptr || !record_) return;
    switch (record_->getStatus()) {
        case 1: window->onStatusClicked(1, record_->getTaskId()); break;
        case QX_TaskServerData::kCompleted: window->onStatusClicked(2, record_->getTaskId()); break;
        // The redraw disables the button for these statuses, so this answers a press when the
        // record has changed since the row was last drawn.
        default: QX_Message::sharedQX_Message()->showMessage(kWrongOperationText); break;
    }
}

void QX_NodeTaskItem::onChangePageClicked(kite::Object*, unsigned int) {
    QX_TutorialMgr::getInstance()->completeOpenStep();
    if (!record_) return;
    QX_TaskData* task = QX_TaskConfigure::getInstance()->getTaskDataById(record_->getTaskId());
    // The task is looked up anew, so the page belongs to the record the row holds now, not to the
    // one it was built with.
    if (task == nullptr || task->getChangePageID() == 0) return;
    QX_FunctionMgr::getInstance()->goFunction(static_cast<int>(task->getChangePageID()), this);
}
