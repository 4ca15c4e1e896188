// The trainer trove's banner in the big-world station list (type 408):
// accepts only the trove interface. Its redraw is the banner's, then, while the
// banner is enabled, the activities look while fights remain today. Reply
// 10218 redraws it.
#pragma once

#include "QX_EntranceOf.h"
#include "QX_FunctionTrainerTroveInterface.h"
#include "QX_NodeBannerEntry.h"
#include "QX_ReplyRegistration.h"

class QX_NodeTrainerTroveEnter : public QX_EntranceOf<QX_NodeBannerEntry, QX_FunctionTrainerTroveInterface> {
public:
    // init() then setType(408); null when the initialisation fails.
    static QX_NodeTrainerTroveEnter* create();
    QX_NodeTrainerTroveEnter();
    void onResetWnd() override;
    void onMsgDeliver(int messageId, QX_MsgBuffer* buffer) override;

private:
    QX_ReplyRegistration replies_{this, &QX_NodeTrainerTroveEnter::onMsgRecv, {10218}};
};
