// The arena's main window ("res/pvp_layer_list.ccbi", the role header shown):
// three tabs in its container (0 the opponent list, 1 the arena reports of mail
// table 4, 2 the top-eight replays), the counts left against 15 with the next
// recovery's countdown, the daily title reward (its button, its countdown to
// the next reward moment and the rewards of the player's title) and the unread
// report count.
//
// Replies: 10106 and 10116 refresh the counts; 10807 builds the top-eight list
// (only while on tab 2) and takes the boxes down; 10810 plays a top-eight
// replay; 11006 updates the reward state (and on a success toasts its
// rewards); 11502 and 11531 redraw. When the window comes back into view with
// a re-challenge pending, it sends that duel once.
//
// The reward moment is the next local midnight of the server's UTC date; once
// passed (a clock that jumps too), it moves past the server time in whole days
// at once and the reward state is updated once.
#pragma once

#include <string>

#include "QX_FunctionMainWnd.h"
#include "QX_ReplyRegistration.h"
#include "QX_ReportBoxDelegate.h"
#include "kite/layout/LayoutDeclaration.h"
#include "p_pvp_replay_info.h"

class QX_Championship;
namespace kite {
class ControlButton;
class SpriteMenuItem;
class TtfLabel;
}  // namespace kite

class QX_ChampionshipFunctionDialog : public QX_FunctionMainWnd,
                                      public QX_ReportBoxDelegate,
                                      public kite::DeclaredLayout<QX_ChampionshipFunctionDialog> {
public:
    static constexpr const char* kLayoutFile = "res/pvp_layer_list.ccbi";
    static constexpr int kCountCap = 15;
    static constexpr int kBigWorldType = 305;
    static constexpr int kMysteryShopType = 209;
    static constexpr unsigned int kDay = 86400;
    enum Tab { kOpponents = 0, kReports = 1, kTopEight = 2 };

    QX_ChampionshipFunctionDialog();
    ~QX_ChampionshipFunctionDialog() override;
    bool init() override;
    bool setDataSource(NSGameFunction::CCFunctionDataSource* dataSource) override;
    static const kite::LayoutDeclaration& declaration();
    void onResetWnd() override;
    void onMsgDeliver(int messageId, QX_MsgBuffer* buffer) override;
    void onEnterFinished() override;

    void OnClickScramble(kite::Object* sender);
    void OnClickReport(kite::Object* sender);
    void OnClickReportTop8(kite::Object* sender);
    void onCloseClick(kite::Object* sender);
    void OnClickReward(kite::Object* sender, unsigned int events);
    void OnIngotShopClick(kite::Object* sender, unsigned int events);

    void onBeatBackClicked(QX_NodeReportBox*) override {}
    void onReplayClicked(QX_NodeReportBox* box) override;

    // The second tick: the recovery countdown and the reward countdown.
    void onTick(float dt);
    void updateRewardState();
    // The next local midnight after the UTC date of a server time.
    static unsigned int nextRewardMoment(unsigned int serverTime);

    int getTab() const { return tab_; }
    unsigned int getRewardMoment() const { return rewardMoment_; }
    void setRewardMoment(unsigned int moment) { rewardMoment_ = moment; }
    int getRewardUpdates() const { return rewardUpdates_; }
    const p_pvp_replay_info& getReplayInfo() const { return replay_; }
    kite::Node* getContainer() const { return m_pContainer; }
    kite::TtfLabel* getMailNumLabel() const { return MailNum; }
    kite::Node* getMailNumNode() const { return m_pNodeMailNum; }
    kite::TtfLabel* getRestCountLabel() const { return rest_count; }
    kite::TtfLabel* getRestRecoveryLabel() const { return rest_recovery; }
    kite::TtfLabel* getRewardTimeLabel() const { return reward_time; }
    kite::TtfLabel* getTitleLabel() const { return ttf_title; }
    kite::TtfLabel* getReputationLabel() const { return roleReputation; }
    kite::ControlButton* getRewardButton() const { return rewardButton; }

private:
    QX_Championship* arena() const;
    void showCounts();
    void replaceTab(kite::Node* content);
    void playReplay(QX_MsgBuffer* buffer);

    kite::TtfLabel* MailNum = nullptr;  // nodes of the window's own layout
    kite::SpriteMenuItem* Report = nullptr;
    kite::SpriteMenuItem* Scramble = nullptr;
    kite::SpriteMenuItem* ReportTop8 = nullptr;
    kite::TtfLabel* rest_count = nullptr;
    kite::TtfLabel* rest_recovery = nullptr;
    kite::TtfLabel* reward_time = nullptr;
    kite::TtfLabel* ttf_title = nullptr;
    kite::TtfLabel* roleReputation = nullptr;
    kite::Node* m_pContainer = nullptr;
    kite::Node* m_pNodeMailNum = nullptr;
    kite::Node* node_time = nullptr;
    kite::ControlButton* rewardButton = nullptr;

    int tab_ = kReports;
    unsigned int rewardMoment_ = 0;
    int rewardUpdates_ = 0;
    p_pvp_replay_info replay_;
    QX_ReplyRegistration replies_{this, &QX_ChampionshipFunctionDialog::onMsgRecv,
                                  {10106, 10116, 10807, 10810, 11006, 11502, 11531}};
};
