// One row of the sign-in window's reward list (layout "res/item_node_view.ccbi"):
// the day's rewards (RewardTempleteValue entries) in cells 126 wide and 190
// high, reward i centred at x = 126 i + 63: an item icon at y 95 with its
// count, name and name background, whose touch opens the item detail on the
// running scene (z 4); a pet icon (level 0, rank 0, round) at y 87 with its
// name and name background. m_pLabelDay: row 0 "今天", row 1 "明天", row i
// "第%d天" of i + 1. The row takes the content size of m_pNodeSize.
#pragma once

#include <string>

#include "QX_NodeItemDelegate.h"
#include "QX_ResWindow.h"
#include "kite/base/ObjectArray.h"
#include "kite/layout/LayoutDeclaration.h"

namespace kite {
class TtfLabel;
}

class QX_NodeSignItemView : public QX_ResWindow, public kite::DeclaredLayout<QX_NodeSignItemView>, public QX_NodeItemDelegate {
public:
    static constexpr const char* kLayout = "res/item_node_view.ccbi";
    static constexpr float kIconHeight = 190.0f;
    static constexpr float kItemY = 95.0f;
    static constexpr float kPetY = 87.0f;
    static constexpr int kDetailZ = 4;

    // A row for a list of reward entries (null: none) and its row index; null on failure.
    static QX_NodeSignItemView* create(kite::ObjectArray* rewards, int index);
    using QX_ResWindow::init;
    virtual bool init(kite::ObjectArray* rewards, int index);
    static const kite::LayoutDeclaration& declaration();

    // Shows another day's rewards and index in this row.
    void refill(kite::ObjectArray* rewards, int index);
    // The row size, measured once from a row with no list at index 0.
    static kite::Size getNodeSize();
    // The day label of a row index.
    static std::string dayText(int index);

    void onClicked(QX_NodeItem* icon) override;

    int getIndex() const { return index_; }
    kite::TtfLabel* getDayLabel() const { return m_pLabelDay; }
    kite::Node* getIconHolder() const { return m_pNodeItem; }

private:
    void drawRewards();

    kite::RefPtr<kite::ObjectArray> rewards_;
    int index_ = 0;
    kite::TtfLabel* m_pLabelDay = nullptr;
    kite::Node* m_pNodeSize = nullptr;
    kite::Node* m_pNodeItem = nullptr;
};
