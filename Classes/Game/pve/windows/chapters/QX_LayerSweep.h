// The sweep window (layout "res/Sweep_layer.ccbi"): the battles of a sweep
// counted up one a second after the first second, coins and experience added
// up, the drops merged into a three-column grid, then the summary line and the
// level-up popup when the sweep raised the level (again on "onCloseClick").
//
// The window holds the reward blocks it was given for its lifetime and counts
// exactly those: the counter, the count-up and the summary all use the number
// of blocks held. With no block it counts nothing and never shows its summary.
// While it exists the role header's menu is off under "QX_LayerSweep".
//
// The tower's sweep window derives from it and replaces showOver and
// checkSweepLevelUp; what they use is protected. The drops change only
// through addReward, which keeps their index. The layout's reward line
// ("m_pTTFReward", "m_pSpriteReward") is declared here and filled only by the
// tower's window.
#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "QX_ResWindow.h"
#include "kite/layout/LayoutDeclaration.h"
#include "p_reward.h"

namespace kite {
class CharMapLabel;
class ScrollView;
class Sprite;
class TtfLabel;
}  // namespace kite

class RewardTempleteValue;

class QX_LayerSweep : public QX_ResWindow, public kite::DeclaredLayout<QX_LayerSweep> {
public:
    static constexpr const char* kLayout = "res/Sweep_layer.ccbi";
    static constexpr const char* kKey = "QX_LayerSweep";
    static constexpr const char* kCounterFont = "fonts/num_sweep.png";
    static constexpr int kGlyphWidth = 20;
    static constexpr int kGlyphHeight = 29;
    static constexpr const char* kDropReason = "扫荡掉落";
    static constexpr const char* kNoEnergyText = "精力不足，扫荡结束";
    static constexpr const char* kNoTriesText = "此关卡已达到今日远征上限.";
    static constexpr int kColumns = 3;
    static constexpr int kLevelUpZ = 5;

    // The name of the stage being swept (the stage cell sets it).
    static std::string strCurDungeonName;

    QX_LayerSweep();
    ~QX_LayerSweep() override;
    // At most `count` of the blocks (fewer when fewer are given); null when the
    // layout cannot be read.
    static QX_LayerSweep* create(const std::vector<kite::RefPtr<p_reward>>& battles, unsigned short count);
    using QX_ResWindow::init;
    virtual bool init(const std::vector<kite::RefPtr<p_reward>>& battles, unsigned short count);
    virtual void checkSweepLevelUp();
    virtual void showOver(float dt);
    static const kite::LayoutDeclaration& declaration();
    void onResetWnd() override;
    void onExit() override;

    // Level and discovery times as given; energy less 2 a battle.
    void setBeforeSweepRoleInfo(int level, int discoveryTimes, int energy);
    // Adds the number to a drop of the same value id (and a number not 0), else appends it.
    void addReward(RewardTempleteValue* value);

    void onCloseClick(kite::Object* sender);
    void onOverClick(kite::Object* sender, unsigned int events);

    // ---- Read-back
    int getBattleCount() const { return count_; }
    int getShown() const { return shown_; }
    int getCoinTotal() const { return coinTotal_; }
    int getExpTotal() const { return expTotal_; }
    const std::vector<kite::RefPtr<RewardTempleteValue>>& getDrops() const { return drops_; }
    int getBeforeLevel() const { return beforeLevel_; }
    int getBeforeDiscoveryTimes() const { return beforeDiscoveryTimes_; }
    int getBeforeEnergy() const { return beforeEnergy_; }
    kite::CharMapLabel* getCounter() const { return counter_.get(); }
    kite::ScrollView* getScrollView() const { return scroll_.get(); }
    kite::Node* getEndNode() const { return m_pNodeEnd; }
    kite::TtfLabel* getOverLabel() const { return m_pOver; }
    kite::TtfLabel* getNameLabel() const { return m_pNameLabel; }
    kite::TtfLabel* getCoinLabel() const { return m_pCoinLabel; }
    kite::TtfLabel* getExpLabel() const { return m_pExpLabel; }

protected:
    // The drops of one battle merged in (a pet for a count below 1).
    void addBattleDrops(const p_reward& battle);
    // The summary's end nodes shown, with the text for the energy and the count.
    void showSummary();
    void setLabel(kite::TtfLabel* label, int value);

    std::vector<kite::RefPtr<p_reward>> battles_;
    int count_ = 0;
    int shown_ = 0;
    int coinTotal_ = 0;
    int expTotal_ = 0;
    std::vector<kite::RefPtr<RewardTempleteValue>> drops_;
    std::unordered_map<unsigned short, size_t> mergeable_;  // value id -> the drop a new one adds to
    int beforeLevel_ = 0;
    int beforeDiscoveryTimes_ = 0;
    int beforeEnergy_ = 0;
    const char* dropReason_ = kDropReason;  // the analytics reason of the drops
    kite::RefPtr<kite::CharMapLabel> counter_;
    kite::RefPtr<kite::ScrollView> scroll_;
    kite::Node* m_pNodeEnd = nullptr;
    kite::TtfLabel* m_pOver = nullptr;
    kite::TtfLabel* m_pNameLabel = nullptr;
    kite::Node* m_pNodeProcess = nullptr;
    kite::TtfLabel* m_pCoinLabel = nullptr;
    kite::TtfLabel* m_pExpLabel = nullptr;
    kite::Node* m_pNodeContainer = nullptr;
    kite::TtfLabel* m_pTTFReward = nullptr;
    kite::Sprite* m_pSpriteReward = nullptr;
};
