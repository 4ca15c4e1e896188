// The result window of a chapter battle: experience, coins, stars and what
// dropped, and the level-up popup when the fight crossed a level. Its buttons
// are the chapter fights' ones (back also opens the home page at home next
// when the tutorial asks for it). A touch blocker lies under the layout.
//
// The first-failure flag is taken and not used.
#pragma once

#include "QX_LayerResultBase.h"
#include "kite/layout/LayoutDeclaration.h"
#include "p_reward.h"
#include "recvfight.h"

namespace kite {
class ObjectArray;
class TtfLabel;
}  // namespace kite

class QX_LayerResultPve : public QX_LayerResultBase, public kite::DeclaredLayout<QX_LayerResultPve> {
public:
    using QX_ResWindow::init;
    static constexpr const char* kWinLayout = "res/pve_layer_win.ccbi";
    static constexpr const char* kLoseLayout = "res/pve_layer_lose.ccbi";
    static constexpr int kLevelUpZ = 4;
    static constexpr int kHomeLayer = 7;
    static constexpr const char* kDropReason = "关卡掉落";

    // Null for a null record or an unreadable layout.
    static QX_LayerResultPve* create(recvfight* record, p_reward* block, bool) {
        return kite::createAutoreleased<QX_LayerResultPve>(record, block);
    }
    static const kite::LayoutDeclaration& declaration();
    virtual bool init(recvfight* record, p_reward* block);

    void onBackClick(kite::Object* sender) override;

    bool hasDrops() const { return hasDrops_; }
    kite::Node* star(int i) const;
    kite::TtfLabel* getExpLabel() const { return m_pExpLabel; }
    kite::TtfLabel* getCoinLabel() const { return m_pCoinLabel; }

protected:
    virtual const char* layoutFor(bool won) const { return won ? kWinLayout : kLoseLayout; }
    // Fills the labels, stars and drops once the layout stands.
    virtual void fill();
    void showDrops(kite::ObjectArray* rewards, bool report);

    kite::RefPtr<recvfight> record_;
    kite::RefPtr<p_reward> block_;
    bool hasDrops_ = false;
    kite::TtfLabel* m_pExpLabel = nullptr;
    kite::TtfLabel* m_pCoinLabel = nullptr;
    kite::Node* m_pStar1 = nullptr;
    kite::Node* m_pStar2 = nullptr;
    kite::Node* m_pStar3 = nullptr;
    kite::Node* m_pNodeReward = nullptr;
};
