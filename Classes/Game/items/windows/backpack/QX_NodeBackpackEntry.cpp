#include "QX_NodeBackpackEntry.h"

#include <string>

#include "NSGameHelperNodes.h"
#include "QX_ItemMgr.h"
#include "QX_LayerBackpack.h"
#include "kite/render/TtfLabel.h"

QX_NodeBackpackEntry::QX_NodeBackpackEntry() {
    QX_ItemMgr::getInstance();  // the manager reads the pushes first
    replies_.start();
}

unsigned int QX_NodeBackpackEntry::backpackCount() {
    // The sum of the backpack's own two badges: the debris it can compose and its boxes.
    return QX_LayerBackpack::debrisBadgeCount() + QX_LayerBackpack::itemBadgeCount();
}

void QX_NodeBackpackEntry::onResetWnd() {
    QX_NodeCommandEntrance::onResetWnd();
    shown_ = backpackCount();
    if (shown_ == 0) {
        setEff(false);
        return;
    }
    setEff(true);
    NSGameHelper::setText(flag_2, std::to_string(shown_));
}

void QX_NodeBackpackEntry::onMsgDeliver(int, QX_MsgBuffer*) { onResetWnd(); }
