/*
 * Lights the meal icon by server time and opens the meal window on a click. tick gathers frame
 * time in a count shared by the class and, when that reaches a second, asks glowAt and redraws;
 * glowAt itself reads only the event manager and the stored click keys.
 */
#include "QX_NodeRecoveryEnergyEntry.h"

#include "CCFunctionInterface.h"
#include "QX_ClientSocket.h"
#include "QX_MoneyEevntMgr.h"
#include "QX_ResWindow.h"
#include "kite/services/SettingsStore.h"

// The entry whose tick brings this to 1 does the redraw and sets it back to 0 for the others too.
float QX_NodeRecoveryEnergyEntry::accumulated_ = 0;

bool QX_NodeRecoveryEnergyEntry::glowAt(unsigned int now) {
    QX_MoneyEevntMgr* mgr = QX_MoneyEevntMgr::getInstance();
    kite::SettingsStore* settings = kite::SettingsStore::getInstance();
    const long long t = now;
    auto open = [&](int i) {
        QX_MoneyEventEnergy* w = mgr->getEventEnergyByIndex(i);
        // The start belongs to the window and the end does not: from 100 to 200, time 100 is open
        // and 200 is closed.
        return w->getStartTime() <= t && t < w->getEnTime();
    };
    auto unclaimed = [&](int i) { return mgr->getEventEnergyByIndex(i)->getIsGet() != 2; };
    // An open first window decides alone: once claimed or clicked it gives false, and the later
    // windows are not asked.
    if (open(0)) return unclaimed(0) && !settings->boolForKey("isClickEnergy1_2");
    if (open(1) && !settings->boolForKey("isClickEnergy2_2")) return unclaimed(1);
    return open(2) && unclaimed(2) && !settings->boolForKey("isClickEnergy3_2");
}

void QX_NodeRecoveryEnergyEntry::tick(float dt) {
    QX_NodeHoverEntry::tick(dt);
    accumulated_ += dt;
    if (accumulated_ < 1.0f) return;
    accumulated_ = 0;
    // Without a live socket the time is 0, which lies before any window with a start above 0.
    const bool glow = glowAt(QX_ClientSocket::isAlive() ? QX_ClientSocket::getInstance()->getServerTime() : 0u);
    if (m_pNodeEvent) m_pNodeEvent->setVisible(false);
    if (m_pNodeEvent2) m_pNodeEvent2->setVisible(glow);
    setEff(glow);
    QX_MoneyEevntMgr* mgr = QX_MoneyEevntMgr::getInstance();
    bool allClaimed = true;
    for (int i = 0; i < 3; ++i) allClaimed = allClaimed && mgr->getEventEnergyByIndex(i)->getIsGet() == 2;
    // Names the same tick that createEntryDialog scheduled. glowAt needs an unclaimed window, so
    // the glow was already set to false above and the icon stops unlit.
    if (allClaimed) unschedule(KITE_TICK(QX_NodeRecoveryEnergyEntry::tick));
}

void QX_NodeRecoveryEnergyEntry::onEntranceClicked(kite::Object*) {
    auto* energy = dynamic_cast<QX_RecoveryEnergyInterface*>(getDataSource());
    if (energy == nullptr) return;
    kite::RefPtr<QX_RecoveryEnergyInterface> hold(energy);  // the window's making may rebuild the home screen
    QX_ResWindow* window = energy->createFunctionDialog();
    QX_ResWindow* current = NSGameFunction::CCFunctionInterface::getCurrentFunctionWnd();
    if (window != nullptr && current != nullptr) current->replaceLayer(window, false);
}
