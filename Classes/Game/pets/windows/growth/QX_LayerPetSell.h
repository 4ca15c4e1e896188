// The sale window: every pet outside the formation (the manager's list read
// from the last record to the first) in pet rows of unit type 6; the player
// marks pets (the ready-for-sale flag of the records, cleared when the window
// is built), or lets the window mark every three-star card, and sells them at
// once (10414 {n, n x pet id}). Reply 10415, result 1: the rewards' popup, the
// list read again; 2 to 4: a box with the reason.
//
// The manager clears every flag after a failed sale; the window then counts
// and marks again from the flags, so the next commit never sends an empty
// sale.
//
// Layout "res/gui_main_generalsale.ccbi": "m_pText_pet" (the count marked),
// "scrollsize" (the table's area); menu handlers "onBackClicked",
// "onCommitClicked", "onAutoClicked".
#pragma once

#include <vector>

#include "QX_ReplyRegistration.h"
#include "QX_ResWindow.h"
#include "kite/base/ObjectArray.h"
#include "kite/layout/LayoutDeclaration.h"
#include "kite/ui/TableView.h"

class QX_MsgBuffer;
class SocketResponse;
namespace kite {
class TableViewCell;
class TtfLabel;
}  // namespace kite

class QX_LayerPetSell : public QX_ResWindow,
                        public kite::TableViewDataSource,
                        public kite::TableViewDelegate,
                        public kite::DeclaredLayout<QX_LayerPetSell> {
public:
    static constexpr const char* kLayoutFile = "res/gui_main_generalsale.ccbi";
    static constexpr int kUnitType = 6;
    static constexpr int kRowTag = 1;
    static constexpr unsigned char kAutoStar = 3;
    static constexpr float kSaleWaitSeconds = 600.0f;

    static QX_LayerPetSell* create();
    bool init() override;
    static const kite::LayoutDeclaration& declaration();

    // Called by the rows of unit type 6.
    void addToSell(unsigned long long petId);
    void removeFromSell(unsigned long long petId);
    void reloadArray();
    void reloadCellData(kite::TableViewCell* cell, unsigned int index);
    // The flagged listed pets, in list order.
    std::vector<unsigned long long> flaggedIds() const;
    bool sendpet_sell();
    void recvpet_sell(QX_MsgBuffer* buffer);

    kite::Size cellSizeForTable(kite::TableView*) override { return rowSize_; }
    kite::TableViewCell* tableCellAtIndex(kite::TableView* table, unsigned int idx) override;
    unsigned int numberOfCellsInTableView(kite::TableView*) override { return pets_->count(); }
    void tableCellTouched(kite::TableView* table, kite::TableViewCell* cell) override;

    void onBackClicked(kite::Object* sender);
    void onCommitClicked(kite::Object* sender);
    void onAutoClicked(kite::Object* sender);
    void onMsgRecv(kite::Object* client, SocketResponse* response);

    // ---- Read-back
    kite::ObjectArray* getPets() const { return pets_.get(); }
    int getCount() const { return count_; }
    kite::TtfLabel* getCountLabel() const { return m_pText_pet; }
    kite::TableView* getTable() const { return table_.get(); }

protected:
    QX_LayerPetSell();
    template <class T, class... Args>
    friend T* kite::createAutoreleased(Args&&... args);

private:
    void showCount();
    void recount();

    kite::RefPtr<kite::ObjectArray> pets_;
    int count_ = 0;
    kite::Size rowSize_;
    kite::RefPtr<kite::TableView> table_;
    kite::TtfLabel* m_pText_pet = nullptr;
    kite::Node* scrollsize = nullptr;

    QX_ReplyRegistration replies_{this, &QX_LayerPetSell::onMsgRecv, {10415}};
};
