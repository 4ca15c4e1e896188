/*
 * Shows the team's empty count as a badge on the command entrance. Each of the three registered
 * replies triggers a redraw, which reads the count afresh from QX_TeamData.
 */
#include "QX_NodeFormationEntry.h"

#include <string>

#include "QX_TeamData.h"
#include "ReplyRegistration.h"
#include "kite/render/TtfLabel.h"

QX_NodeFormationEntry::QX_NodeFormationEntry() {
    for (int id : {10408, 10107, 10412})  // reply ids: 10408 10107 10412
        QX_ClientSocket::getInstance()->registerResponseObject(id, QX_SOCKET_HANDLER(QX_NodeFormationEntry::onMsgRecv), this);
}

// The ids must stay the same as those registered in the constructor.
QX_NodeFormationEntry::~QX_NodeFormationEntry() { NSGameFunction::unregisterReplies(this, {10408, 10107, 10412}); }

void QX_NodeFormationEntry::onResetWnd() {
    // The base redraw goes first, so the badge settings below have the last word.
    QX_NodeCommandEntrance::onResetWnd();
    const int empty = QX_TeamData::getInstance()->getEmptyCount();
    if (node_flag_2) node_flag_2->setVisible(empty > 0);
    if (flag_2) flag_2->setString(std::to_string(empty).c_str());
}

void QX_NodeFormationEntry::onMsgDeliver(int, QX_MsgBuffer*) { onResetWnd(); }
