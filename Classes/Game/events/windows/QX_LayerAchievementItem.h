// One achievement of the achievement window (layout
// "res/achievement_node_unit.ccbi"): title, description, progress, the
// task's icon through the head mask, the first reward's amount, and its state
// by status: 2 the button hidden and disabled, 3 the button enabled and the
// layout's "Default Timeline" running, 4 the claimed mark. Its button
// ("onStatusClicked") claims the reward (operation 2) under the waiting
// indicator. The row's menu "node_menu" lets touches through, so a drag that
// starts on the button still scrolls the table.
//
// The item retains its record: a change push that deletes it from the task
// interface's list leaves the item's copy readable until the window reloads.
#pragma once

#include "QX_ResWindow.h"
#include "QX_TaskServerData.h"
#include "kite/layout/LayoutDeclaration.h"
#include "kite/layout/TimelineManager.h"

namespace kite {
class Menu;
class MenuItem;
class Sprite;
class TtfLabel;
}  // namespace kite

class QX_LayerAchievementItem : public QX_ResWindow, public kite::DeclaredLayout<QX_LayerAchievementItem> {
public:
    static constexpr const char* kLayout = "res/achievement_node_unit.ccbi";
    static constexpr const char* kTimeline = "Default Timeline";
    static constexpr float kClaimWaitSeconds = 15.0f;

    static QX_LayerAchievementItem* create(QX_TaskServerData* record);
    using QX_ResWindow::init;
    virtual bool init(QX_TaskServerData* record);
    static const kite::LayoutDeclaration& declaration();
    void onResetWnd() override;
    // Another record in this item (a reused table cell), then the redraw.
    void setRecord(QX_TaskServerData* record);
    // The item size, measured once from an item without a record.
    static kite::Size getItemSize();

    void onStatusClicked(kite::Object* sender);

    QX_TaskServerData* getRecord() const { return record_.get(); }
    kite::TimelineManager* getTimelines() const { return timelines_.get(); }
    kite::TtfLabel* getTitleLabel() const { return ttf_task_title; }
    kite::TtfLabel* getProgressLabel() const { return schedule; }
    kite::TtfLabel* getRewardAmountLabel() const { return node_reaward_start; }
    kite::MenuItem* getStatusButton() const { return btnStatus; }
    kite::Node* getCompletedNode() const { return node_complate; }
    kite::Node* getCommitNode() const { return node_Commit; }
    kite::Menu* getMenu() const { return node_menu; }

private:
    kite::Node* size = nullptr;
    kite::TtfLabel* ttf_task_description = nullptr;
    kite::TtfLabel* ttf_task_title = nullptr;
    kite::TtfLabel* schedule = nullptr;
    kite::Sprite* sprite_TaskFrame = nullptr;
    kite::Sprite* sprite_TaskHead = nullptr;
    kite::TtfLabel* node_reaward_start = nullptr;
    kite::Sprite* sprite_RewardHead = nullptr;
    kite::Sprite* sprite_RewardFrame = nullptr;
    kite::MenuItem* btnStatus = nullptr;
    kite::Node* node_complate = nullptr;
    kite::Node* node_Commit = nullptr;
    kite::Menu* node_menu = nullptr;
    kite::RefPtr<QX_TaskServerData> record_;
    kite::RefPtr<kite::TimelineManager> timelines_;
};
