// The refine material list: the refine window's candidate materials (lowest
// rank, then lowest level, first), one kind-11 item cell a row. A cell's
// "choose" hands its item to the refine window below (the list's logic
// parent) and the list closes on the next frame.
//
// Layouts: "res/item_node_unitopen.ccbi" (the cells'; its "cellSize") and
// "res/item_layer_list.ccbi" ("node_list", the table's area; menu handler
// "onCloseClick").
#pragma once

#include <vector>

#include "QX_ResWindow.h"
#include "kite/layout/LayoutDeclaration.h"
#include "kite/ui/TableView.h"

class QX_LayerListItemEnhance : public QX_ResWindow,
                                public kite::TableViewDataSource,
                                public kite::TableViewDelegate,
                                public kite::DeclaredLayout<QX_LayerListItemEnhance> {
public:
    static constexpr const char* kLayoutFile = "res/item_layer_list.ccbi";

    // Null when the layout cannot be read.
    static QX_LayerListItemEnhance* create(unsigned long long mainUid);
    using QX_ResWindow::init;
    bool init(unsigned long long mainUid);
    static const kite::LayoutDeclaration& declaration();
    std::vector<const kite::LayoutDeclaration*> layoutDeclarations() const override;
    // The cells' layout, read with this window as owner for its "cellSize" only.
    static const kite::LayoutDeclaration& cellSizeDeclaration();
    const kite::LayoutDeclaration* layoutDeclaration() const override;

    // Gives the refine window below the material and closes on the next frame.
    void chooseMaterial(unsigned long long uid);
    void closeList();

    void onResetWnd() override;
    void onCloseClick(kite::Object* sender);

    kite::Size cellSizeForTable(kite::TableView*) override { return cellSize_; }
    kite::TableViewCell* tableCellAtIndex(kite::TableView* table, unsigned int idx) override;
    unsigned int numberOfCellsInTableView(kite::TableView*) override {
        return static_cast<unsigned int>(materials_.size());
    }
    void tableCellTouched(kite::TableView* table, kite::TableViewCell* cell) override;

    unsigned long long getMainUID() const { return mainUid_; }
    const std::vector<unsigned long long>& getMaterials() const { return materials_; }
    kite::TableView* getTable() const { return table_.get(); }

protected:
    QX_LayerListItemEnhance() = default;
    template <class T, class... Args>
    friend T* kite::createAutoreleased(Args&&... args);

private:
    unsigned long long mainUid_ = 0;
    std::vector<unsigned long long> materials_;
    kite::RefPtr<kite::TableView> table_;
    kite::Size cellSize_;
    const kite::LayoutDeclaration* reading_ = nullptr;  // the declaration of the layout being read
    kite::Node* cellSizeNode_ = nullptr;
    // Reads the cells' layout for its "cellSize".
    kite::Size readCellSize();
    kite::Node* node_list = nullptr;
};
