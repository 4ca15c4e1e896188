#include "QX_NodeEmailEntry.h"

#include <string>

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
        if (m_pNodeEvent) m_pNodeEvent->setVisible(false);
        if (m_pNodeFlag2) m_pNodeFlag2->setVisible(false);
    }
    setEff(effect);
    if (m_pNodeEvent) m_pNodeEvent->setVisible(false);
    if (m_pNodeEvent2) m_pNodeEvent2->setVisible(effect);
}

void QX_NodeEmailEntry::onMsgDeliver(int, QX_MsgBuffer*) { dirty(); }
