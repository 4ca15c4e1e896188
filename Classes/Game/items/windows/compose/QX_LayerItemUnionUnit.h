// The cell of the pet piece page: one piece stack with its product's icon and
// stars, "%d/%d" of count and pieces needed, the enough mark, and how many
// universal pieces a compose would take.
//
// Layout "res/obj_item_patch.ccbi" ("size" gives the cell size). The cell
// keeps the stack's uid, not its record (a reply may free the record), and
// looks the stack up at each redraw and press. A stack whose template needs
// 0 pieces shows no mark and no universal-piece text. The page keeps its
// cells: refill() shows another stack in the same cell exactly as a cell made
// for it shows it (the layout's first state back, then setData).
//
// Universal pieces: their name is chosen by the piece's own star 2 to 4
// (21141 to 21143 for pet pieces, 21144 to 21146 for others); the owned count
// by the product pet's star 3 to 5 for pet pieces, by the piece's star 2 to 4
// for others.
#pragma once

#include <vector>

#include "QX_NodeSnapshot.h"
#include "QX_ResWindow.h"
#include "kite/layout/LayoutDeclaration.h"

class QX_ItemData;
namespace kite {
class Sprite;
class TtfLabel;
}  // namespace kite

class QX_LayerItemUnionUnit : public QX_ResWindow, public kite::DeclaredLayout<QX_LayerItemUnionUnit> {
public:
    static constexpr const char* kLayoutFile = "res/obj_item_patch.ccbi";
    static constexpr const char* kExtraText = "额外消耗%d个%s可以合成";
    static constexpr const char* kAllowanceText = "最多只能使用%d个%s";
    static constexpr float kComposeWaitSeconds = 15.0f;
    static constexpr int kDetailZ = 4;
    static constexpr unsigned char kPetPieceType = 20;

    KITE_CREATE(QX_LayerItemUnionUnit)
    bool init() override;
    static const kite::LayoutDeclaration& declaration();
    // Keeps the stack's uid and redraws (null: no stack).
    void setData(QX_ItemData* stack);
    bool canRefill() const { return firstState_.isTaken(); }
    // Shows another stack as a new cell given it by setData shows it.
    void refill(QX_ItemData* stack);
    unsigned long long getStackUID() const { return uid_; }
    kite::Size getCellSize() const { return cellSize_; }

    void onResetWnd() override;
    void onSoldClick(kite::Object* sender);
    void onCheckClick(kite::Object* sender);

    kite::TtfLabel* getNameLabel() const { return m_pItemName; }
    kite::TtfLabel* getCountLabel() const { return m_pNum; }
    kite::Node* getEnoughMark() const { return m_pNodeEnough; }
    kite::TtfLabel* getNeedLabel() const { return m_pNeedPiece; }
    kite::Node* getIconHolder() const { return node_icon; }
    std::vector<kite::Sprite*> stars() const { return {star1, star2, star3, star4, star5, star6, star7}; }

private:
    unsigned long long uid_ = 0;
    kite::Size cellSize_;
    QX_NodeSnapshot firstState_;
    kite::RefPtr<kite::Node> icon_;  // the product's icon in "node_icon", kept from redraw to redraw
    bool iconShown_ = false;         // the last redraw filled the icon
    kite::Node* size = nullptr;
    kite::TtfLabel* m_pItemName = nullptr;
    kite::TtfLabel* m_pNum = nullptr;
    kite::Sprite* star1 = nullptr;
    kite::Sprite* star2 = nullptr;
    kite::Sprite* star3 = nullptr;
    kite::Sprite* star4 = nullptr;
    kite::Sprite* star5 = nullptr;
    kite::Sprite* star6 = nullptr;
    kite::Sprite* star7 = nullptr;
    kite::Node* node_icon = nullptr;
    kite::Node* m_pNodeEnough = nullptr;
    kite::TtfLabel* m_pNeedPiece = nullptr;
};
