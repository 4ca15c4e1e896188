// The cell of the backpack's piece page: one piece stack with its stars,
// "%d/%d" of count and pieces needed, its description, icon, name and frame,
// and the compose node shown from count = pieces needed on (universal pieces
// are not counted here; a template that needs no piece shows none and composes
// nothing).
//
// Layout "res/item_node_compose.ccbi"; one cell size ("m_pNodeSize") is shared
// by all cells and measured on a throw-away cell the first time it is asked.
// The cell keeps the uid and looks the stack up at each redraw and press.
// The page keeps its cells: refill() shows another stack in the same cell
// exactly as a cell made for it shows it (the layout's first state back, then
// the redraw).
#pragma once

#include <vector>

#include "QX_NodeSnapshot.h"
#include "QX_ResWindow.h"
#include "kite/layout/LayoutDeclaration.h"

namespace kite {
class Sprite;
class TtfLabel;
}  // namespace kite

class QX_NodeItemDebris : public QX_ResWindow, public kite::DeclaredLayout<QX_NodeItemDebris> {
public:
    static constexpr const char* kLayoutFile = "res/item_node_compose.ccbi";
    static constexpr float kComposeWaitSeconds = 30.0f;
    static constexpr int kDetailZ = 4;

    // Null when the layout cannot be read.
    static QX_NodeItemDebris* create(unsigned long long pieceUid);
    using QX_ResWindow::init;
    bool init(unsigned long long pieceUid);
    static const kite::LayoutDeclaration& declaration();
    // The shared cell size; (-1, 0) while no cell could be measured.
    static kite::Size getSize();

    bool canRefill() const { return firstState_.isTaken(); }
    // Shows another stack as a cell made by create(pieceUid) shows it.
    void refill(unsigned long long pieceUid);

    unsigned long long getPieceUID() const { return uid_; }
    unsigned short getPieceID() const { return templateId_; }

    void onResetWnd() override;
    void onComposeClicked(kite::Object* sender);
    void onDetailClicked(kite::Object* sender);

    kite::Node* getComposeNode() const { return m_pNodeCompose; }
    kite::TtfLabel* getCountLabel() const { return m_pTTFCount; }
    kite::TtfLabel* getNameLabel() const { return m_pTTFName; }
    kite::TtfLabel* getDescriptionLabel() const { return m_pTTFDescription; }
    std::vector<kite::Sprite*> stars() const {
        return {m_pStar1, m_pStar2, m_pStar3, m_pStar4, m_pStar5, m_pStar6, m_pStar7};
    }

private:
    static kite::Size size_;
    unsigned long long uid_ = 0;
    unsigned short templateId_ = 0;
    QX_NodeSnapshot firstState_;
    kite::Node* m_pNodeSize = nullptr;
    kite::TtfLabel* m_pTTFName = nullptr;
    kite::TtfLabel* m_pTTFDescription = nullptr;
    kite::Node* m_pNodeCompose = nullptr;
    kite::TtfLabel* m_pTTFCount = nullptr;
    kite::Sprite* m_pSpriteIcon = nullptr;
    kite::Sprite* m_pSpriteFrame = nullptr;
    kite::Sprite* m_pStar1 = nullptr;
    kite::Sprite* m_pStar2 = nullptr;
    kite::Sprite* m_pStar3 = nullptr;
    kite::Sprite* m_pStar4 = nullptr;
    kite::Sprite* m_pStar5 = nullptr;
    kite::Sprite* m_pStar6 = nullptr;
    kite::Sprite* m_pStar7 = nullptr;
};
