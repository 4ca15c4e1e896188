// The backpack command entrance (type 205, the bar's member node_activaty):
// accepts only the backpack interface. Its badge is the sum of the backpack's
// two badges (the debris it can compose and its boxes); the effect is on while
// the count is not 0. The item pushes 10613, 10614 and 10619 redraw it at once.
#pragma once

#include "QX_BackpackInterface.h"
#include "QX_EntranceOf.h"
#include "QX_NodeCommandEntrance.h"
#include "QX_ReplyRegistration.h"

class QX_NodeBackpackEntry : public QX_EntranceOf<QX_NodeCommandEntrance, QX_BackpackInterface> {
public:
    QX_NodeBackpackEntry();
    void onResetWnd() override;
    void onMsgDeliver(int messageId, QX_MsgBuffer* buffer) override;

    // The badge count from the item manager.
    static unsigned int backpackCount();
    unsigned int getShownCount() const { return shown_; }

private:
    unsigned int shown_ = 0;
    QX_ReplyRegistration replies_{this, &QX_NodeBackpackEntry::onMsgRecv, {10613, 10614, 10619}};
};
