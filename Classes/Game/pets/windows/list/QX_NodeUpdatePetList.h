// The experience-item picker of the pet level-up window: a table of the
// player's experience items (the item manager's order, taken when the picker
// opens), one kind-13 item cell a row, in which up to eight are chosen. The
// cells toggle their item in the chosen list, which the picker shares with
// the level-up window and retains (the window may swap its own list while the
// picker lives). Both closers redraw the level-up window below and close.
//
// Rows are as high as a pet row (the all-ones template row measures them).
//
// Layout "res/card_layer_expcardlist.ccbi": "m_pListSize" (the table's area);
// control handler "onSoldClick", menu handler "onCloseClick".
#pragma once

#include "QX_ResWindow.h"
#include "kite/base/ObjectArray.h"
#include "kite/layout/LayoutDeclaration.h"
#include "kite/ui/TableView.h"

class QX_NodeUpdatePetList : public QX_ResWindow,
                             public kite::TableViewDataSource,
                             public kite::TableViewDelegate,
                             public kite::DeclaredLayout<QX_NodeUpdatePetList> {
public:
    static constexpr const char* kLayoutFile = "res/card_layer_expcardlist.ccbi";
    static constexpr unsigned int kMaxChosen = 8;
    static constexpr int kCellTag = 1;
    static constexpr int kItemKind = 13;

    // A null list makes an empty one of the picker's own. Null when the layout cannot be read.
    static QX_NodeUpdatePetList* create(kite::ObjectArray* chosen, unsigned long long petUid);
    using QX_ResWindow::init;
    virtual bool init(kite::ObjectArray* chosen, unsigned long long petUid);
    ~QX_NodeUpdatePetList() override;
    static const kite::LayoutDeclaration& declaration();

    // The chosen items (QX_ItemData).
    kite::ObjectArray* getSoldList() const { return chosen_.get(); }
    unsigned long long getPetUID() const { return petUid_; }
    // Scrolls the item's row into view when it lies below the first screenful.
    void setShowNode(unsigned long long itemUid);

    kite::Size cellSizeForTable(kite::TableView*) override { return rowSize_; }
    kite::TableViewCell* tableCellAtIndex(kite::TableView* table, unsigned int idx) override;
    unsigned int numberOfCellsInTableView(kite::TableView*) override { return rowCount_; }
    void tableCellTouched(kite::TableView* table, kite::TableViewCell* cell) override;

    void onSoldClick(kite::Object* sender, unsigned int events);
    void onCloseClick(kite::Object* sender);

    // ---- Read-back
    kite::ObjectArray* getItems() const { return items_.get(); }
    kite::TableView* getTable() const { return table_.get(); }
    kite::Size getRowSize() const { return rowSize_; }
    kite::Node* getListSize() const { return m_pListSize; }

protected:
    QX_NodeUpdatePetList() = default;
    template <class T, class... Args>
    friend T* kite::createAutoreleased(Args&&... args);

private:
    void close();
    bool isChosen(unsigned long long uid) const;

    kite::RefPtr<kite::ObjectArray> items_;
    kite::RefPtr<kite::ObjectArray> chosen_;
    unsigned int rowCount_ = 0;
    kite::Size rowSize_;
    unsigned long long petUid_ = 0;
    kite::RefPtr<kite::TableView> table_;
    kite::Node* m_pListSize = nullptr;
};
