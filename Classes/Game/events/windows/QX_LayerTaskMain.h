// The task window (layout "res/task_layer_list.ccbi"): three tabs (main,
// daily, achievements) over one table of task rows (QX_NodeTaskItem), each
// tab with a badge of its completed tasks. It opens on the daily tab and
// shows the role header while it is on top.
//
// Replies (each first removes every message box):
//   20104: redraw.
//   20106 {u8 list kind, u32 id, u8, u16 n, n rewards}: one toast of the
//        lines "获得%s*%d " (item or pet name, count), then redraw.
//   20107 {u8 code}: 2 "等级不足", 3 "参数错误", 4 "状态操作不正确",
//        5 "操作时发生不可预知的错误"; other codes nothing.
// 20108 does not redraw the window (the entry redraws).
#pragma once

#include <string>
#include <vector>

#include "QX_FunctionMainWnd.h"
#include "QX_ReplyRegistration.h"
#include "kite/layout/LayoutDeclaration.h"
#include "kite/layout/LayoutInterfaces.h"
#include "kite/ui/TableView.h"

class QX_MsgBuffer;
class QX_TaskSystemInterface;
namespace kite {
class MenuItem;
class TtfLabel;
}  // namespace kite

class QX_LayerTaskMain : public QX_FunctionMainWnd,
                         public kite::DeclaredLayout<QX_LayerTaskMain>,
                         public kite::TableViewDataSource {
public:
    static constexpr const char* kLayout = "res/task_layer_list.ccbi";
    static constexpr float kOperateWaitSeconds = 15.0f;
    static constexpr int kRowTag = 1;

    QX_LayerTaskMain();
    bool init() override;
    // Only the task interface.
    bool setDataSource(NSGameFunction::CCFunctionDataSource* dataSource) override;
    static const kite::LayoutDeclaration& declaration();
    void onResetWnd() override;
    void onMsgDeliver(int messageId, QX_MsgBuffer* buffer) override;

    // Shows list kind 1 main, 2 daily or 3 achievements; nothing when it is shown.
    void changeShowType(int kind);
    // The waiting indicator for 15 s, then 20105 with the operation and the id.
    void onStatusClicked(unsigned char operation, unsigned int id);

    void onEverydayTaskClicked(kite::Object* sender);
    void onMainTaskClicked(kite::Object* sender);
    void onAchievementClicked(kite::Object* sender);
    void onCloseClicked(kite::Object* sender);

    kite::Size cellSizeForTable(kite::TableView*) override { return cellSize_; }
    kite::TableViewCell* tableCellAtIndex(kite::TableView* table, unsigned int idx) override;
    unsigned int numberOfCellsInTableView(kite::TableView* table) override;

    // The toast of an operation's rewards: after the 16-bit count, a line
    // "获得%s*%d " per reward (ending at the first reward that is cut, logged).
    static std::string readRewardLines(QX_MsgBuffer* buffer);
    // The text of a task error code, or null.
    static const char* errorText(unsigned char code);

    QX_TaskSystemInterface* getTasks() const;
    int getShowType() const { return showType_; }
    kite::TableView* getTable() const { return table_.get(); }
    kite::Node* getDailyBadge() const { return node_everyday_tip; }
    kite::Node* getAchievementBadge() const { return node_Achievement_tip; }
    kite::Node* getMainBadge() const { return node_maintask_tip; }
    kite::TtfLabel* getDailyBadgeLabel() const { return ttf_everyday_tip; }
    kite::TtfLabel* getAchievementBadgeLabel() const { return ttf_Achievement_tip; }
    kite::TtfLabel* getMainBadgeLabel() const { return ttf_maintask_tip; }
    kite::MenuItem* getDailyTab() const { return dialytask_menuitem; }
    kite::MenuItem* getAchievementTab() const { return achievement_menuitem; }

private:
    kite::Node* node_everyday_tip = nullptr;
    kite::TtfLabel* ttf_everyday_tip = nullptr;
    kite::Node* node_Achievement_tip = nullptr;
    kite::TtfLabel* ttf_Achievement_tip = nullptr;
    kite::Node* node_maintask_tip = nullptr;
    kite::TtfLabel* ttf_maintask_tip = nullptr;
    kite::Node* node_task_container = nullptr;
    kite::RefPtr<kite::TableView> table_;
    int showType_ = 1;
    kite::Size cellSize_;
    kite::MenuItem* dialytask_menuitem = nullptr;
    kite::MenuItem* achievement_menuitem = nullptr;
    QX_ReplyRegistration replies_{this, &QX_LayerTaskMain::onMsgRecv, {20104, 20106, 20107, 20108}};
};
