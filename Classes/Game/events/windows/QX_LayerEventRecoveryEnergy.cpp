/*
 * Shows the three daily energy windows, morning, noon and evening, and claims energy from them by
 * tapping. A one-second tick sets the buttons from server time and, while the click area is
 * visible, counts a round down and sends its taps. Reply 10127 turns the same tap count into the
 * toast, so taps_ has to last until then. When the stored windows are not today's, the buttons are
 * locked and the day's data is asked for, which reply 11944 answers.
 */
#include "QX_LayerEventRecoveryEnergy.h"

#include <algorithm>
#include <cstdio>
#include <ctime>

#include "CCFunctionInterface.h"
#include "NSGameHelper.h"
#include "NSGameHelperNodes.h"
#include "QX_ClientSocket.h"
#include "QX_LayerChatMain.h"
#include "QX_LayerUnTouchable.h"
#include "QX_Message.h"
#include "QX_MoneyEevntMgr.h"
#include "QX_MsgBuffer.h"
#include "kite/render/TtfLabel.h"
#include "kite/services/SettingsStore.h"
#include "kite/ui/ControlButton.h"

namespace {

// Gives 0 without a live socket, so callers then work with the epoch instead of failing.
unsigned int serverNow() { return QX_ClientSocket::isAlive() ? QX_ClientSocket::getInstance()->getServerTime() : 0u; }

// Returns the broken-down time by value through localtime_r, so two results can be used in one
// expression, as onResetWnd does, without one overwriting the other.
std::tm localOf(long long seconds) {
    std::tm out{};
    const std::time_t t = static_cast<std::time_t>(seconds);
    localtime_r(&t, &out);
    return out;
}

QX_MoneyEventEnergy* windowOf(int i) { return QX_MoneyEevntMgr::getInstance()->getEventEnergyByIndex(i); }

// Only the title of the state being entered is written; disabledTitle is ignored when the button
// is enabled. A null button is skipped, which covers one the layout did not bind.
void setState(kite::ControlButton* button, bool enabled, const char* disabledTitle) {
    if (button == nullptr) return;
    if (enabled) {
        button->setTitleForState("享用", kite::ControlState::Normal);
    } else {
        button->setTitleForState(disabledTitle, kite::ControlState::Disabled);
    }
    NSGameHelper::setEnabled(button, enabled);
}

}  // namespace

const kite::LayoutDeclaration& QX_LayerEventRecoveryEnergy::declaration() {
    typedef QX_LayerEventRecoveryEnergy L;
    static const kite::LayoutDeclaration d = kite::LayoutDeclaration::Builder<L>()
                                                 .member("m_pRecoveryEnerger", &L::m_pRecoveryEnerger)
                                                 .member("m_pBtnNoon", &L::m_pBtnNoon)
                                                 .on("onNoonClick")
                                                 .member("m_pBtnEvening", &L::m_pBtnEvening)
                                                 .on("onEveningClick")
                                                 .member("m_pBtnMorning", &L::m_pBtnMorning)
                                                 .on("onMorningClicked")
                                                 .member("m_pTime1", &L::m_pTime1)
                                                 .member("m_pTime2", &L::m_pTime2)
                                                 .member("m_pTime3", &L::m_pTime3)
                                                 .member("m_pParticle", &L::m_pParticle)
                                                 .member("m_pClickCount", &L::m_pClickCount)
                                                 .member("m_pClickLeftTime", &L::m_pClickLeftTime)
                                                 .member("m_pNodeClickArea", &L::m_pNodeClickArea)
                                                 .member("m_pNodeClickEff", &L::m_pNodeClickEff)
                                                 .controlHandler("onMorningClicked", &L::onMorningClicked)
                                                 .controlHandler("onNoonClick", &L::onNoonClick)
                                                 .controlHandler("onEveningClick", &L::onEveningClick)
                                                 .controlHandler("onCrzyClicked", &L::onCrzyClicked)
                                                 .menuHandler("onClosedClicked", &L::onClosedClicked)
                                                 .build();
    return d;
}

QX_LayerEventRecoveryEnergy::QX_LayerEventRecoveryEnergy() {
    setShowRoleInfoPanel(true);
    QX_MoneyEevntMgr::getInstance();  // the manager reads the replies first
    replies_.start();
    // Hides the chat under kChatKey; the destructor shows it again with the same key, so the two
    // calls must stay paired.
    QX_LayerChatMain::SetChatMainVisible(false, kChatKey);
}

QX_LayerEventRecoveryEnergy::~QX_LayerEventRecoveryEnergy() { QX_LayerChatMain::SetChatMainVisible(true, kChatKey); }

bool QX_LayerEventRecoveryEnergy::init() {
    if (!QX_FunctionMainWnd::init()) return false;
    kite::Node* root = loadResource(kLayout);
    if (root == nullptr) return false;
    if (kite::Node* blocker = NSGameHelper::createDisableTouchLayer()) addChild(blocker);
    addChild(root);
    NSGameHelper::setShown(m_pParticle, false);
    NSGameHelper::setShown(m_pNodeClickArea, false);
    schedule(KITE_TICK(QX_LayerEventRecoveryEnergy::timeTick), 1.0f);
    onResetWnd();
    return true;
}

// Uses the same numbering as windowOf and the time labels: 0 morning, 1 noon, 2 evening.
kite::ControlButton* QX_LayerEventRecoveryEnergy::button(int window) const {
    switch (window) {
        case 0: return m_pBtnMorning;
        case 1: return m_pBtnNoon;
        case 2: return m_pBtnEvening;
        default: return nullptr;
    }
}

void QX_LayerEventRecoveryEnergy::onResetWnd() {
    NSGameHelper::setFormattedText(m_pRecoveryEnerger, "%d", static_cast<int>(windowOf(0)->getEnergy()));
    kite::TtfLabel* labels[3] = {m_pTime1, m_pTime2, m_pTime3};
    // Each pattern takes exactly two integers, the local start and end hours. Minutes are dropped,
    // so a window from 12:00 to 14:00 fills in 12 and 14.
    const char* patterns[3] = {"上午:%d～%d点", "中午:%d～%d点", "下午:%d～%d点"};
    for (int i = 0; i < 3; ++i) {
        QX_MoneyEventEnergy* w = windowOf(i);
        NSGameHelper::setFormattedText(labels[i], patterns[i], localOf(w->getStartTime()).tm_hour,
                                       localOf(w->getEnTime()).tm_hour);
    }
    const unsigned int now = serverNow();
    // The end of the last window tells which day the stored data belongs to. If it ends on the
    // 14th and today is the 15th, the data is yesterday's and must be fetched again.
    if (localOf(now).tm_mday == localOf(windowOf(2)->getEnTime()).tm_mday) {
        // Sets the buttons now instead of leaving them for the next scheduled tick.
        timeTick(0);
        return;
    }
    for (int i = 0; i < 3; ++i) setState(button(i), false, "刷新中");
    askForToday(now);
}

// Holds back repeated requests. The reply itself causes a redraw, which comes back here if the
// data is still not today's, so without the wait the window and the server could keep answering
// each other.
void QX_LayerEventRecoveryEnergy::askForToday(unsigned int now) {
    if (asking_) return;
    // asked_ lets the first request through whatever lastAsk_ holds. A clock that went back also
    // asks at once: with lastAsk_ at 1000 and now at 900 the second test fails.
    if (asked_ && now < lastAsk_ + kAskAgainSeconds && now >= lastAsk_) return;
    // A request that was not sent leaves the flags as they were, so the next redraw may try again.
    if (!QX_MoneyEevntMgr::sendactivity_energy()) return;
    asking_ = true;
    asked_ = true;
    lastAsk_ = now;
}

void QX_LayerEventRecoveryEnergy::timeTick(float) {
    updateButtons(serverNow());
    // The countdown runs only while the click area is visible; the buttons were already updated
    // above.
    if (m_pNodeClickArea == nullptr || !m_pNodeClickArea->isVisible()) return;
    NSGameHelper::setFormattedText(m_pClickLeftTime, "剩余时间:%d", secondsLeft_);
    // Starting from 3 seconds the label shows 3, 2, 1, 0, and the tick that shows 0 hides the area
    // and sends the taps. Hiding it also stops the countdown, so the taps are sent once.
    if (secondsLeft_ < 1) {
        m_pNodeClickArea->setVisible(false);
        if (m_pNodeClickEff) m_pNodeClickEff->removeAllChildren();
        QX_MoneyEevntMgr::getInstance()->sendrole_get_energy(taps_);
    }
    --secondsLeft_;
}

void QX_LayerEventRecoveryEnergy::updateButtons(unsigned int now) {
    const long long t = now;
    kite::SettingsStore* settings = kite::SettingsStore::getInstance();
    for (int i = 0; i < 3; ++i) {
        QX_MoneyEventEnergy* w = windowOf(i);
        // The end is exclusive, so of two windows that touch, only the later one is open at the
        // shared second.
        const bool open = w->getStartTime() <= t && t < w->getEnTime();
        const bool claimable = w->getIsGet() == 1;
        // A flag of 1 means the energy has not been taken. After the end, such a window reads as
        // expired, and one already taken reads as enjoyed.
        if (t < w->getStartTime()) setState(button(i), false, "未开始");
        else if (open) setState(button(i), claimable, "已享用");
        else setState(button(i), false, claimable ? "已过期" : "已享用");
        // The keys come in pairs per window: for noon (i = 1), key 2 stores whether it is open,
        // and key 3 is cleared once it is not.
        settings->setBoolForKey(QX_MoneyEevntMgr::kEnergyKeys[2 * i], open);
        if (!open) settings->setBoolForKey(QX_MoneyEevntMgr::kEnergyKeys[2 * i + 1], false);
    }
}

// Resets the countdown and the taps before sending a request with 0 taps, so that no count from an
// earlier round is carried over.
void QX_LayerEventRecoveryEnergy::startRound(int window) {
    secondsLeft_ = windowOf(window)->getClickSeconds();
    taps_ = 0;
    QX_MoneyEevntMgr::getInstance()->sendrole_get_energy(0);
}

void QX_LayerEventRecoveryEnergy::onMorningClicked(kite::Object*, unsigned int) { startRound(0); }
void QX_LayerEventRecoveryEnergy::onNoonClick(kite::Object*, unsigned int) { startRound(1); }
void QX_LayerEventRecoveryEnergy::onEveningClick(kite::Object*, unsigned int) { startRound(2); }

void QX_LayerEventRecoveryEnergy::onCrzyClicked(kite::Object*, unsigned int) {
    // The count stops at 1,000,000; further taps just write the same number again.
    if (taps_ < 1000000) ++taps_;
    NSGameHelper::setFormattedText(m_pClickCount, "次数:%d", taps_);
}

void QX_LayerEventRecoveryEnergy::onClosedClicked(kite::Object*) { NSGameFunction::CCFunctionInterface::goFunctionHome(); }

void QX_LayerEventRecoveryEnergy::onMsgDeliver(int messageId, QX_MsgBuffer* buffer) {
    if (messageId == 10127) {
        onClaimResult(buffer);
    } else if (messageId == 11944) {
        // Cleared before dirty(), so the redraw is free to ask again if the new data is still not
        // today's.
        asking_ = false;
    }
    dirty();
}

void QX_LayerEventRecoveryEnergy::onClaimResult(QX_MsgBuffer* buffer) {
    QX_Message* messages = QX_Message::sharedQX_Message();
    messages->removeALLMessage();
    unsigned char result = 0;
    if (buffer == nullptr || !buffer->readU8(&result)) return;
    if (result == 1) {
        QX_MoneyEevntMgr* mgr = QX_MoneyEevntMgr::getInstance();
        // The window is chosen by server time at the moment of the reply, not by the button that
        // was pressed.
        QX_MoneyEventEnergy* w = mgr->getEventEnergyByIndex(mgr->claimWindowAt(serverNow()));
        // The reply carries no amount, so it is worked out here. One tap counts in tenths: 5 per
        // tap and 27 taps make 135 / 10.0 = 13.5, cut to 13. The bounds below then apply, so 0
        // taps still show the minimum.
        int energy = static_cast<int>(w->getOneClickGet() * taps_ / 10.0);
        if (energy < w->getEnergyMin()) energy = w->getEnergyMin();
        else if (energy > w->getEnergy()) energy = w->getEnergy();
        char text[96];
        std::snprintf(text, sizeof text, "成功领取，精力恢复%d点。", energy);
        messages->showMessage(text);
        NSGameHelper::setShown(m_pParticle, true);
    } else if (result == 2) {
        messages->showMessage("不在领取精力的时间段");
    } else if (result == 3) {
        messages->showMessage("已经领取过精力了");
    }
}
