#include "QX_NodeFormationEntry.h"

#include <string>

#include "QX_TeamData.h"
#include "kite/render/TtfLabel.h"

QX_NodeFormationEntry::QX_NodeFormationEntry() { replies_.start(); }

void QX_NodeFormationEntry::onResetWnd() {
    QX_NodeCommandEntrance::onResetWnd();
    const int empty = QX_TeamData::getInstance()->getEmptyCount();
    if (node_flag_2) node_flag_2->setVisible(empty > 0);
    if (flag_2) flag_2->setString(std::to_string(empty).c_str());
}

void QX_NodeFormationEntry::onMsgDeliver(int, QX_MsgBuffer*) { onResetWnd(); }
