// The achievement done popup (layout "res/achievement_node_done.ccbi"): the
// task's title, description, progress and icon, and the first reward's item
// icon with its amount. The task interface queues one for every achievement
// that reaches status 3; the home layer shows it. On its first entering it
// runs "Default Timeline"; when the timeline ends it plays the next popup of
// the task interface (looked up through the registry at that moment: none,
// and it only removes itself) and removes itself. The player does not close it.
#pragma once

#include "QX_ResWindow.h"
#include "QX_TaskServerData.h"
#include "kite/layout/LayoutDeclaration.h"
#include "kite/layout/TimelineManager.h"

namespace kite {
class Sprite;
class TtfLabel;
}  // namespace kite

class QX_AchievementComplate : public QX_ResWindow, public kite::DeclaredLayout<QX_AchievementComplate> {
public:
    static constexpr const char* kLayout = "res/achievement_node_done.ccbi";
    static constexpr const char* kTimeline = "Default Timeline";

    ~QX_AchievementComplate() override;
    static QX_AchievementComplate* create(QX_TaskServerData* record);
    using QX_ResWindow::init;
    virtual bool init(QX_TaskServerData* record);
    static const kite::LayoutDeclaration& declaration();
    void onResetWnd() override;
    void onEnter() override;
    void onExit() override;
    // The timeline's end.
    void onTimelineEnded();

    QX_TaskServerData* getRecord() const { return record_.get(); }
    kite::TimelineManager* getTimelines() const { return timelines_.get(); }
    kite::TtfLabel* getTitleLabel() const { return ttf_task_title; }
    kite::TtfLabel* getRewardAmountLabel() const { return node_reaward_start; }
    kite::Node* getRewardHolder() const { return m_pNodeReward; }
    bool isStarted() const { return started_; }

private:
    kite::TtfLabel* ttf_task_description = nullptr;
    kite::TtfLabel* ttf_task_title = nullptr;
    kite::TtfLabel* schedule = nullptr;
    kite::Sprite* sprite_TaskFrame = nullptr;
    kite::Sprite* sprite_TaskHead = nullptr;
    kite::TtfLabel* node_reaward_start = nullptr;
    kite::Node* m_pNodeReward = nullptr;
    bool started_ = false;
    kite::RefPtr<kite::TimelineManager> timelines_;
    kite::RefPtr<QX_TaskServerData> record_;
};
