/*
 * Shows one finished achievement for the length of its timeline, then makes way for the next.
 * create loads the layout and fills it from the server record and the matching table task.
 * Entering the scene starts the timeline, whose completion callback asks the task interface for
 * the next popup and removes this one. The callback points at this object, so leaving the scene
 * and destruction both clear it.
 */
#include "QX_AchievementComplate.h"

#include <string>

#include "NSGameHelper.h"
#include "NSGameHelperNodes.h"
#include "NSGameHelperViews.h"
#include "QX_NodeItem.h"
#include "QX_TaskConfigure.h"
#include "QX_TaskSystemInterface.h"
#include "kite/render/Sprite.h"
#include "kite/render/TtfLabel.h"

const kite::LayoutDeclaration& QX_AchievementComplate::declaration() {
    typedef QX_AchievementComplate L;
    // Static, so it is built once. The strings are the layout's names for the members: renaming a
    // field must not change its string.
    static const kite::LayoutDeclaration d = kite::LayoutDeclaration::Builder<L>()
                                                 .member("ttf_task_description", &L::ttf_task_description)
                                                 .member("ttf_task_title", &L::ttf_task_title)
                                                 .member("schedule", &L::schedule)
                                                 .member("sprite_TaskFrame", &L::sprite_TaskFrame)
                                                 .member("sprite_TaskHead", &L::sprite_TaskHead)
                                                 .member("node_reaward_start", &L::node_reaward_start)
                                                 .member("m_pNodeReward", &L::m_pNodeReward)
                                                 .timeline(kTimeline, 2.0f)
                                                 .build();
    return d;
}

QX_AchievementComplate::~QX_AchievementComplate() {
    if (timelines_) timelines_->clearCompletionCallback();
}

QX_AchievementComplate* QX_AchievementComplate::create(QX_TaskServerData* record) {
    return kite::createAutoreleased<QX_AchievementComplate>(record);
}

bool QX_AchievementComplate::init(QX_TaskServerData* record) {
    if (!QX_ResWindow::init()) return false;
    // Comes before onResetWnd, which writes to the members bound here, and supplies the timelines_
    // that onEnter needs.
    if (NSGameHelper::addLayoutWithTimelines(this, kLayout, timelines_, false) == nullptr) return false;
    record_ = record;
    onResetWnd();
    return true;
}

void QX_AchievementComplate::onResetWnd() {
    // Without a record or a table task the labels stay as they are, but onEnter still runs the
    // timeline, so the popup still ends and hands on.
    if (!record_) return;
    QX_TaskData* task = QX_TaskConfigure::getInstance()->getTaskDataById(record_->getTaskId());
    if (task == nullptr) return;
    NSGameHelper::setText(ttf_task_title, task->getName());
    NSGameHelper::setText(ttf_task_description, task->getDescription());
    // Cleared first, so a condition with another show type leaves no progress text behind.
    NSGameHelper::setText(schedule, "");
    QX_TaskCondition* condition = task->getTaskCondition();
    if (condition->getShowType() == 2) {
        std::string have, need;
        NSGameHelper::FormatNumber(have, record_->getValue(), false, "");
        NSGameHelper::FormatNumber(need, static_cast<unsigned long long>(condition->getValue()), false, "");
        NSGameHelper::setFormattedText(schedule, "%s/%s", have.c_str(), need.c_str());
    }
    task->setAchievmentIcon(sprite_TaskHead);
    const auto& rewards = task->getTaskRewardArray();
    // Without rewards, the reward holder and the amount label are left untouched.
    if (rewards.empty()) return;
    const QX_TaskReward* first = rewards[0].get();
    if (m_pNodeReward) {
        // A repeated reset would otherwise stack a second icon on the first.
        m_pNodeReward->removeAllChildren();
        if (QX_NodeItem* icon = QX_NodeItem::create(first->getTypeID(), false)) m_pNodeReward->addChild(icon);
    }
    // The item view gives the label its star colour; the amount replaces its text.
    NSGameHelper::setItemIconDetailByTid(first->getTypeID(), 0, nullptr, node_reaward_start, nullptr, false);
    NSGameHelper::setFormattedText(node_reaward_start, "%d", static_cast<int>(first->getValue()));
}

void QX_AchievementComplate::onEnter() {
    QX_ResWindow::onEnter();
    if (started_ || !timelines_) return;
    started_ = true;
    // Set before the run, so that no end of the timeline can be missed.
    timelines_->setCompletionCallback(this, KITE_CALL(QX_AchievementComplate::onTimelineEnded));
    timelines_->runSequence(kTimeline);
}

void QX_AchievementComplate::onExit() {
    // Once the popup is off the scene, a timeline that ends must not start the next one from here.
    if (timelines_) timelines_->clearCompletionCallback();
    QX_ResWindow::onExit();
}

void QX_AchievementComplate::onTimelineEnded() {
    // The next popup starts inside this call and may take this one down; the rest still reads its members.
    kite::RefPtr<QX_AchievementComplate> self(this);
    if (QX_TaskSystemInterface* tasks = QX_TaskSystemInterface::current()) tasks->playAchievementMsg();
    if (timelines_) timelines_->clearCompletionCallback();
    removeFromParent(true);
}
