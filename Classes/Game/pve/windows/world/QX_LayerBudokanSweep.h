// The crystal tower's raid window: the sweep window's layout (its declaration),
// counter and handlers over the raid's reward blocks. It shows "获得浆果" beside the
// berries' icon (column "Icon" of entry 3 of currency.xml, from
// "global.plist", at scale 0.8), adds up coins from each block's first amount
// and berries from its last, merges the drops into the grid and, with the
// last block, shows the end node. It reports the drops to analytics as
// "结晶塔扫荡掉落" and never shows the level-up popup.
#pragma once

#include "QX_LayerSweep.h"

namespace kite {
class Sprite;
}

class QX_LayerBudokanSweep : public QX_LayerSweep {
public:
    static constexpr const char* kRewardText = "获得浆果";
    static constexpr const char* kDropReason = "结晶塔扫荡掉落";
    static constexpr const char* kCurrencyTable = "currency.xml";
    static constexpr unsigned short kBerryEntry = 3;
    static constexpr float kIconScale = 0.8f;

    // Null when the layout cannot be read.
    static QX_LayerBudokanSweep* create(const std::vector<kite::RefPtr<p_reward>>& battles, unsigned short count);
    using QX_LayerSweep::init;
    bool init(const std::vector<kite::RefPtr<p_reward>>& battles, unsigned short count) override;
    // Nothing: a raid raises no level.
    void checkSweepLevelUp() override;
    void showOver(float dt) override;

    int getBerryTotal() const { return berryTotal_; }
    kite::TtfLabel* getRewardLabel() const { return m_pTTFReward; }
    kite::Sprite* getRewardSprite() const { return m_pSpriteReward; }

private:
    int berryTotal_ = 0;
};
