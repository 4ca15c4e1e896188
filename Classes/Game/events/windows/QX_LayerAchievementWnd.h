// The achievement window (layout "res/achievement_layer_main.ccbi"): two tabs,
// not completed (achievements of status 1 or 2) and completed (3 or 4), over
// one table of QX_LayerAchievementItem, with the count of achievements waiting
// to be claimed. It opens on the completed tab when one waits, else on the
// other. It reads the task interface (function 208) through the registry;
// without it the window shows no rows.
//
// The table's count fetches the shown kind's achievements; its cells read
// that list (retained) until the next count, so a long list is walked once
// per reload, not once per cell.
//
// Replies (each first removes every message box): 20104 and 20108 redraw;
// 20106 re-sorts and reloads the table for list kind 3 and shows its rewards
// in one toast as the task window does; 20107 shows the task window's error
// texts.
#pragma once

#include <vector>

#include "QX_ReplyRegistration.h"
#include "QX_ResWindow.h"
#include "QX_TaskSystemInterface.h"
#include "kite/layout/LayoutDeclaration.h"
#include "kite/ui/TableView.h"

namespace kite {
class MenuItem;
class TtfLabel;
}  // namespace kite

class QX_LayerAchievementWnd : public QX_ResWindow,
                               public kite::DeclaredLayout<QX_LayerAchievementWnd>,
                               public kite::TableViewDataSource {
public:
    static constexpr const char* kLayout = "res/achievement_layer_main.ccbi";
    static constexpr int kUncompleted = 1;
    static constexpr int kCompleted = 2;
    static constexpr int kHomeFunction = 301;
    static constexpr int kItemTag = 1;

    QX_LayerAchievementWnd();
    KITE_CREATE(QX_LayerAchievementWnd)
    bool init() override;
    static const kite::LayoutDeclaration& declaration();
    void onResetWnd() override;
    void onMsgRecv(kite::Object* client, SocketResponse* response);

    void onUnComplateClicked(kite::Object* sender);
    void onComplateClicked(kite::Object* sender);
    void onCloseClick(kite::Object* sender);

    kite::Size cellSizeForTable(kite::TableView*) override { return cellSize_; }
    kite::TableViewCell* tableCellAtIndex(kite::TableView* table, unsigned int idx) override;
    unsigned int numberOfCellsInTableView(kite::TableView* table) override;

    int getShowKind() const { return kind_; }
    kite::TableView* getTable() const { return table_.get(); }
    kite::Node* getCountNode() const { return node_ComplateCount; }
    kite::TtfLabel* getCountLabel() const { return ttf_ComplateCount; }
    kite::MenuItem* getUncompletedTab() const { return btUnComplate; }
    kite::MenuItem* getCompletedTab() const { return btComplate; }

private:
    void showKind(int kind);
    // The achievements of the shown kind, fetched anew.
    QX_TaskSystemInterface::Records shownRecords() const;

    kite::Node* node_List = nullptr;
    kite::MenuItem* btUnComplate = nullptr;
    kite::MenuItem* btComplate = nullptr;
    kite::RefPtr<kite::TableView> table_;
    kite::Size cellSize_;
    kite::Node* node_ComplateCount = nullptr;
    kite::TtfLabel* ttf_ComplateCount = nullptr;
    int kind_ = 0;
    QX_TaskSystemInterface::Records shown_;  // the list of the table's last count
    QX_ReplyRegistration replies_{this, &QX_LayerAchievementWnd::onMsgRecv, {20104, 20106, 20107, 20108}};
};
