// The coin-change window (layout "res/moneydrawing_layer.ccbi"): trades of
// gems for coins, a few a day by VIP level. It shows the coins per trade, the
// trades left of the day's limit and the gems a trade needs, and plays each
// trade's result: its fight (type 9) unless the player chose to skip fights
// ("SkipFightChangeCoin"), else a toast of the coins won.
//
// The trade itself is the player record's (goBuyCoin). While a trade is out,
// the tutorial counts the window as an open modal dialog; the window closes
// that state with every trade reply, when the player record refused the trade
// without sending it, and when it goes.
//
// The trade reply 10106 answers every purchase of the player record: only a
// reply of the coin kind (5) carries the trade's outcome, so the outcome is
// read only for it; every reply enables the button again and redraws.
#pragma once

#include "QX_FunctionMainWnd.h"
#include "QX_RaceRecordDelegate.h"
#include "QX_ReplyRegistration.h"
#include "kite/layout/LayoutDeclaration.h"

namespace kite {
class ControlButton;
class SpriteMenuItem;
class TtfLabel;
}  // namespace kite

class QX_LayerEventChangeCoin : public QX_FunctionMainWnd,
                                public QX_RaceRecordDelegate,
                                public kite::DeclaredLayout<QX_LayerEventChangeCoin> {
public:
    static constexpr const char* kLayout = "res/moneydrawing_layer.ccbi";
    static constexpr const char* kModalKey = "QX_LayerEventChangeCoin";
    static constexpr const char* kSkipKey = "SkipFightChangeCoin";
    static constexpr const char* kBackground = "pic_map/pic_map_7.pvr.ccz";
    static constexpr int kFightType = 9;
    static constexpr unsigned char kCoinKind = 5;

    QX_LayerEventChangeCoin();
    ~QX_LayerEventChangeCoin() override;
    KITE_CREATE(QX_LayerEventChangeCoin)
    bool init() override;
    static const kite::LayoutDeclaration& declaration();
    void onResetWnd() override;
    void onMsgDeliver(int messageId, QX_MsgBuffer* buffer) override;

    void onChangeClick(kite::Object* sender, unsigned int events);
    void onClosedClicked(kite::Object* sender);
    void onAotuFishingClicked(kite::Object* sender);
    // The trade's outcome block: coins A and B, whether a fight follows, the fight.
    void recvfight_request(QX_MsgBuffer* buffer);
    // The fight's replay button: nothing more to show here.
    void replayFight() { onReplayCallBack(); }

    kite::ControlButton* getChangeButton() const { return m_pChangeBtn; }
    kite::SpriteMenuItem* getSkipSwitch() const { return m_pMenuSkip; }
    kite::TtfLabel* getLeftLabel() const { return m_pLeftTime; }
    kite::Node* getTimeOver() const { return m_pNodeTimeOver; }

private:
    void onTradeResult(QX_MsgBuffer* buffer);
    void applySkipLook();

    kite::Node* m_pNodeChange = nullptr;
    kite::TtfLabel* m_pCanGetMoney = nullptr;
    kite::TtfLabel* m_pLeftTime = nullptr;
    kite::TtfLabel* m_pNeedGold = nullptr;
    kite::Node* m_pNodeTimeOver = nullptr;
    kite::Node* m_pParticle = nullptr;
    kite::ControlButton* m_pChangeBtn = nullptr;
    kite::SpriteMenuItem* m_pMenuSkip = nullptr;
    QX_ReplyRegistration replies_{this, &QX_LayerEventChangeCoin::onMsgRecv, {10106, 10129, 10102}};
};
