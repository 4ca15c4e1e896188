/*
 * Plays the tower's raid as a running tally on top of the sweep window it derives from. init hands
 * the blocks to the base and then fills the reward label and icon. After that showOver takes one
 * block per call, with shown_ as the cursor.
 */
#include "QX_LayerBudokanSweep.h"

#include <cstdio>
#include <string>

#include "NSGameHelperNodes.h"
#include "QX_GameInfo.h"
#include "kite/render/CharMapLabel.h"
#include "kite/render/Sprite.h"
#include "kite/render/SpriteFrameCache.h"
#include "kite/render/TtfLabel.h"

QX_LayerBudokanSweep* QX_LayerBudokanSweep::create(const std::vector<kite::RefPtr<p_reward>>& battles,
                                                   unsigned short count) {
    return kite::createAutoreleased<QX_LayerBudokanSweep>(battles, count);
}

bool QX_LayerBudokanSweep::init(const std::vector<kite::RefPtr<p_reward>>& battles, unsigned short count) {
    dropReason_ = kDropReason;
    if (!QX_LayerSweep::init(battles, count)) return false;
    NSGameHelper::setText(m_pTTFReward, kRewardText);
    if (m_pSpriteReward) {
        const std::string icon = QX_GameInfo::GetConfigValue(kCurrencyTable, kBerryEntry, "Icon");
        kite::SpriteFrameCache* cache = kite::SpriteFrameCache::getInstance();
        if (!icon.empty() && !cache->hasFrame(icon)) cache->addSpriteFramesWithFile("global.plist");
        // With no icon configured, or no such frame in the cache, the sprite keeps the picture it
        // had; the scale is applied in either case.
        if (kite::SpriteFrame* frame = icon.empty() ? nullptr : cache->spriteFrameByName(icon))
            m_pSpriteReward->setDisplayFrame(frame);
        m_pSpriteReward->setScale(kIconScale);
    }
    return true;
}

void QX_LayerBudokanSweep::checkSweepLevelUp() {}

void QX_LayerBudokanSweep::showOver(float) {
    // With count_ 3 the calls write 1/3, 2/3 and 3/3, and a fourth adds nothing and just moves
    // shown_ on to 4. battles_ must hold at least count_ blocks, since the index is checked
    // against count_ alone.
    const int i = shown_;
    if (i < count_) {
        const p_reward& battle = *battles_[static_cast<size_t>(i)];
        coinTotal_ += static_cast<int>(battle.firstAmount);
        berryTotal_ += static_cast<int>(battle.lastAmount);
        setLabel(m_pCoinLabel, coinTotal_);
        setLabel(m_pExpLabel, berryTotal_);
        char text[32];
        std::snprintf(text, sizeof text, "%d/%d", i + 1, count_);
        NSGameHelper::setText(counter_, text);
        addBattleDrops(battle);
        if (!battle.views.empty()) onResetWnd();
        if (i == count_ - 1 && m_pNodeEnd) m_pNodeEnd->setVisible(true);
    }
    shown_ = i + 1;
}
