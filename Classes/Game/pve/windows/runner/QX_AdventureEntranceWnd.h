// The adventure runner's command entrance (type 304): accepts only its
// interface. Its badge ("node_flag_2", "flag_2") shows the adventure times
// left ("%d") from the runner's need level on, and is hidden at 0 times and
// below that level. The role pushes 10106, 10107 and 10115 redraw it (after
// the player record has read them). While a runner window is open a click
// does nothing.
#pragma once

#include "QX_AdventureEntry.h"
#include "QX_EntranceOf.h"
#include "QX_NodeCommandEntrance.h"
#include "QX_ReplyRegistration.h"

class QX_AdventureEntranceWnd : public QX_EntranceOf<QX_NodeCommandEntrance, QX_AdventureEntry> {
public:
    QX_AdventureEntranceWnd();
    void onResetWnd() override;
    void onMsgDeliver(int messageId, QX_MsgBuffer* buffer) override;
    void onEntranceClicked(kite::Object* sender) override;

private:
    QX_ReplyRegistration replies_{this, &QX_AdventureEntranceWnd::onMsgRecv, {10106, 10107, 10115}};
};
