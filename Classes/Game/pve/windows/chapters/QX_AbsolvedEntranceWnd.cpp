/*
 * Keeps the entrance badge in step with the role's energy: each registered push runs the full
 * redraw again. The integer division hides the badge at energy 1 and shows 2 at energy 5.
 */
#include "QX_AbsolvedEntranceWnd.h"

#include <string>

#include "NSGameHelperNodes.h"
#include "QX_RoleData.h"
#include "kite/render/TtfLabel.h"

QX_AbsolvedEntranceWnd::QX_AbsolvedEntranceWnd() {
    QX_RoleData::getInstance();  // the role record reads the pushes first
    replies_.start();
}

void QX_AbsolvedEntranceWnd::onResetWnd() {
    QX_NodeCommandEntrance::onResetWnd();
    const int shown = QX_RoleData::getInstance()->getEnergy() / 2;
    NSGameHelper::setShown(node_flag_2, shown >= 1);
    if (shown >= 1 && flag_2) flag_2->setString(std::to_string(shown).c_str());
}

void QX_AbsolvedEntranceWnd::onMsgDeliver(int, QX_MsgBuffer*) { onResetWnd(); }
