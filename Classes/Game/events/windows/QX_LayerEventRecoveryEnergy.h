// The meal-time energy window (layout "res/dinner_layer.ccbi"): the three meal
// buttons (morning, noon, evening), their hours, the morning's energy, and a
// tapping round whose count goes with the claim. Its data are the event
// manager's three windows; it registers for 11944, 10127 and 11902 after the
// manager, so it reads windows the manager has already updated. The chat layer
// is hidden under its class name while it lives.
//
// Redraw: the morning's energy, each window's start and end hour (local time);
// then, when the evening window ends on the server clock's day of the month,
// the button tick at once, else the windows are stale: all three buttons
// disabled "刷新中" and today's windows asked for. Only one ask is outstanding
// at a time, and once a reply left the windows stale the next ask waits 60 s
// of server clock, so a server that keeps sending yesterday's windows is not
// asked every redraw.
//
// Button tick (every second): each window before it opens "未开始"; while open
// enabled "享用" when claimable, else "已享用"; once past "已过期" when still
// claimable, else "已享用". Then "isClickEnergyN_1" is true while window N is
// open, and both of its keys are false while it is not.
//
// A meal button starts a round of that window's tap seconds and sends the
// claim with 0 taps; the round, while its panel is shown, ends by sending the
// tap count (at most 127). A successful claim's toast shows the estimate
// int(per tap x taps / 10) within the window's min and max.
#pragma once

#include "QX_FunctionMainWnd.h"
#include "QX_ReplyRegistration.h"
#include "kite/layout/LayoutDeclaration.h"

class QX_MoneyEventEnergy;
namespace kite {
class ControlButton;
class TtfLabel;
}  // namespace kite

class QX_LayerEventRecoveryEnergy : public QX_FunctionMainWnd,
                                    public kite::DeclaredLayout<QX_LayerEventRecoveryEnergy> {
public:
    static constexpr const char* kLayout = "res/dinner_layer.ccbi";
    static constexpr const char* kChatKey = "QX_LayerEventRecoveryEnergy";
    static constexpr unsigned int kAskAgainSeconds = 60;

    QX_LayerEventRecoveryEnergy();
    ~QX_LayerEventRecoveryEnergy() override;
    KITE_CREATE(QX_LayerEventRecoveryEnergy)
    bool init() override;
    static const kite::LayoutDeclaration& declaration();
    void onResetWnd() override;
    void onMsgDeliver(int messageId, QX_MsgBuffer* buffer) override;

    void onMorningClicked(kite::Object* sender, unsigned int events);
    void onNoonClick(kite::Object* sender, unsigned int events);
    void onEveningClick(kite::Object* sender, unsigned int events);
    void onCrzyClicked(kite::Object* sender, unsigned int events);
    void onClosedClicked(kite::Object* sender);
    void timeTick(float dt);
    // The button states and keys at that server time.
    void updateButtons(unsigned int serverTime);

    int getTapCount() const { return taps_; }
    int getTapSecondsLeft() const { return secondsLeft_; }
    kite::ControlButton* button(int window) const;
    kite::Node* getClickArea() const { return m_pNodeClickArea; }

private:
    void startRound(int window);
    void onClaimResult(QX_MsgBuffer* buffer);
    void askForToday(unsigned int now);

    kite::TtfLabel* m_pRecoveryEnerger = nullptr;
    kite::ControlButton* m_pBtnNoon = nullptr;
    kite::ControlButton* m_pBtnEvening = nullptr;
    kite::ControlButton* m_pBtnMorning = nullptr;
    kite::TtfLabel* m_pTime1 = nullptr;
    kite::TtfLabel* m_pTime2 = nullptr;
    kite::TtfLabel* m_pTime3 = nullptr;
    kite::Node* m_pParticle = nullptr;
    kite::TtfLabel* m_pClickCount = nullptr;
    kite::TtfLabel* m_pClickLeftTime = nullptr;
    kite::Node* m_pNodeClickArea = nullptr;
    kite::Node* m_pNodeClickEff = nullptr;
    int taps_ = 0;
    int secondsLeft_ = 0;
    bool asking_ = false;
    bool asked_ = false;
    unsigned int lastAsk_ = 0;
    QX_ReplyRegistration replies_{this, &QX_LayerEventRecoveryEnergy::onMsgRecv, {11944, 10127, 11902}};
};
