#include "QX_NodeFriendEntry.h"

#include <string>

#include "QX_DataFriend.h"
#include "QX_FriendMgr.h"
#include "kite/render/TtfLabel.h"

QX_NodeFriendEntry::QX_NodeFriendEntry() { replies_.start(); }

void QX_NodeFriendEntry::onResetWnd() {
    QX_NodeCommandEntrance::onResetWnd();
    QX_FriendMgr* friends = QX_FriendMgr::getInstance();
    effOn_ = !friends->getRequestList().empty();
    setEff(effOn_);
    int canGive = 0;
    for (const auto& f : friends->getFriendList())
        if (f->getCanGiveEnergy()) ++canGive;
    if (node_flag_2) node_flag_2->setVisible(canGive > 0);
    if (flag_2) flag_2->setString(std::to_string(canGive).c_str());
}

void QX_NodeFriendEntry::onMsgDeliver(int, QX_MsgBuffer*) { onResetWnd(); }
