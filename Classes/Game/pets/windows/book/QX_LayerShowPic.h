// Folder pets/windows/book: the picture book, its pages, sections, icons and entrance.
//
// The picture book (function type 106): three pages, 0 pets, 1 equipment and
// 2 treasures. The pet and equipment pages are star-section columns
// (QX_LayerPicDeploy); the treasure page is a table of rows of five icons,
// its first row on top. The treasure entries are built once per window; the
// sections fill on their first opening, so what is collected while the window
// is open shows the next time.
//
// Layout "res/main_layer_handbook.ccbi": "m_pContainer" (the page area,
// stretched by the screen height), the page buttons "btPet", "btEquip",
// "btTreasure"; menu handlers "onPetClicked", "onEquipClicked",
// "onTreasureClicked", "onCloseClicked" (back to the home page) and
// "onDetailClicked" (the detail of the sender's tag: a pet form on page 0,
// an item otherwise). Another page than 0 to 2 shows nothing ("unkown type").
#pragma once

#include "QX_ResWindow.h"
#include "kite/layout/LayoutDeclaration.h"
#include "kite/ui/TableView.h"

namespace kite {
class SpriteMenuItem;
class ObjectArray;
}  // namespace kite

class QX_LayerShowPic : public QX_ResWindow,
                        public kite::TableViewDataSource,
                        public kite::DeclaredLayout<QX_LayerShowPic> {
public:
    enum kShowPicType { kPets = 0, kEquipment = 1, kTreasures = 2 };
    static constexpr const char* kLayout = "res/main_layer_handbook.ccbi";
    static constexpr int kColumns = 5;
    static constexpr float kTreasureOffsetX = 30;
    static constexpr int kDetailZ = 4;

    // Null when the layout cannot be read.
    static QX_LayerShowPic* create(int page);
    using QX_ResWindow::init;
    virtual bool init(int page);
    ~QX_LayerShowPic() override;
    static const kite::LayoutDeclaration& declaration();

    void onResetWnd() override;

    // ---- Treasure table
    kite::Size cellSizeForTable(kite::TableView*) override { return cellSize_; }
    kite::TableViewCell* tableCellAtIndex(kite::TableView* table, unsigned int idx) override;
    unsigned int numberOfCellsInTableView(kite::TableView*) override { return rowCount(); }

    // ---- Handlers
    void onPetClicked(kite::Object* sender);
    void onEquipClicked(kite::Object* sender);
    void onTreasureClicked(kite::Object* sender);
    void onCloseClicked(kite::Object* sender);
    void onDetailClicked(kite::Object* sender);

    // ---- Read-back
    int getPage() const { return page_; }
    unsigned int rowCount() const;
    kite::ObjectArray* getTreasureEntries() const { return treasures_.get(); }
    kite::Node* getContainer() const { return m_pContainer; }
    kite::TableView* getTable() const { return table_.get(); }
    kite::SpriteMenuItem* getPageButton(int page) const;

protected:
    QX_LayerShowPic() = default;
    template <class T, class... Args>
    friend T* kite::createAutoreleased(Args&&... args);

private:
    void showPage(int page);
    void buildTreasures();

    int page_ = kPets;
    kite::Size cellSize_;
    kite::RefPtr<kite::ObjectArray> treasures_;
    kite::RefPtr<kite::TableView> table_;
    kite::Node* m_pContainer = nullptr;
    kite::SpriteMenuItem* btPet = nullptr;
    kite::SpriteMenuItem* btEquip = nullptr;
    kite::SpriteMenuItem* btTreasure = nullptr;
};
