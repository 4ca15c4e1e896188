// The refill list: the potions the player holds for one spent resource
// (energy, adventure times or challenge times), one kind-3 item cell a row,
// in a vertical table inside the list area. The refill system opens it.
//
// The last potion of a template leaves the list only when the server took its
// use (10618 result 1); a refused use keeps its row.
#pragma once

#include "QX_LayerItemList.h"
#include "QX_ReplyRegistration.h"
#include "kite/ui/TableView.h"

class SocketResponse;

class QX_LayerRechargeItemList : public QX_LayerItemList, public kite::TableViewDataSource {
public:
    KITE_CREATE(QX_LayerRechargeItemList)
    // The refill system's list (QX_RechargeSystem::refillList): a new list with the title, text and items.
    static void installRefillHooks();
    bool init() override;
    // The list's own layout and its cells'.
    std::vector<const kite::LayoutDeclaration*> layoutDeclarations() const override;
    // The cells' layout, read with this window as owner for its "cellSize" only.
    static const kite::LayoutDeclaration& cellSizeDeclaration();
    const kite::LayoutDeclaration* layoutDeclaration() const override;

    // Reloads the table.
    void onResetWnd() override;
    // Remembers the last potion of its template until the use reply tells.
    void onItemUsed(QX_ItemData* item) override;
    // The use reply (after the item manager): the waiting blocker goes, a used
    // last potion leaves on success, redraw.
    void onMsgRecv(kite::Object* client, SocketResponse* response);

    kite::Size cellSizeForTable(kite::TableView*) override { return cellSize_; }
    kite::TableViewCell* tableCellAtIndex(kite::TableView* table, unsigned int idx) override;
    unsigned int numberOfCellsInTableView(kite::TableView* table) override;

    kite::TableView* getTable() const { return table_.get(); }
    const QX_ReplyRegistration& replies() const { return replies_; }

private:
    kite::RefPtr<kite::TableView> table_;
    kite::Size cellSize_;
    const kite::LayoutDeclaration* reading_ = nullptr;  // the declaration of the layout being read
    kite::Node* cellSizeNode_ = nullptr;
    unsigned long long usedLast_ = 0;  // the last potion of its template whose use is in flight, or 0
    // Reads the cells' layout for its "cellSize".
    kite::Size readCellSize();
    QX_ReplyRegistration replies_{this, &QX_LayerRechargeItemList::onMsgRecv, {10618}};
};
