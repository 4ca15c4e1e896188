// The coin-change hover icon (type 108): accepts only the coin-change
// interface. A click completes a pending tutorial step and shows the
// interface's window as the home scene's sub layer, with no level gate. It
// registers for 10106 and ignores it.
#pragma once

#include "QX_ChangeCoinInterface.h"
#include "QX_EntranceOf.h"
#include "QX_NodeHoverEntry.h"
#include "QX_ReplyRegistration.h"

class QX_NodeChangeCoinEntry : public QX_EntranceOf<QX_NodeHoverEntry, QX_ChangeCoinInterface> {
public:
    QX_NodeChangeCoinEntry();
    void onEntranceClicked(kite::Object* sender) override;

private:
    QX_ReplyRegistration replies_{this, &QX_NodeChangeCoinEntry::onMsgRecv, {10106}};
};
