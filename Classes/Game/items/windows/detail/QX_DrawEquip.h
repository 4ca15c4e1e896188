// One flip card of the toy shop's equipment draw. Face-up it shows its
// reward (item, pet, gems, coins or berries) and amount as "%s*%d"; face-down
// the price of the next draw ("%s*%d" of item 30002's name and the price). A
// drawn card shows its mark. Touching a face-up or drawn card opens its
// reward's detail; touching a face-down one asks the toy shop window above to
// draw it (by the card's tag).
//
// Layout "res/item_node_equipget.ccbi": "m_pSpriteFrame", "m_pSpriteIcon",
// "m_pNodeDrawed", "m_pNameCount"; menu handler "onClicked"; timelines
// "FlipFont" (turn face-up) and "FlipBack" (turn face-down).
//
// The card record is retained: the toy shop's replies replace its cards.
// Removing the card clears the timeline's completion, so a flip that was
// under way calls nothing.
#pragma once

#include "QX_ResWindow.h"
#include "kite/layout/LayoutDeclaration.h"
#include "kite/layout/TimelineManager.h"

class QX_DrawCardData;
namespace kite {
class Sprite;
class TtfLabel;
}  // namespace kite

class QX_DrawEquip : public QX_ResWindow, public kite::DeclaredLayout<QX_DrawEquip> {
public:
    static constexpr const char* kLayoutFile = "res/item_node_equipget.ccbi";
    static constexpr const char* kFlipFont = "FlipFont";
    static constexpr const char* kFlipBack = "FlipBack";
    static constexpr unsigned short kPriceItemId = 30002;
    static constexpr int kDetailZ = 4;

    // The card may be null. Null when the layout cannot be read.
    static QX_DrawEquip* create(QX_DrawCardData* card);
    using QX_ResWindow::init;
    bool init(QX_DrawCardData* card);
    static const kite::LayoutDeclaration& declaration();
    ~QX_DrawEquip() override;

    void setDrawCardData(QX_DrawCardData* card);
    QX_DrawCardData* getDrawCardData() const { return card_.get(); }
    bool getFont() const { return faceUp_; }
    bool getisDraw() const;

    void FlipFont(bool force);
    void FlipBack(bool force);
    // Face-down, then face-up again when that timeline ends.
    void FlipBackFont();

    void onResetWnd() override;
    void onExit() override;
    void onClicked(kite::Object* sender);

    kite::TtfLabel* getNameCount() const { return m_pNameCount; }
    kite::Node* getDrawnMark() const { return m_pNodeDrawed; }
    kite::Sprite* getFrame() const { return m_pSpriteFrame; }
    kite::TimelineManager* getTimelines() const { return timelines_.get(); }

protected:
    QX_DrawEquip() = default;
    template <class T, class... Args>
    friend T* kite::createAutoreleased(Args&&... args);

private:
    void flipFontForced() { FlipFont(true); }

    kite::Sprite* m_pSpriteFrame = nullptr;
    kite::Sprite* m_pSpriteIcon = nullptr;
    kite::Node* m_pNodeDrawed = nullptr;
    kite::TtfLabel* m_pNameCount = nullptr;
    kite::RefPtr<kite::TimelineManager> timelines_;
    kite::RefPtr<QX_DrawCardData> card_;
    bool faceUp_ = true;
};
