// One icon of the picture book: a pet form (kind 1) or an item template (kind 2)
// with its head frame and name, darkened and marked while not collected, and
// the "new" mark. A touch opens the detail of the form or item on the running
// scene; the menu does not swallow, so a drag begun on an icon still scrolls.
//
// Layout "res/main_node_handbook_icon.ccbi": "m_pNodeSize" (the icon's size),
// "m_pSpriteIconFrame", "m_pSpriteItemIcon", "m_pTTFName", "m_pNodeActive"
// (shown while not collected), "m_pNodeNew", "scrollmenu"; menu handler
// "onDetailClicked". The icon's tag is type id x 10 + shape for a pet, the
// template id for an item. A list keeps its icons: refill() shows another
// entry in the same icon exactly as an icon made for it shows it.
#pragma once

#include "QX_NodeSnapshot.h"
#include "QX_ResWindow.h"
#include "kite/base/Geometry.h"
#include "kite/layout/LayoutDeclaration.h"

class QX_PicShow;
namespace kite {
class Menu;
class ObjectArray;
class Sprite;
class TtfLabel;
}  // namespace kite

class QX_NodePicIcon : public QX_ResWindow, public kite::DeclaredLayout<QX_NodePicIcon> {
public:
    enum Kind { kPet = 1, kItem = 2 };
    static constexpr const char* kLayout = "res/main_node_handbook_icon.ccbi";
    static constexpr int kDetailZ = 4;
    static constexpr int kColumns = 5;
    static const kite::Color3B kDark;

    KITE_CREATE(QX_NodePicIcon)
    // Reads the layout; fails when it cannot be read.
    bool init() override;
    static const kite::LayoutDeclaration& declaration();

    void setData(QX_PicShow* entry, int kind);
    bool canRefill() const { return firstState_.isTaken(); }
    // Shows another entry as a new icon given it by setData shows it.
    void refill(QX_PicShow* entry, int kind);
    void onDetailClicked(kite::Object* sender);

    // The size of "m_pNodeSize", measured once on a throwaway icon and then
    // kept (a zero size, from a layout without it, is measured again next time).
    static kite::Size getNodeSize();
    // The grid of a section: a node hanging from its top centre, five icons
    // wide and one icon high per row, the n-th entry's icon (of `kind`) at
    // x = w (n mod 5 + 0.5), y = height - h (n / 5 + 0.5). Null (logged) when
    // the icon size is zero.
    static kite::Node* createGrid(kite::ObjectArray* entries, int kind);

    int getKind() const { return kind_; }
    kite::Sprite* getIcon() const { return m_pSpriteItemIcon; }
    kite::Sprite* getFrame() const { return m_pSpriteIconFrame; }
    kite::TtfLabel* getNameLabel() const { return m_pTTFName; }
    kite::Node* getActiveMark() const { return m_pNodeActive; }
    kite::Node* getNewMark() const { return m_pNodeNew; }
    kite::Menu* getMenu() const { return scrollmenu; }

private:
    int kind_ = 0;
    QX_NodeSnapshot firstState_;
    kite::Node* m_pNodeSize = nullptr;
    kite::Sprite* m_pSpriteIconFrame = nullptr;
    kite::Sprite* m_pSpriteItemIcon = nullptr;
    kite::TtfLabel* m_pTTFName = nullptr;
    kite::Node* m_pNodeActive = nullptr;
    kite::Node* m_pNodeNew = nullptr;
    kite::Menu* scrollmenu = nullptr;
};
