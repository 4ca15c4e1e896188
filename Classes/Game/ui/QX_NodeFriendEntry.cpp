/*
 * Redraws the friend entrance from QX_FriendMgr after each of seven replies. The effect is on
 * while the request list is not empty, and the badge counts the friends whose getCanGiveEnergy()
 * is true.
 */
#include "QX_NodeFriendEntry.h"

#include <string>

#include "QX_DataFriend.h"
#include "QX_FriendMgr.h"
#include "ReplyRegistration.h"
#include "kite/render/TtfLabel.h"

QX_NodeFriendEntry::QX_NodeFriendEntry() {
    for (int id : {11712, 11713, 11715, 11717, 11743, 11745, 11746})  // reply ids: 11712 11713 11715 11717 11743 11745 11746
        QX_ClientSocket::getInstance()->registerResponseObject(id, QX_SOCKET_HANDLER(QX_NodeFriendEntry::onMsgRecv), this);
}

QX_NodeFriendEntry::~QX_NodeFriendEntry() {
    // The ids must stay the same as those registered in the constructor.
    NSGameFunction::unregisterReplies(this, {11712, 11713, 11715, 11717, 11743, 11745, 11746});
}

void QX_NodeFriendEntry::onResetWnd() {
    QX_NodeCommandEntrance::onResetWnd();
    QX_FriendMgr* friends = QX_FriendMgr::getInstance();
    effOn_ = !friends->getRequestList().empty();
    setEff(effOn_);
    // Counted from zero on each redraw: two true flags among three friends show "2", and no true
    // flag hides the badge.
    int canGive = 0;
    for (const auto& f : friends->getFriendList())
        if (f->getCanGiveEnergy()) ++canGive;
    if (node_flag_2) node_flag_2->setVisible(canGive > 0);
    if (flag_2) flag_2->setString(std::to_string(canGive).c_str());
}

void QX_NodeFriendEntry::onMsgDeliver(int, QX_MsgBuffer*) { onResetWnd(); }
