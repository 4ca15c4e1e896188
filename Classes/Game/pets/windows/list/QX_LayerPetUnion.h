// The pieces tab of the pet room: the player's pet pieces (count above 0), one
// piece cell (QX_LayerItemUnionUnit, which sends the compose itself) a row,
// the counts of the universal pieces 21141 to 21143 and the badge of the pets
// that can be composed now. Reply 10632, result 1: the page redraws on the
// next tick and the new pet shows in the one-reward popup at z 4. Only the
// waiting indicator is taken down: the item manager may already have shown a
// box for the same reply.
//
// Order of the pieces: a piece that can compose a pet now comes first, among
// those the smaller pet id; among the others the larger count, then the higher
// star of the pet, then the smaller pet id; full ties keep the manager's order.
//
// Layout "res/card_layer_list.ccbi" (the pet list's): "Preson", "Union",
// "listcmd", "scrollsize2", "now_show_node", "m_pComonPetPiece3Num" to
// "m_pComonPetPiece5Num", "m_pNodePet", "m_pPetNumber", "nodePiece"; menu
// handlers "OnClickPreson", "onCloseClick".
#pragma once

#include "QX_ReplyRegistration.h"
#include "QX_ResWindow.h"
#include "kite/base/ObjectArray.h"
#include "kite/layout/LayoutDeclaration.h"
#include "kite/ui/TableView.h"

class QX_MsgBuffer;
class SocketResponse;
namespace kite {
class SpriteMenuItem;
class TtfLabel;
}  // namespace kite

class QX_LayerPetUnion : public QX_ResWindow,
                         public kite::TableViewDataSource,
                         public kite::TableViewDelegate,
                         public kite::DeclaredLayout<QX_LayerPetUnion> {
public:
    static constexpr const char* kLayoutFile = "res/card_layer_list.ccbi";
    static constexpr unsigned short kCommonPieces[3] = {21141, 21142, 21143};
    static constexpr int kPopupZ = 4;

    static QX_LayerPetUnion* create();
    bool init() override;
    static const kite::LayoutDeclaration& declaration();

    void getListAndSort();
    void recvitem_compound(QX_MsgBuffer* buffer);
    void onResetWnd() override;

    kite::Size cellSizeForTable(kite::TableView*) override { return rowSize_; }
    kite::TableViewCell* tableCellAtIndex(kite::TableView* table, unsigned int idx) override;
    unsigned int numberOfCellsInTableView(kite::TableView*) override { return pieces_->count(); }
    void tableCellTouched(kite::TableView* table, kite::TableViewCell* cell) override;

    void OnClickPreson(kite::Object* sender);
    void onCloseClick(kite::Object* sender);
    void onMsgRecv(kite::Object* client, SocketResponse* response);

    // ---- Read-back
    kite::ObjectArray* getPieces() const { return pieces_.get(); }
    kite::TtfLabel* label(const char* member) const;
    kite::Node* getBadge() const { return m_pNodePet; }
    kite::TableView* getTable() const { return table_.get(); }

protected:
    QX_LayerPetUnion();
    template <class T, class... Args>
    friend T* kite::createAutoreleased(Args&&... args);

private:
    void showLabels();

    kite::RefPtr<kite::ObjectArray> pieces_;
    kite::Size rowSize_;
    kite::RefPtr<kite::TableView> table_;

    kite::SpriteMenuItem* Preson = nullptr;
    kite::SpriteMenuItem* Union = nullptr;
    kite::Node* listcmd = nullptr;
    kite::Node* scrollsize2 = nullptr;
    kite::TtfLabel* now_show_node = nullptr;
    kite::TtfLabel* m_pComonPetPiece3Num = nullptr;
    kite::TtfLabel* m_pComonPetPiece4Num = nullptr;
    kite::TtfLabel* m_pComonPetPiece5Num = nullptr;
    kite::Node* m_pNodePet = nullptr;
    kite::TtfLabel* m_pPetNumber = nullptr;
    kite::Node* nodePiece = nullptr;

    QX_ReplyRegistration replies_{this, &QX_LayerPetUnion::onMsgRecv, {10632}};
};
