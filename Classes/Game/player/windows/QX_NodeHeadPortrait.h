// One cell of the head chooser: a pet form's face, the pet head frame of its
// template's star and the form's name, and a button that carries the form's
// head id (type id + shape x 10,000,000) and offers it to the chooser above.
//
// Layout "res/role_node_headportrait.ccbi": "scrollmenu" (does not swallow
// touches), "cellSize" (its size is the cell's), "ItemIcon", "IconFrame",
// "name" and the button "m_pDetailButton" with handler "onDetailClicked".
#pragma once

#include "QX_ResWindow.h"
#include "kite/base/Geometry.h"
#include "kite/layout/LayoutDeclaration.h"

class QX_PetTemplate;
class QX_PicShow;
namespace kite {
class Menu;
class MenuItem;
class Sprite;
class TtfLabel;
}  // namespace kite

class QX_NodeHeadPortrait : public QX_ResWindow, public kite::DeclaredLayout<QX_NodeHeadPortrait> {
public:
    KITE_CREATE(QX_NodeHeadPortrait)
    // Reads the layout; fails when it cannot be read.
    bool init() override;
    static const kite::LayoutDeclaration& declaration();

    // Shows the form of the picture-book entry, drawn from its template.
    void setForm(const QX_PicShow& pic, const QX_PetTemplate& tmpl);
    // Hands the button to the head chooser above the cell.
    void onDetailClicked(kite::Object* sender);

    unsigned int getHeadId() const { return headId_; }
    // The size of "cellSize"; zero without that node.
    kite::Size getCellSize() const;
    kite::MenuItem* getButton() const { return m_pDetailButton; }
    kite::Sprite* getFrame() const { return IconFrame; }
    kite::Sprite* getIcon() const { return ItemIcon; }
    kite::TtfLabel* getNameLabel() const { return name; }

    static constexpr const char* kLayout = "res/role_node_headportrait.ccbi";

private:
    unsigned int headId_ = 0;
    kite::Menu* scrollmenu = nullptr;
    kite::Node* cellSize = nullptr;
    kite::Sprite* ItemIcon = nullptr;
    kite::Sprite* IconFrame = nullptr;
    kite::TtfLabel* name = nullptr;
    kite::MenuItem* m_pDetailButton = nullptr;
};
