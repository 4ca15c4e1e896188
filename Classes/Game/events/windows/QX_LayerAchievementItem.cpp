/*
 * Shows one achievement as a list row and sends the claim when its button is clicked. The row is
 * built once from its layout and then redrawn for each record given to it, so a redraw has to undo
 * what the previous record left behind. Texts, icon and reward come from the task configuration,
 * while status and progress come from the server record.
 */
#include "QX_LayerAchievementItem.h"

#include <string>

#include "NSGameHelper.h"
#include "NSGameHelperNodes.h"
#include "QX_Message.h"
#include "QX_TaskConfigure.h"
#include "QX_TaskSystemInterface.h"
#include "kite/render/Sprite.h"
#include "kite/render/TtfLabel.h"
#include "kite/ui/Menu.h"
#include "kite/ui/MenuItem.h"

const kite::LayoutDeclaration& QX_LayerAchievementItem::declaration() {
    typedef QX_LayerAchievementItem L;
    // Built on the first call and shared by every row. The names tie layout nodes to members, and
    // the button to its click handler.
    static const kite::LayoutDeclaration d = kite::LayoutDeclaration::Builder<L>()
                                                 .member("size", &L::size)
                                                 .size(600, 140)
                                                 .member("ttf_task_description", &L::ttf_task_description)
                                                 .member("ttf_task_title", &L::ttf_task_title)
                                                 .member("schedule", &L::schedule)
                                                 .member("sprite_TaskFrame", &L::sprite_TaskFrame)
                                                 .member("sprite_TaskHead", &L::sprite_TaskHead)
                                                 .member("node_reaward_start", &L::node_reaward_start)
                                                 .member("sprite_RewardHead", &L::sprite_RewardHead)
                                                 .member("sprite_RewardFrame", &L::sprite_RewardFrame)
                                                 .member("node_menu", &L::node_menu)
                                                 .member("btnStatus", &L::btnStatus)
                                                 .on("onStatusClicked")
                                                 .member("node_complate", &L::node_complate)
                                                 .member("node_Commit", &L::node_Commit)
                                                 .menuHandler("onStatusClicked", &L::onStatusClicked)
                                                 .timeline(kTimeline, 1.0f)
                                                 .build();
    return d;
}

QX_LayerAchievementItem* QX_LayerAchievementItem::create(QX_TaskServerData* record) {
    return kite::createAutoreleased<QX_LayerAchievementItem>(record);
}

bool QX_LayerAchievementItem::init(QX_TaskServerData* record) {
    if (!QX_ResWindow::init()) return false;
    record_ = record;
    // The layout must be loaded before anything below, as it fills the node members that the
    // redraw uses.
    if (NSGameHelper::addLayoutWithTimelines(this, kLayout, timelines_, false) == nullptr) return false;
    // Touches on the button also reach what lies beneath, so a list holding the row can still be
    // dragged from there.
    if (node_menu) node_menu->setSwallowsTouches(false);
    if (size) setContentSize(size->contentSize());
    onResetWnd();
    return true;
}

// Measures the layout once through a temporary row and keeps the result. A width of -1 marks "not
// measured": if the row cannot be created the mark stays and the next call tries again, while a
// layout without a size node is remembered as 0 by 0.
kite::Size QX_LayerAchievementItem::getItemSize() {
    static kite::Size measured(-1, -1);
    if (measured.width < 0) {
        // A row without a record is valid: its redraw returns at once, leaving the layout as
        // loaded.
        kite::RefPtr<QX_LayerAchievementItem> probe(create(nullptr));
        if (probe) measured = probe->size ? probe->size->contentSize() : kite::Size(0, 0);
    }
    return measured.width < 0 ? kite::Size(0, 0) : measured;
}

// Lets a list reuse the row for another achievement without loading the layout again.
void QX_LayerAchievementItem::setRecord(QX_TaskServerData* record) {
    record_ = record;
    onResetWnd();
}

namespace {

// Joins the record's value and the value the task condition asks for with a slash. The caller must
// pass a record and a configured task, as neither is checked here.
std::string progressText(const QX_TaskServerData* record, const QX_TaskData* task) {
    std::string have, need;
    NSGameHelper::FormatNumber(have, record->getValue(), false, "");
    NSGameHelper::FormatNumber(need, static_cast<unsigned long long>(task->getTaskCondition()->getValue()), false, "");
    return have + "/" + need;
}

}  // namespace

void QX_LayerAchievementItem::onResetWnd() {
    if (!record_) return;
    QX_TaskData* task = QX_TaskConfigure::getInstance()->getTaskDataById(record_->getTaskId());
    // A task id unknown to the configuration leaves the row as it was.
    if (task == nullptr) return;
    const unsigned char status = record_->getStatus();
    NSGameHelper::setText(ttf_task_title, task->getName());
    NSGameHelper::setText(ttf_task_description, task->getDescription());
    NSGameHelper::setShown(node_complate, status == QX_TaskServerData::kCompleted || status == QX_TaskServerData::kClaimed);
    // From here the parts that depend on status are put back to a common state, so each case below
    // sets only what differs and nothing stays from an earlier record.
    NSGameHelper::setShown(node_Commit, false);
    NSGameHelper::setText(schedule, "");
    NSGameHelper::setShown(btnStatus, true);
    // A reused item that showed a completed achievement ends its timeline.
    if (status != QX_TaskServerData::kCompleted && timelines_ && timelines_->isRunning()) timelines_->finishNow();
    switch (status) {
        case 2:
            NSGameHelper::setEnabled(btnStatus, false);
            NSGameHelper::setShown(btnStatus, false);
            // In this status progress appears only for conditions of show type 2; for others the
            // text stays empty, as cleared above.
            if (task->getTaskCondition()->getShowType() == 2) NSGameHelper::setText(schedule, progressText(record_.get(), task));
            break;
        case QX_TaskServerData::kCompleted:
            NSGameHelper::setEnabled(btnStatus, true);
            // Runs again on each redraw of a completed achievement, not only on the change to that
            // status.
            if (timelines_) timelines_->runSequence(kTimeline);
            NSGameHelper::setText(schedule, progressText(record_.get(), task));
            break;
        case QX_TaskServerData::kClaimed:
            NSGameHelper::setShown(node_Commit, true);
            NSGameHelper::setEnabled(btnStatus, false);
            break;
        // Any other status leaves the button visible but disabled, without progress text.
        default: NSGameHelper::setEnabled(btnStatus, false); break;
    }
    if (sprite_TaskHead) {
        // The icon is set before masking because the mask is made from the sprite's current
        // picture.
        task->setAchievmentIcon(sprite_TaskHead);
        // The mask moves the sprite into its texture: the layout's place is kept for the next redraw.
        const kite::Point place = sprite_TaskHead->position();
        NSGameHelper::creatMaskSprite(sprite_TaskHead, nullptr, true);
        sprite_TaskHead->setPosition(place);
    }
    const auto& rewards = task->getTaskRewardArray();
    // Only the first reward's value is shown, even when the task has several.
    if (!rewards.empty()) NSGameHelper::setFormattedText(node_reaward_start, "%d", static_cast<int>(rewards[0]->getValue()));
}

// Asks the task interface to claim this achievement. The redraw enables the button only for a
// completed one, so clicks are expected in that status alone. Nothing in the row changes here; it
// shows a new status only at a later redraw.
void QX_LayerAchievementItem::onStatusClicked(kite::Object*) {
    QX_TaskSystemInterface* tasks = QX_TaskSystemInterface::current();
    // The interface is looked up on each click, as it may not exist; without it or a record the
    // click does nothing.
    if (tasks == nullptr || !record_) return;
    // The waiting message goes up before the request is sent, limited to kClaimWaitSeconds.
    QX_Message::sharedQX_Message()->showMessage("", kClaimWaitSeconds);
    tasks->sendtask_operate(2, record_->getTaskId());
}
