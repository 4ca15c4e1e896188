/*
 * Redraws the station banner from the role record whenever one of its registered pushes arrives.
 */
#include "QX_ChampionshipEntryDialog.h"

#include "QX_RoleData.h"

QX_ChampionshipEntryDialog* QX_ChampionshipEntryDialog::create() { return make<QX_ChampionshipEntryDialog>(kFunctionType); }

QX_ChampionshipEntryDialog::QX_ChampionshipEntryDialog() {
    QX_RoleData::getInstance();  // the record takes the pushes first
    replies_.start();
}

void QX_ChampionshipEntryDialog::onResetWnd() {
    QX_NodeBannerEntry::onResetWnd();
    if (isEnabled()) showActivities(QX_RoleData::getInstance()->getPVPTimes() > 0);
}

// The message itself is not read: the count comes from QX_RoleData, which is created before the
// banner registers and so has taken the push already.
void QX_ChampionshipEntryDialog::onMsgDeliver(int, QX_MsgBuffer*) { onResetWnd(); }
