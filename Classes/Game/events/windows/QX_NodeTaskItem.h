// One row of the task window (layout "res/task_node_unit.ccbi"): the task's
// title, description, rewards and head icon from the task table, its state
// by status, and two buttons: act on the task ("onStatusClicked": status 1
// sends operation 1, status 3 claims with operation 2, any other status shows
// "错误的操作") and go to its feature ("onChangePageClicked").
//
// The row retains its record. Only the row built as the last row of its table
// hands its layout members to the base window first, so only there does a
// member whose name begins with "tutorial" become a tutorial member.
#pragma once

#include "QX_ResWindow.h"
#include "QX_TaskServerData.h"
#include "kite/layout/LayoutDeclaration.h"

namespace kite {
class ControlButton;
class Sprite;
class TtfLabel;
}  // namespace kite

class QX_NodeTaskItem : public QX_ResWindow, public kite::DeclaredLayout<QX_NodeTaskItem> {
public:
    static constexpr const char* kLayout = "res/task_node_unit.ccbi";
    static constexpr const char* kWrongOperationText = "错误的操作";

    static QX_NodeTaskItem* create(QX_TaskServerData* record, bool lastRow);
    using QX_ResWindow::init;
    virtual bool init(QX_TaskServerData* record, bool lastRow);
    static const kite::LayoutDeclaration& declaration();
    bool onAssignMember(kite::Object* target, const char* memberName, kite::Node* node) override;
    void onResetWnd() override;
    // Another record in this row (a reused table cell), then the redraw.
    void setRecord(QX_TaskServerData* record);
    // The row size, measured once from a row without a record.
    static kite::Size getItemSize();

    void onStatusClicked(kite::Object* sender, unsigned int events);
    void onChangePageClicked(kite::Object* sender, unsigned int events);

    QX_TaskServerData* getRecord() const { return record_.get(); }
    bool isLastRow() const { return lastRow_; }
    kite::TtfLabel* getTitleLabel() const { return ttf_task_title; }
    kite::TtfLabel* getDescriptionLabel() const { return ttf_task_description; }
    kite::TtfLabel* getProgressLabel() const { return schedule; }
    kite::Node* getCompletedNode() const { return node_complate; }
    kite::Sprite* getCompletedMark() const { return sp_complate; }
    kite::ControlButton* getStatusButton() const { return btn_status; }
    kite::Node* getRewardHolder() const { return node_reaward_start; }
    kite::Node* getChangePageNode() const { return node_changePage; }
    kite::Sprite* getHeadSprite() const { return m_pTaskHead; }

private:
    kite::TtfLabel* ttf_task_title = nullptr;
    kite::TtfLabel* ttf_task_description = nullptr;
    kite::Node* node_complate = nullptr;
    kite::Sprite* sp_complate = nullptr;
    kite::ControlButton* btn_status = nullptr;
    kite::Node* node_reaward_start = nullptr;
    kite::RefPtr<QX_TaskServerData> record_;
    kite::TtfLabel* schedule = nullptr;
    kite::Sprite* m_pTaskHead = nullptr;
    kite::Node* node_changePage = nullptr;
    kite::Node* size = nullptr;
    bool lastRow_ = false;
    kite::Node* tutorial_ = nullptr;  // the tutorial's anchor of a row that is not the last
    unsigned int rewardsOf_ = 0;      // the task whose rewards the holder shows
};
