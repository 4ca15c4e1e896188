// The first material's chooser of an empty compose page: a pet tab and an
// equipment tab over every spare pet or piece of equipment of 6 stars or less
// (the pools' own order). A pick goes to the nearest compose page above the
// chooser (which also fixes the page's kind) and closes the chooser.
//
// Layout "res/item_layer_list6.ccbi". The row size is the size of a row of the
// kind the chooser was made with, kept when the tab changes. While it exists
// the main-screen chat button is hidden under "QX_LayerChooseMaterial".
#pragma once

#include <vector>

#include "QX_NodeSelectDelegate.h"
#include "QX_ResWindow.h"
#include "kite/layout/LayoutDeclaration.h"
#include "kite/ui/TableView.h"

namespace kite {
class MenuItem;
class TtfLabel;
}  // namespace kite

class QX_LayerChooseMaterial : public QX_ResWindow,
                               public kite::TableViewDataSource,
                               public QX_NodeSelectDelegate,
                               public kite::DeclaredLayout<QX_LayerChooseMaterial> {
public:
    static constexpr const char* kLayoutFile = "res/item_layer_list6.ccbi";
    static constexpr const char* kChatKey = "QX_LayerChooseMaterial";
    static constexpr unsigned char kMaxStar = 6;

    static QX_LayerChooseMaterial* create(unsigned short kind);
    QX_LayerChooseMaterial();
    ~QX_LayerChooseMaterial() override;
    using QX_ResWindow::init;
    bool init(unsigned short kind);
    static const kite::LayoutDeclaration& declaration();

    void setTitle(const char* text);
    void onResetWnd() override;
    void onNodeSelected(unsigned long long uid, unsigned short kind) override;
    void onPetClicked(kite::Object* sender);
    void onEquipClicked(kite::Object* sender);
    void onCloseClick(kite::Object* sender);

    kite::Size cellSizeForTable(kite::TableView*) override { return cellSize_; }
    kite::TableViewCell* tableCellAtIndex(kite::TableView* table, unsigned int idx) override;
    unsigned int numberOfCellsInTableView(kite::TableView*) override {
        return static_cast<unsigned int>(candidates_.size());
    }

    unsigned short getKind() const { return kind_; }
    const std::vector<unsigned long long>& getCandidates() const { return candidates_; }
    kite::Size getCellSize() const { return cellSize_; }
    kite::TableView* getTable() const { return table_.get(); }
    kite::MenuItem* getPetTab() const { return tab_pet; }
    kite::MenuItem* getEquipTab() const { return tab_equip; }

private:
    std::vector<unsigned long long> candidates_;
    unsigned short kind_ = 1;
    kite::Size cellSize_;
    kite::RefPtr<kite::TableView> table_;
    kite::Node* node_list = nullptr;
    kite::Node* node_selected = nullptr;
    kite::TtfLabel* chapterText = nullptr;
    kite::MenuItem* tab_pet = nullptr;
    kite::MenuItem* tab_equip = nullptr;
};
