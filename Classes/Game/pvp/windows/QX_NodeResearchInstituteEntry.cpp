/*
 * Redraws the banner on the subscribed pushes and on a one-second timer started in the
 * constructor. Pushes go through onMsgDeliver to onResetWnd, the timer through UpDataState, and
 * both end in drawMark; the stop push ends the timer without redrawing.
 */
#include "QX_NodeResearchInstituteEntry.h"

#include "QX_ClientSocket.h"
#include "QX_EventData.h"
#include "QX_RoleData.h"

QX_NodeResearchInstituteEntry* QX_NodeResearchInstituteEntry::create() {
    return make<QX_NodeResearchInstituteEntry>(kFunctionType);
}

QX_NodeResearchInstituteEntry::QX_NodeResearchInstituteEntry() {
    QX_RoleData::getInstance();   // the records take the pushes first
    QX_EventMgr::getInstence();
    replies_.start();
    schedule(KITE_TICK(QX_NodeResearchInstituteEntry::UpDataState), kCheckSeconds);
}

bool QX_NodeResearchInstituteEntry::isChecking() const {
    return isScheduled(KITE_TICK(QX_NodeResearchInstituteEntry::UpDataState));
}

void QX_NodeResearchInstituteEntry::drawMark() {
    if (isEnabled()) showActivities(QX_EventMgr::getInstence()->getIsNanMOnLine());
}

void QX_NodeResearchInstituteEntry::onResetWnd() {
    QX_NodeBannerEntry::onResetWnd();
    drawMark();
}

void QX_NodeResearchInstituteEntry::UpDataState(float) {
    const unsigned int begin = static_cast<unsigned int>(QX_EventMgr::getInstence()->rocketTeam()->getBeginTime());
    const unsigned int now = QX_ClientSocket::isAlive() ? QX_ClientSocket::getInstance()->getServerTime() : 0u;
    // Whole days are compared, so 172799 (day 1) and 172800 (day 2) differ though they are one
    // second apart. Without a live socket the time counts as 0, which is day 0.
    if (begin / 86400 != now / 86400) unschedule(KITE_TICK(QX_NodeResearchInstituteEntry::UpDataState));
    drawMark();
}

void QX_NodeResearchInstituteEntry::onMsgDeliver(int messageId, QX_MsgBuffer*) {
    if (messageId == QX_EventMgr::kBossStop) unschedule(KITE_TICK(QX_NodeResearchInstituteEntry::UpDataState));
    else onResetWnd();
}
