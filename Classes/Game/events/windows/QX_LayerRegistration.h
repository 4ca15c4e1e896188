// The daily sign-in window (layout "res/sign_layer.ccbi"): the month calendar
// hung from the top of m_pCalendarContainer, a list of the next thirty days'
// rewards and the sign-in button. Its data are the item manager's: the
// sign-in entry (the first of type 2 in the daily list: the due day of the
// reward cycle and whether today's sign-in was taken), the login records and
// the login rewards, one day of the cycle each.
//
// Redraw: with a sign-in entry, state = its taken flag and due day = its
// value; without one, due day = the id of the first reward day (0 without
// any) and state 2. State 0 enables the button, 1 and 2 disable it. Row i of
// the list shows the reward day at (due day + i - 1) mod (number of days); an
// empty reward list or an index outside it (a due day of 0 on row 0) leaves
// the row empty.
//
// "onRequestReward" completes a shown tutorial step, raises the waiting
// indicator (15 s) and sends the daily draw of kind 2. The draw's reply 11006
// closes the boxes and disables the button; on code 1, when the state seen
// last was 0 and the due day is a reward day, the day's rewards go to the
// analytics ("签到奖励") and the reward window is pushed; otherwise the sound
// of entry 17 plays. 10140 marks the window for redraw.
// "onCloseClick" goes home, then completes a shown tutorial step.
//
// Making one binds its row of the guide's voice lines (key 13).
#pragma once

#include "QX_FunctionMainWnd.h"
#include "QX_ReplyRegistration.h"
#include "kite/layout/LayoutDeclaration.h"
#include "kite/ui/TableView.h"

class QX_LayerCalender;
class RewardTemplete;
namespace kite {
class ControlButton;
}

class QX_LayerRegistration : public QX_FunctionMainWnd,
                             public kite::DeclaredLayout<QX_LayerRegistration>,
                             public kite::TableViewDataSource {
public:
    static constexpr const char* kLayout = "res/sign_layer.ccbi";
    static constexpr int kRows = 30;
    static constexpr float kWaitSeconds = 15.0f;
    static constexpr unsigned short kSignSound = 17;
    static constexpr const char* kRewardReason = "签到奖励";
    static constexpr int kRowTag = 1;

    QX_LayerRegistration();
    ~QX_LayerRegistration() override;
    static QX_LayerRegistration* create();
    bool init() override;
    static const kite::LayoutDeclaration& declaration();
    void onResetWnd() override;
    void onMsgDeliver(int messageId, QX_MsgBuffer* buffer) override;

    kite::Size cellSizeForTable(kite::TableView* table) override;
    kite::TableViewCell* tableCellAtIndex(kite::TableView* table, unsigned int idx) override;
    unsigned int numberOfCellsInTableView(kite::TableView* table) override;

    void onCloseClick(kite::Object* sender);
    void onRequestReward(kite::Object* sender, unsigned int events);

    // The login-reward day a row shows, or null (missing).
    RewardTemplete* dayOfRow(unsigned int row) const;

    int getState() const { return state_; }
    int getDueDay() const { return dueDay_; }
    kite::ControlButton* getButton() const { return m_pBtnRequest; }
    kite::TableView* getTable() const { return table_.get(); }
    QX_LayerCalender* getCalendar() const { return calendar_.get(); }

private:
    void onSignResult(QX_MsgBuffer* buffer);

    int state_ = 2;
    int dueDay_ = 0;
    kite::RefPtr<kite::TableView> table_;
    kite::RefPtr<QX_LayerCalender> calendar_;
    kite::Node* m_pCalendarContainer = nullptr;
    kite::Node* m_pRewardContainer = nullptr;
    kite::ControlButton* m_pBtnRequest = nullptr;
    QX_ReplyRegistration replies_{this, &QX_LayerRegistration::onMsgRecv, {11006, 10140}};
};
