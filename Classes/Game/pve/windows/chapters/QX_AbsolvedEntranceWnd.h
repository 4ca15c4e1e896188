// The chapter battles command entrance (type 303): accepts only its interface.
// Its redraw is the level look with the badges hidden, then the badge
// node_flag_2 shows "%d" of the role's energy / 2 while that is 1 or more. The
// role-field pushes 10106, 10107 and 10114 redraw it (after the role record
// has read them).
#pragma once

#include "QX_AbsolvedInterface.h"
#include "QX_EntranceOf.h"
#include "QX_NodeCommandEntrance.h"
#include "QX_ReplyRegistration.h"

class QX_AbsolvedEntranceWnd : public QX_EntranceOf<QX_NodeCommandEntrance, QX_AbsolvedInterface> {
public:
    QX_AbsolvedEntranceWnd();
    void onResetWnd() override;
    void onMsgDeliver(int messageId, QX_MsgBuffer* buffer) override;

private:
    QX_ReplyRegistration replies_{this, &QX_AbsolvedEntranceWnd::onMsgRecv, {10106, 10107, 10114}};
};
