// The friends command entrance (type 306): accepts only the friends command.
// Its effect is on while friend requests wait; the command badge counts the
// friends energy can be given to. The friend replies redraw it at once.
#pragma once

#include "QX_CommandFriend.h"
#include "QX_EntranceOf.h"
#include "QX_NodeCommandEntrance.h"
#include "QX_ReplyRegistration.h"

class QX_NodeFriendEntry : public QX_EntranceOf<QX_NodeCommandEntrance, QX_CommandFriend> {
public:
    QX_NodeFriendEntry();
    void onResetWnd() override;
    void onMsgDeliver(int messageId, QX_MsgBuffer* buffer) override;
    bool getEffOn() const { return effOn_; }

private:
    bool effOn_ = false;
    QX_ReplyRegistration replies_{this, &QX_NodeFriendEntry::onMsgRecv,
                                  {11712, 11713, 11715, 11717, 11743, 11745, 11746}};
};
