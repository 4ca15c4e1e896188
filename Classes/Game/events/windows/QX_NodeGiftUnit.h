// One row of the gift window: one gift's rewards, its need value and the claim
// button. The layout follows the gift's kind: 1 "res/gift_node_time.ccbi", 2
// "res/gift_node_lvup.ccbi", 3 (and a row without a gift)
// "res/gift_node_login_goon.ccbi".
//
// Drawing: the button's title on all its states: kinds 1 and 2 "已领取" once
// taken, else "领取奖励" when claimable, else "不可领取"; kind 3 "已领取" once
// taken, "不可领取" below the need, "领取奖励" at it, and "已领取" past it (the
// day has gone by). The button is enabled only while claimable. The rewards
// (the block as reward values, items first) lie in cells 126 wide, reward i
// centred at x = 126 i + 63: an item icon at y 8 with its count, name and name
// background, whose touch opens the item detail on the running scene (z 4); a
// pet icon (level 0, rank 0, round) at y 0 with its name and name background.
// The need value: kind 1 as a duration, 2 "%d级", 3 "%d天".
//
// The row retains its gift: a later gift list that empties the kind's list
// leaves a row that is still shown (and pressed) with a live record.
// "onCommitClicked" asks the enclosing gift window to claim the gift.
#pragma once

#include "QX_DailyRewrd.h"
#include "QX_NodeItemDelegate.h"
#include "QX_ResWindow.h"
#include "kite/layout/LayoutDeclaration.h"

namespace kite {
class ControlButton;
class TtfLabel;
}  // namespace kite

class QX_NodeGiftUnit : public QX_ResWindow, public kite::DeclaredLayout<QX_NodeGiftUnit>, public QX_NodeItemDelegate {
public:
    static constexpr const char* kTimeLayout = "res/gift_node_time.ccbi";
    static constexpr const char* kLevelLayout = "res/gift_node_lvup.ccbi";
    static constexpr const char* kLoginLayout = "res/gift_node_login_goon.ccbi";
    static constexpr float kItemY = 8.0f;
    static constexpr float kPetY = 0.0f;
    static constexpr int kDetailZ = 4;

    // A row for the gift (null: the measuring row); null on failure.
    static QX_NodeGiftUnit* create(QX_DailyRewrd* gift);
    using QX_ResWindow::init;
    virtual bool init(QX_DailyRewrd* gift);
    static const kite::LayoutDeclaration& declaration();
    void onResetWnd() override;

    // Shows another gift of the same layout again in this row; false (nothing
    // changed) for a gift whose kind reads another layout.
    bool refill(QX_DailyRewrd* gift);
    // The row size, measured from a row without a gift while a side is 0.
    static kite::Size getUnitSize();
    // The layout a gift kind reads.
    static const char* layoutOf(int type);
    // The button title of a gift (see above).
    static const char* titleOf(const QX_DailyRewrd* gift);

    void onCommitClicked(kite::Object* sender, unsigned int events);
    void onClicked(QX_NodeItem* icon) override;

    QX_DailyRewrd* getGift() const { return gift_.get(); }
    kite::Node* getIconHolder() const { return m_pNodePos; }
    kite::TtfLabel* getNeedLabel() const { return m_pLabelNeedValue; }
    kite::ControlButton* getButton() const { return m_pBtGive; }

private:
    kite::RefPtr<QX_DailyRewrd> gift_;
    const char* layout_ = kLoginLayout;
    kite::Node* m_pSize = nullptr;
    kite::Node* m_pNodePos = nullptr;
    kite::TtfLabel* m_pLabelNeedValue = nullptr;
    kite::ControlButton* m_pBtGive = nullptr;
};
