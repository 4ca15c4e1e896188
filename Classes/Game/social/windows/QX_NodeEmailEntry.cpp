/*
 * Sums the unread system and player mails into one badge, while an arriving reply only marks the
 * icon dirty and leaves the redraw for later.
 */
#include "QX_NodeEmailEntry.h"

#include <string>

#include "NSGameHelperNodes.h"
#include "QX_MailData.h"

QX_NodeEmailEntry::QX_NodeEmailEntry() { replies_.start(); }

void QX_NodeEmailEntry::onResetWnd() {
    QX_NodeHoverEntry::onResetWnd();
    QX_MailData* mail = QX_MailData::getInstance();
    const int u1 = mail->queryMailUnRead(kmMailsTableSystem);
    const int u2 = mail->queryMailUnRead(kmMailsTablePlayer);
    bool effect = false;
    if (u1 > 0 || u2 > 0) {
        showBadge(u1 + u2);
        effect = true;
    } else {
        NSGameHelper::setShown(m_pNodeEvent, false);
        NSGameHelper::setShown(m_pNodeFlag2, false);
    }
    setEff(effect);
    // Comes after showBadge and setEff so that it has the last word: m_pNodeEvent ends hidden, and
    // m_pNodeEvent2 shows only with unread mail.
    NSGameHelper::setShown(m_pNodeEvent, false);
    NSGameHelper::setShown(m_pNodeEvent2, effect);
}

void QX_NodeEmailEntry::onMsgDeliver(int, QX_MsgBuffer*) { dirty(); }
