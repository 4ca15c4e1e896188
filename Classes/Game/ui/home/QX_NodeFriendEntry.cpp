/*
 * Refreshes the friends entrance from the friend manager's lists, on each reset and on each friend
 * reply.
 */
#include "QX_NodeFriendEntry.h"

#include <string>

#include "NSGameHelperNodes.h"
#include "QX_DataFriend.h"
#include "QX_FriendMgr.h"
#include "kite/render/TtfLabel.h"

QX_NodeFriendEntry::QX_NodeFriendEntry() { replies_.start(); }

void QX_NodeFriendEntry::onResetWnd() {
    QX_NodeCommandEntrance::onResetWnd();
    QX_FriendMgr* friends = QX_FriendMgr::getInstance();
    // Remembered in effOn_ so getEffOn can report the state without asking the manager again.
    effOn_ = !friends->getRequestList().empty();
    setEff(effOn_);
    int canGive = 0;
    // Counts friends, not energy: three friends with two able to receive shows 2.
    for (const auto& f : friends->getFriendList())
        if (f->getCanGiveEnergy()) ++canGive;
    NSGameHelper::setShown(node_flag_2, canGive > 0);
    NSGameHelper::setText(flag_2, std::to_string(canGive));
}

void QX_NodeFriendEntry::onMsgDeliver(int, QX_MsgBuffer*) { onResetWnd(); }
