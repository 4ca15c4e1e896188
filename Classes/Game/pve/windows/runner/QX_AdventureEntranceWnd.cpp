/*
 * Draws the runner's badge from the player record and ignores clicks while a runner is open.
 * Pushes serve only as a signal to redraw.
 */
#include "QX_AdventureEntranceWnd.h"

#include <string>

#include "NSGameHelperNodes.h"
#include "QX_FunctionConfigure.h"
#include "QX_FunctionItem.h"
#include "QX_RoleData.h"
#include "kite/render/TtfLabel.h"

QX_AdventureEntranceWnd::QX_AdventureEntranceWnd() {
    QX_RoleData::getInstance();  // the record reads the pushes first
    replies_.start();
}

void QX_AdventureEntranceWnd::onResetWnd() {
    QX_NodeCommandEntrance::onResetWnd();
    QX_RoleData* role = QX_RoleData::getInstance();
    QX_FunctionItem* item =
        QX_FunctionConfigure::getInstance()->queryFunctionItemByType(QX_AdventureEntry::kFunctionType);
    // Without a configured item the needed level is 0, so only the times decide. With a need of
    // 15, level 14 hides the badge even with 3 times left.
    const int need = item ? static_cast<int>(item->getNeedLevel()) : 0;
    const int times = role->getDiscoveryTimes();
    if (role->getLevel() < need || times == 0) {
        NSGameHelper::setShown(node_flag_2, false);
        return;
    }
    NSGameHelper::setShown(node_flag_2, true);
    NSGameHelper::setText(flag_2, std::to_string(times));
}

// The buffer is left unread, since onResetWnd takes its values from the record.
void QX_AdventureEntranceWnd::onMsgDeliver(int, QX_MsgBuffer*) { onResetWnd(); }

void QX_AdventureEntranceWnd::onEntranceClicked(kite::Object* sender) {
    if (QX_AdventureEntry::isRunnerOpen()) return;
    QX_NodeCommandEntrance::onEntranceClicked(sender);
}
