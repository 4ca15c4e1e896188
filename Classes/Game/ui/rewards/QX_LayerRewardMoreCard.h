// The popup of the random compose's reward cards ("res/reward_layer_crit.ccbi"):
// a horizontal scroll of reward cards and the critical-success mark. It lies on
// the blocker that leaves 100-point strips free at the top and the bottom.
// Confirm removes the window, then completes the open tutorial step.
#pragma once

#include "QX_ResWindow.h"
#include "kite/layout/LayoutDeclaration.h"
#include "kite/ui/ScrollView.h"

namespace kite {
class ObjectArray;
}  // namespace kite

class QX_LayerRewardMoreCard : public QX_ResWindow, public kite::DeclaredLayout<QX_LayerRewardMoreCard> {
public:
    using QX_ResWindow::init;
    KITE_CREATE(QX_LayerRewardMoreCard)
    // A list of QX_RewardDataDetail; an empty or null list keeps an empty scroll area.
    static QX_LayerRewardMoreCard* create(kite::ObjectArray* details);

    bool init() override;
    void setRewards(kite::ObjectArray* details);
    void setCritVisable(bool visible);
    void onCommitClicked(kite::Object* sender, unsigned int events);
    void onResetWnd() override {}
    static const kite::LayoutDeclaration& declaration();

    kite::ScrollView* getScrollView() const { return scroll_.get(); }
    kite::Node* getCritMark() const { return m_pNodeCrit; }

    static constexpr const char* kLayoutFile = "res/reward_layer_crit.ccbi";

private:
    kite::Node* m_pRewardContainer = nullptr;
    kite::Node* m_pNodeCrit = nullptr;
    kite::RefPtr<kite::ScrollView> scroll_;
};
