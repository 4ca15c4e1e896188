// One formula of the formula list: the name and icon of the formula's item,
// its frame by star, the piece mark, and a mark when spare pets or spare
// items cover the formula's materials. A touch hands the cell to the nearest
// compose hub above it. The cell is tagged with its compose id.
//
// Layout "res/item_node_card2.ccbi".
#pragma once

#include "QX_ResWindow.h"
#include "kite/layout/LayoutDeclaration.h"

namespace kite {
class Menu;
class Sprite;
class TtfLabel;
}  // namespace kite

class QX_NodeFormulaUnit : public QX_ResWindow, public kite::DeclaredLayout<QX_NodeFormulaUnit> {
public:
    static constexpr const char* kLayoutFile = "res/item_node_card2.ccbi";

    // Null (logged) when no formula has that id or the layout cannot be read.
    static QX_NodeFormulaUnit* create(unsigned short composeId);
    using QX_ResWindow::init;
    bool init(unsigned short composeId);
    static const kite::LayoutDeclaration& declaration();
    void onResetWnd() override;
    void onFormulaClicked(kite::Object* sender);

    unsigned short getComposeID() const { return composeId_; }
    unsigned short getComposeType() const { return composeType_; }
    kite::Node* getCompleteMark() const { return complate; }
    kite::Node* getPieceMark() const { return m_pSpriteDebris; }

protected:
    QX_NodeFormulaUnit() = default;
    template <class T, class... Args>
    friend T* kite::createAutoreleased(Args&&... args);

private:
    unsigned short composeId_ = 0;
    unsigned short composeType_ = 0;
    kite::Node* complate = nullptr;
    kite::Sprite* bgframe = nullptr;
    kite::Sprite* IconFrame = nullptr;
    kite::TtfLabel* name = nullptr;
    kite::Node* m_pSpriteDebris = nullptr;
    kite::Menu* scroller = nullptr;
};
