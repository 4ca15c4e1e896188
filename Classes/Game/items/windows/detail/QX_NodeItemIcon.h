// The small item icon of the reward cards: a template's picture in its frame
// and a mark for pieces (layout "res/achievement_node_itemicon.ccbi": members
// "m_pItemIcon", "m_pItemFrame", "m_pSpriteDebris").
//
// create shows the template at rank 1 whatever rank it is given; setData
// shows the rank it is given.
#pragma once

#include "QX_ResWindow.h"
#include "kite/layout/LayoutDeclaration.h"

namespace kite {
class Sprite;
}

class QX_NodeItemIcon : public QX_ResWindow, public kite::DeclaredLayout<QX_NodeItemIcon> {
public:
    static constexpr const char* kLayoutFile = "res/achievement_node_itemicon.ccbi";

    // Null when the item table has no such template or the layout cannot be read.
    static QX_NodeItemIcon* create(unsigned short templateId, int rank);
    using QX_ResWindow::init;
    bool init(unsigned short templateId);
    static const kite::LayoutDeclaration& declaration();

    void setData(unsigned short templateId, int rank);
    void onResetWnd() override;

    unsigned short getItemID() const { return templateId_; }
    int getRank() const { return rank_; }
    kite::Sprite* getIcon() const { return m_pItemIcon; }
    kite::Sprite* getFrame() const { return m_pItemFrame; }
    kite::Sprite* getDebrisMark() const { return m_pSpriteDebris; }

protected:
    QX_NodeItemIcon() = default;
    template <class T, class... Args>
    friend T* kite::createAutoreleased(Args&&... args);

private:
    unsigned short templateId_ = 0;
    int rank_ = 1;
    kite::Sprite* m_pItemIcon = nullptr;
    kite::Sprite* m_pItemFrame = nullptr;
    kite::Sprite* m_pSpriteDebris = nullptr;
};
