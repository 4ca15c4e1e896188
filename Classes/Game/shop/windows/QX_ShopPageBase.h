// The base of the shop pages that list goods in a table: the page's shop id
// and record, the table (built on the first redraw inside the container a
// subclass binds, stretched to the screen first) and the size of one goods
// cell, read from a goods cell made without goods.
//
// The base answers no cells and ignores touches; a subclass that lists goods
// answers them with goodsCell(), which reuses the table's cells and fills a
// reused cell's goods cell again.
#pragma once

#include "QX_ResWindow.h"
#include "QX_ShopInfo.h"
#include "kite/ui/TableView.h"

class QX_ShopGoodsItem;

class QX_ShopPageBase : public QX_ResWindow, public kite::TableViewDataSource, public kite::TableViewDelegate {
public:
    KITE_CREATE(QX_ShopPageBase)
    QX_ShopPageBase() = default;
    ~QX_ShopPageBase() override;
    bool init() override;
    // Looks the shop record up again; on the first call builds the table.
    void onResetWnd() override;

    kite::Size cellSizeForTable(kite::TableView*) override { return cellSize_; }
    kite::TableViewCell* tableCellAtIndex(kite::TableView*, unsigned int) override { return nullptr; }
    unsigned int numberOfCellsInTableView(kite::TableView*) override { return 0; }
    void tableCellTouched(kite::TableView*, kite::TableViewCell*) override {}

    virtual unsigned short getShopID() const { return shopId_; }
    virtual void setShopID(unsigned short shop) { shopId_ = shop; }

    // Column "shopid" of row `row` of "shop_ID.xml"; 0 when the row or the column is absent.
    static unsigned short shopIdOfRow(int row);

    QX_ShopInfo* getShopInfo() const { return shop_.get(); }
    kite::TableView* getTable() const { return table_.get(); }
    kite::Node* getContainer() const { return container_; }
    kite::Size getCellSize() const { return cellSize_; }

    // The cell's tag of the goods cell a table cell holds.
    static constexpr int kGoodsCellTag = 1;

protected:
    // The node the table is built in (bound by a subclass).
    void setContainer(kite::Node* node) { container_ = node; }
    void setPageNode(kite::Node* node);
    // A table cell showing the goods (the free cell's goods cell refilled, or a new one).
    kite::TableViewCell* goodsCell(kite::TableView* table, QX_ShopGoodsItem* goods, bool tutorialBinding = false);

    int cellCount_ = 0;
    kite::Node* pageNode_ = nullptr;
    kite::Point pageNodePosition_;

private:
    kite::Size cellSize_;
    kite::RefPtr<QX_ShopInfo> shop_;
    kite::RefPtr<kite::TableView> table_;
    kite::Node* container_ = nullptr;
    unsigned short shopId_ = 0;
};
