// The equipment change list of one pet's equipment place: the item the pet
// wears there (if any) on top, the candidates below, each a change cell.
//
// Places 1 to 6 list the owned items of types 1, 34, 2, 33, 36 and 35 (any
// other place lists nothing); the worn item is never a candidate, and items
// other pets wear come after all unworn ones, each group in list order.
// Layout "res/card_layer_switchequipment.ccbi": "SubItemPositionSign" (the
// list area when the place holds an item), "SubItemPositionSign2" (when it is
// empty), "equip" (the worn item's cell); menu handler "onCloseClicked". Any
// change reply (10612) closes the list; the item manager applies it, and a
// refused one (result other than 1) shows the manager's failure text.
#pragma once

#include <vector>

#include "QX_ReplyRegistration.h"
#include "QX_ResWindow.h"
#include "kite/layout/LayoutDeclaration.h"
#include "kite/ui/TableView.h"

class SocketResponse;

class QX_LayerListEquipChange : public QX_ResWindow,
                                public kite::TableViewDataSource,
                                public kite::TableViewDelegate,
                                public kite::DeclaredLayout<QX_LayerListEquipChange> {
public:
    static constexpr const char* kLayoutFile = "res/card_layer_switchequipment.ccbi";

    // Null when the layouts cannot be read.
    static QX_LayerListEquipChange* create(int kind, unsigned char position, unsigned long long itemUid,
                                           unsigned long long petUid);
    using QX_ResWindow::init;
    bool init(int kind, unsigned char position, unsigned long long itemUid, unsigned long long petUid);
    static const kite::LayoutDeclaration& declaration();
    std::vector<const kite::LayoutDeclaration*> layoutDeclarations() const override;
    // The cells' layout, read with this window as owner for its "cellSize" only.
    static const kite::LayoutDeclaration& cellSizeDeclaration();
    const kite::LayoutDeclaration* layoutDeclaration() const override;
    // The item type a place lists, 0 for none.
    static unsigned char itemTypeOfPosition(unsigned char position);

    int getSubType() const { return kind_; }
    unsigned char getItemPos() const { return position_; }
    unsigned long long getItemUID() const { return itemUid_; }
    unsigned long long getPetUID() const { return petUid_; }
    const std::vector<unsigned long long>& getCandidates() const { return candidates_; }

    void onResetWnd() override;
    void onCloseClicked(kite::Object* sender);
    void onMsgRecv(kite::Object* client, SocketResponse* response);

    kite::Size cellSizeForTable(kite::TableView*) override { return cellSize_; }
    kite::TableViewCell* tableCellAtIndex(kite::TableView* table, unsigned int idx) override;
    unsigned int numberOfCellsInTableView(kite::TableView*) override {
        return static_cast<unsigned int>(candidates_.size());
    }
    void tableCellTouched(kite::TableView* table, kite::TableViewCell* cell) override;

    kite::Node* getListArea() const { return itemUid_ != 0 ? SubItemPositionSign : SubItemPositionSign2; }
    kite::Node* getCurrentHolder() const { return equip; }
    kite::TableView* getTable() const { return table_.get(); }

protected:
    QX_LayerListEquipChange() = default;
    template <class T, class... Args>
    friend T* kite::createAutoreleased(Args&&... args);

private:
    int kind_ = 0;
    unsigned char position_ = 0;
    unsigned long long itemUid_ = 0;
    unsigned long long petUid_ = 0;
    // Uids only: the bag replies may replace the records.
    std::vector<unsigned long long> candidates_;
    kite::RefPtr<kite::TableView> table_;
    kite::Size cellSize_;
    const kite::LayoutDeclaration* reading_ = nullptr;  // the declaration of the layout being read
    kite::Node* cellSizeNode_ = nullptr;
    // Reads the cells' layout for its "cellSize".
    kite::Size readCellSize();
    kite::Node* SubItemPositionSign = nullptr;
    kite::Node* SubItemPositionSign2 = nullptr;
    kite::Node* equip = nullptr;
    QX_ReplyRegistration replies_{this, &QX_LayerListEquipChange::onMsgRecv, {10612}};
};
