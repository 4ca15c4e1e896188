// Folder pets/windows/list: the pet list, its rows, the select rows and the pickers, the pieces tab and the sprite room.
//
// The pet list: the one table window in which the player's pets are looked at
// or picked. The layer type chooses layout, filter, order, the rows' buttons
// and the way back:
//
//   0  pet room (Type 1) and the compose page's pets tab   "res/card_layer_list.ccbi"   every pet
//   1  formation slot change (Pos = slot, Type 0 or 2)     changelist when Type 0 or 2  no experience cards
//   2  level-up window, change pet                         "res/card_layer_changelist.ccbi"  no experience cards
//   3  rank-up window, change pet                          changelist                   every pet
//   4  rank-up window, material (type id, excluded pet)    changelist                   same star, free pets
//   7  equipment page change (as 1)                        as 1                         no experience cards
//   8  guard window, choose guard                          changelist                   no experience cards, none in the formation
//   any other: as 0.
//
// Each row is a QX_NodePetUnit of unit type = layer type; a free cell of the
// table is reused with its row, filled again for the cell's new pet (a row
// that cannot show it is made anew), before a new cell is made. Rows are
// measured on a template row (the all-ones id).
//
// Replies 10408 (stand-up) and 10453: result 1 stops the list's schedules
// and pops it with a redraw of the window below; other results leave it open
// (the formation data reports them). While the list exists the chat layer is
// hidden under "QX_NodePetList"; it stays hidden after the list closes until
// another window shows it.
//
// The stand-up of a change row raises "等待" for 15 s and sends 10407 with
// slot Pos + 1 on a Type 0 list. Lists of other Types raise the indicator too
// but send nothing (a log line); the indicator then ends by its time limit.
//
// Layout members: "now_show_node" (count label), "scrollsize" (the table's
// area), "Preson" (the pets tab), "nodePiece", "m_pNodePet" (badge of the
// pieces tab), "m_pPetNumber", "m_pTTFTitleName1", "m_pTTFTitleName2"; menu
// handlers "onCloseClick", "onSoldClick", "OnClickUnion",
// "onLevelUpClicked", "onQualityUpClicked"; control handler "onPetPicClicked".
#pragma once

#include "QX_ReplyRegistration.h"
#include "QX_Request.h"
#include "QX_ResWindow.h"
#include "kite/layout/LayoutDeclaration.h"
#include "kite/ui/TableView.h"

class SocketResponse;
namespace kite {
class ObjectArray;
class SpriteMenuItem;
class TtfLabel;
}  // namespace kite

class QX_NodePetList : public QX_ResWindow,
                       public kite::TableViewDataSource,
                       public kite::TableViewDelegate,
                       public kite::DeclaredLayout<QX_NodePetList> {
public:
    static constexpr const char* kListLayout = "res/card_layer_list.ccbi";
    static constexpr const char* kChangeLayout = "res/card_layer_changelist.ccbi";
    static constexpr const char* kChatKey = "QX_NodePetList";
    static constexpr float kStandUpWaitSeconds = 15.0f;
    static constexpr int kRowTag = 1;
    static constexpr QX_RequestIds kStandUp{10407, 10408};
    static constexpr unsigned short kOtherChange = 10453;

    // Null when the layout cannot be read.
    static QX_NodePetList* create(int layerType);
    static QX_NodePetList* create(int layerType, unsigned short typeId, unsigned long long petId);
    static QX_NodePetList* create(int layerType, int pos, int type);
    using QX_ResWindow::init;
    virtual bool init(int layerType, int pos, int type, unsigned short typeId, unsigned long long petId);
    ~QX_NodePetList() override;
    static const kite::LayoutDeclaration& declaration();

    virtual int getType() const { return type_; }
    virtual void setType(int type) { type_ = type; }
    virtual int getLayerType() const { return layerType_; }
    virtual void setLayerType(int layerType) { layerType_ = layerType; }
    virtual int getPos() const { return pos_; }
    virtual void setPos(int pos) { pos_ = pos; }
    virtual bool getCanTouch() const { return canTouch_; }
    virtual void setCanTouch(bool canTouch) { canTouch_ = canTouch; }

    // The layout file of a layer type and Type.
    static const char* layoutFor(int layerType, int type);
    void reloadArray();
    void sortArray();
    void reloadPet();
    void sendpet_standup(unsigned long long petId);
    void setTableTouch(bool canTouch);
    void onResetWnd() override;

    // ---- Table
    kite::Size cellSizeForTable(kite::TableView*) override { return rowSize_; }
    kite::TableViewCell* tableCellAtIndex(kite::TableView* table, unsigned int idx) override;
    unsigned int numberOfCellsInTableView(kite::TableView*) override { return rowCount_; }
    void tableCellTouched(kite::TableView* table, kite::TableViewCell* cell) override;
    virtual void reloadCellData(kite::TableViewCell* cell, unsigned int idx);

    // ---- Handlers
    void onCloseClick(kite::Object* sender);
    void onSoldClick(kite::Object* sender);
    void OnClickUnion(kite::Object* sender);
    void onLevelUpClicked(kite::Object* sender);
    void onQualityUpClicked(kite::Object* sender);
    void onPetPicClicked(kite::Object* sender, unsigned int events);
    void onMsgRecv(kite::Object* client, SocketResponse* response);

    // ---- Read-back
    kite::ObjectArray* getPetArray() const { return pets_.get(); }
    unsigned int getRowCount() const { return rowCount_; }
    kite::Size getRowSize() const { return rowSize_; }
    kite::TableView* getTable() const { return table_.get(); }
    kite::TtfLabel* getCountLabel() const { return now_show_node; }
    kite::TtfLabel* getTitle(int i) const { return i == 1 ? m_pTTFTitleName1 : (i == 2 ? m_pTTFTitleName2 : nullptr); }
    kite::Node* getPieceBadge() const { return m_pNodePet; }
    kite::TtfLabel* getPieceNumber() const { return m_pPetNumber; }
    unsigned short getFilterTypeID() const { return typeId_; }
    unsigned long long getExcludedPetID() const { return excludedPet_; }
    const QX_ReplyRegistration& replies() const { return replies_; }

protected:
    QX_NodePetList() = default;
    template <class T, class... Args>
    friend T* kite::createAutoreleased(Args&&... args);

    kite::RefPtr<kite::ObjectArray> pets_;
    unsigned int rowCount_ = 0;

private:
    bool showsCountAtOpen() const;
    void writeCount();

    int layerType_ = 0;
    int pos_ = 0;
    int type_ = 0;
    bool canTouch_ = true;
    unsigned short typeId_ = 0;
    unsigned long long excludedPet_ = 0;
    kite::Size rowSize_;
    kite::RefPtr<kite::TableView> table_;

    kite::TtfLabel* now_show_node = nullptr;
    kite::Node* scrollsize = nullptr;
    kite::SpriteMenuItem* Preson = nullptr;
    kite::Node* nodePiece = nullptr;
    kite::Node* m_pNodePet = nullptr;
    kite::TtfLabel* m_pPetNumber = nullptr;
    kite::TtfLabel* m_pTTFTitleName1 = nullptr;
    kite::TtfLabel* m_pTTFTitleName2 = nullptr;

    QX_ReplyRegistration replies_{this, &QX_NodePetList::onMsgRecv, {kStandUp.replyId, kOtherChange}};
};
