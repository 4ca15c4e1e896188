// The crystal tower window (layout "res/station_layer_towerend.ccbi"): the
// current floor with its boss card and four shown rewards, the bought bonuses,
// the tries left, the highest floor reached, the fight, bonus and raid
// buttons. It accepts only the tower's interface and redraws from its record
// after each of the tower's four replies (which the interface reads first).
//
// Redraw: the open or the closed node; the floor number n, one less once every
// floor is passed (then "m_NodePassed" shows); the highest floor, or in red the
// floor below n (n itself once all are passed) when n is above it; "结晶塔%d号"
// of n in both name labels; a bonus button is enabled while its kind was not
// bought today, a change time is set and the tower is open; fight and raid
// while tries remain and floors are left; above VIP 2 the raid's VIP hint hides.
//
// The raid reply (11308) code 0 opens the raid window over the running scene
// (z 5) with the blocks read whole; a list ends at the first block that is not
// (logged).
#pragma once

#include <cstddef>
#include <vector>

#include "QX_FunctionBudokanInterface.h"
#include "QX_FunctionMainWnd.h"
#include "QX_ReplyRegistration.h"
#include "kite/base/Geometry.h"
#include "kite/layout/LayoutDeclaration.h"
#include "p_reward.h"

namespace kite {
class ControlButton;
class Sprite;
class TtfLabel;
}  // namespace kite

class QX_LayerBudokan : public QX_FunctionMainWnd, public kite::DeclaredLayout<QX_LayerBudokan> {
public:
    static constexpr const char* kLayout = "res/station_layer_towerend.ccbi";
    static constexpr const char* kNameFormat = "结晶塔%d号";
    static constexpr const char* kRaidVipText = "vip8及以上玩家开放一键扫荡,充值可提升vip等级";
    static constexpr float kWaitSeconds = 15.0f;
    static constexpr float kRaidWaitSeconds = 30.0f;
    static constexpr int kRaidVipLevel = 3;
    static constexpr int kBigWorldType = 305;
    static constexpr int kRaidZ = 5;

    QX_LayerBudokan();
    ~QX_LayerBudokan() override;
    // Loads the layout; false when it is missing.
    bool init() override;
    bool setDataSource(NSGameFunction::CCFunctionDataSource* dataSource) override;
    static const kite::LayoutDeclaration& declaration();
    void onResetWnd() override;
    void onMsgDeliver(int messageId, QX_MsgBuffer* buffer) override;

    void onFightClicked(kite::Object* sender, unsigned int events);
    void onGoldInspirationClicked(kite::Object* sender, unsigned int events);
    void onMoneyInspirationClicked(kite::Object* sender, unsigned int events);
    void onAutoFightClicked(kite::Object* sender, unsigned int events);
    void onRuleClick(kite::Object* sender, unsigned int events);
    void onCloseClick(kite::Object* sender);

    // The raid reply: code 0 opens the raid window, others show their text.
    void recvbudokan_raids(QX_MsgBuffer* buffer);
    // Up to `count` raid blocks (without their present flag) appended to `out`,
    // ending at the first that is not whole (logged); the number appended.
    static size_t readRaidBlocks(QX_MsgBuffer* buffer, unsigned short count, std::vector<kite::RefPtr<p_reward>>* out);

    kite::TtfLabel* m_pTTFName = nullptr;
    kite::TtfLabel* m_pTTFName1 = nullptr;
    kite::TtfLabel* m_pTTFAddAtt = nullptr;
    kite::TtfLabel* m_pTTFAddHP = nullptr;
    kite::TtfLabel* m_pTTFTimes = nullptr;
    kite::Node* m_pNodeOpen = nullptr;
    kite::Node* m_pNodeColse = nullptr;
    kite::ControlButton* m_pBtMoneyAddBuf = nullptr;
    kite::ControlButton* m_pBtGoldAddBuf = nullptr;
    kite::ControlButton* m_pBtFight = nullptr;
    kite::ControlButton* m_pBtAutoFight = nullptr;
    kite::Node* m_pNodeReward1 = nullptr;
    kite::Node* m_pNodeReward2 = nullptr;
    kite::Node* m_pNodeReward3 = nullptr;
    kite::Node* m_pNodeReward4 = nullptr;
    kite::Sprite* m_pSprinteBoss = nullptr;
    kite::Node* m_NodePassed = nullptr;
    kite::TtfLabel* m_pTTFSweepLimit = nullptr;
    kite::TtfLabel* m_pTTFMaxDungeon = nullptr;

private:
    QX_FunctionBudokanInterface* tower() const;
    void wait(float seconds);
    // The raid window over the running scene with the blocks read.
    void showRaid(const std::vector<kite::RefPtr<p_reward>>& blocks);

    // The highest-floor label's colour as laid out, for the redraws that are not red.
    kite::Color3B maxDungeonColor_;
    QX_ReplyRegistration replies_{this, &QX_LayerBudokan::onMsgRecv, {11302, 11304, 11306, 11308}};
};
