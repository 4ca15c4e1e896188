// The short reward window of one adventure (layout "res/fishing_node_reward.ccbi"):
// the coins ("获得金币: %d") and role experience ("获得经验: %d") of the
// record, the critical mark of its multiplier (2, 4 or 8: the first, second or
// third mark; any other multiplier none) and, when there are drops, their
// three-column grid centred on "m_pNodeItem" with "m_pNodeGotItem" shown. It
// plays "Default Timeline" once and closes itself when that completes.
#pragma once

#include "QX_ResWindow.h"
#include "kite/layout/LayoutDeclaration.h"
#include "kite/layout/TimelineManager.h"

class QX_FishingRewardData;
namespace kite {
class TtfLabel;
}

class QX_LayerFishingReward : public QX_ResWindow, public kite::DeclaredLayout<QX_LayerFishingReward> {
public:
    static constexpr const char* kLayout = "res/fishing_node_reward.ccbi";
    static constexpr const char* kTimeline = "Default Timeline";
    static constexpr const char* kCoinText = "获得金币: %d";
    static constexpr const char* kExpText = "获得经验: %d";

    static QX_LayerFishingReward* create(QX_FishingRewardData* record) {
        return kite::createAutoreleased<QX_LayerFishingReward>(record);
    }
    ~QX_LayerFishingReward() override;
    using QX_ResWindow::init;
    // False without a record or when the layout is missing.
    virtual bool init(QX_FishingRewardData* record);
    static const kite::LayoutDeclaration& declaration();
    void onExit() override;
    void onTimelineFinished();

    kite::TtfLabel* getCoinLabel() const { return m_pTTFCoin; }
    kite::TtfLabel* getExpLabel() const { return m_pTTFExp; }
    kite::Node* getCritNode(int index) const;  // 1 to 3
    kite::Node* getItemNode() const { return m_pNodeItem; }
    kite::Node* getGotItemNode() const { return m_pNodeGotItem; }
    kite::TimelineManager* getAnimationManager() const { return animation_.get(); }

private:
    kite::Node* m_pNodeItem = nullptr;
    kite::TtfLabel* m_pTTFExp = nullptr;
    kite::TtfLabel* m_pTTFCoin = nullptr;
    kite::Node* m_pNodeCrit1 = nullptr;
    kite::Node* m_pNodeCrit2 = nullptr;
    kite::Node* m_pNodeCrit3 = nullptr;
    kite::Node* m_pNodeGotItem = nullptr;
    kite::RefPtr<kite::TimelineManager> animation_;
};
