/*
 * Keeps the formation entrance's badge equal to the number of empty team positions, recounting on
 * each reset and reply.
 */
#include "QX_NodeFormationEntry.h"

#include <string>

#include "NSGameHelperNodes.h"
#include "QX_TeamData.h"
#include "kite/render/TtfLabel.h"

QX_NodeFormationEntry::QX_NodeFormationEntry() { replies_.start(); }

void QX_NodeFormationEntry::onResetWnd() {
    QX_NodeCommandEntrance::onResetWnd();
    // At zero the badge is hidden, though its text is still set.
    const int empty = QX_TeamData::getInstance()->getEmptyCount();
    NSGameHelper::setShown(node_flag_2, empty > 0);
    NSGameHelper::setText(flag_2, std::to_string(empty));
}

void QX_NodeFormationEntry::onMsgDeliver(int, QX_MsgBuffer*) { onResetWnd(); }
