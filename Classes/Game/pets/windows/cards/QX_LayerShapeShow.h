// The small popup of a template's three forms
// ("res/card_node_smallview.ccbi" over a full-screen touch blocker): the card
// pictures and names of forms 1 to 3 and a title. The destiny node of the pet
// detail page opens it with the title "组合技能"; "onCloseClicked" removes it.
#pragma once

#include "QX_ResWindow.h"
#include "kite/layout/LayoutDeclaration.h"

class QX_PetTemplate;
namespace kite {
class Sprite;
class TtfLabel;
}  // namespace kite

class QX_LayerShapeShow : public QX_ResWindow, public kite::DeclaredLayout<QX_LayerShapeShow> {
public:
    static constexpr const char* kLayout = "res/card_node_smallview.ccbi";
    static constexpr const char* kFormsTitle = "组合技能";

    KITE_CREATE(QX_LayerShapeShow)
    bool init() override;
    static const kite::LayoutDeclaration& declaration();

    // A null template changes no picture or name; a null title leaves the title.
    virtual void setTemplate(QX_PetTemplate* tmpl, const char* title);
    // The template of the id (none: nothing but the title) under "组合技能".
    void setTypeId(unsigned short typeId);
    void onCloseClicked(kite::Object* sender);
    // Nothing to redraw.
    void onResetWnd() override {}

    kite::Sprite* getShape(int form) const;        // 1 to 3
    kite::TtfLabel* getShapeName(int form) const;  // 1 to 3
    kite::TtfLabel* getTitle() const { return m_pLabelTitle; }

protected:
    QX_LayerShapeShow() = default;
    template <class T, class... Args>
    friend T* kite::createAutoreleased(Args&&... args);

private:
    kite::Sprite* m_pShap1 = nullptr;  // nodes of the popup's own layout
    kite::Sprite* m_pShap2 = nullptr;
    kite::Sprite* m_pShap3 = nullptr;
    kite::TtfLabel* m_pNameShap1 = nullptr;
    kite::TtfLabel* m_pNameShap2 = nullptr;
    kite::TtfLabel* m_pNameShap3 = nullptr;
    kite::TtfLabel* m_pLabelTitle = nullptr;
};
