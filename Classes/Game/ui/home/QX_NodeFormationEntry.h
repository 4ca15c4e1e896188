// The formation command entrance (type 302): accepts only the formation
// command; the command badge counts the empty team positions. Replies 10408,
// 10107 and 10412 redraw it at once.
#pragma once

#include "QX_CommandFormation.h"
#include "QX_EntranceOf.h"
#include "QX_NodeCommandEntrance.h"
#include "QX_ReplyRegistration.h"

class QX_NodeFormationEntry : public QX_EntranceOf<QX_NodeCommandEntrance, QX_CommandFormation> {
public:
    QX_NodeFormationEntry();
    void onResetWnd() override;
    void onMsgDeliver(int messageId, QX_MsgBuffer* buffer) override;

private:
    QX_ReplyRegistration replies_{this, &QX_NodeFormationEntry::onMsgRecv, {10408, 10107, 10412}};
};
