// The item card: the card picture with the item's icon, placed in the card
// slot of the enhance and refine windows and on reward cards.
//
// Layout "res/item_node_card.ccbi": "m_pCardFace" (holds the icon),
// "m_pTypeIcon", "moreinfo" and "time" (left as the layout has them); no
// handlers. The card shows the owned item of its uid, else its template id.
#pragma once

#include "QX_ResWindow.h"
#include "kite/layout/LayoutDeclaration.h"

namespace kite {
class Sprite;
class TtfLabel;
}  // namespace kite

class QX_ItemCard : public QX_ResWindow, public kite::DeclaredLayout<QX_ItemCard> {
public:
    static constexpr const char* kLayoutFile = "res/item_node_card.ccbi";

    // Null when the layout cannot be read (the flag is not used).
    static QX_ItemCard* create(unsigned long long itemUid, bool showDetail);
    using QX_ResWindow::init;
    bool init(unsigned long long itemUid);
    static const kite::LayoutDeclaration& declaration();

    // Shows that template (used on a card whose uid names no owned item).
    void setItemID(unsigned short templateId);
    unsigned short getItemID() const { return templateId_; }
    void setItemUID(unsigned long long uid);
    unsigned long long getItemUID() const { return uid_; }
    // Marks the card for a redraw at its next tick (the end of a card animation).
    void animateComplete();

    void onResetWnd() override;
    void redrawNow(float dt);

    kite::Sprite* getCardFace() const { return m_pCardFace; }
    kite::Node* getMoreInfo() const { return moreinfo; }

protected:
    QX_ItemCard() = default;
    template <class T, class... Args>
    friend T* kite::createAutoreleased(Args&&... args);

private:
    unsigned long long uid_ = 0;
    unsigned short templateId_ = 0;
    kite::Sprite* m_pCardFace = nullptr;
    kite::Sprite* m_pTypeIcon = nullptr;
    kite::Node* moreinfo = nullptr;
    kite::TtfLabel* time = nullptr;
};
