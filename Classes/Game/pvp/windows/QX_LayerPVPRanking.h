// The arena's opponent list: a vertical table of the arena manager's rows, one
// QX_NodePVPInfo per cell, the first fightable row scrolled to the top. Built,
// it asks for the list (10801); 10802 and 10805 redraw it (after the manager
// has read them). A reused cell is filled again when its row's layout and
// fightable flag fit the index, else its row is replaced; an index outside the
// list gives a bare cell.
#pragma once

#include "QX_ReplyRegistration.h"
#include "QX_ResWindow.h"
#include "kite/layout/LayoutDeclaration.h"
#include "kite/ui/TableView.h"

class QX_DataPVPRank;
class QX_NodePVPInfo;
class SocketResponse;

class QX_LayerPVPRanking : public QX_ResWindow,
                           public kite::TableViewDataSource,
                           public kite::TableViewDelegate,
                           public kite::DeclaredLayout<QX_LayerPVPRanking> {
public:
    static constexpr const char* kRowLayout = "res/arena_node_pvpunit.ccbi";
    static constexpr int kCellTag = 1;

    static QX_LayerPVPRanking* create(const kite::Size& size) { return kite::createAutoreleased<QX_LayerPVPRanking>(size); }
    QX_LayerPVPRanking();
    using QX_ResWindow::init;
    virtual bool init(const kite::Size& size);
    static const kite::LayoutDeclaration& declaration();
    void setScrollSize(const kite::Size& size);
    void onResetWnd() override;
    void onMsgRecv(kite::Object* client, SocketResponse* response);

    kite::Size cellSizeForTable(kite::TableView*) override { return rowSize_; }
    kite::TableViewCell* tableCellAtIndex(kite::TableView* table, unsigned int idx) override;
    unsigned int numberOfCellsInTableView(kite::TableView* table) override;
    void tableCellTouched(kite::TableView*, kite::TableViewCell*) override {}

    kite::TableView* getTable() const { return table_.get(); }
    const kite::Size& getRowSize() const { return rowSize_; }
    // The row of a held cell, or null.
    static QX_NodePVPInfo* rowOf(kite::TableViewCell* cell);

private:
    QX_DataPVPRank* rowAt(unsigned int idx) const;
    // Scrolls the first fightable row to the top (none: the offset stays).
    void scrollToFightable();

    kite::Node* cellSize = nullptr;  // nodes of the row layout read for its size
    kite::Node* description = nullptr;
    kite::Node* SubItemPositionSign = nullptr;
    kite::Size rowSize_;
    kite::RefPtr<kite::TableView> table_;
    QX_ReplyRegistration replies_{this, &QX_LayerPVPRanking::onMsgRecv, {10802, 10805}};
};
