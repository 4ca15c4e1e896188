// The mail hover icon (type 105): any data source. Its badge shows the unread
// mails of tables 1 and 2; reply 11421 redraws it (later, at its next tick).
#pragma once

#include "QX_MailData.h"
#include "QX_NodeHoverEntry.h"
#include "QX_ReplyRegistration.h"

class QX_NodeEmailEntry : public QX_NodeHoverEntry {
public:
    QX_NodeEmailEntry();
    void onResetWnd() override;
    void onMsgDeliver(int messageId, QX_MsgBuffer* buffer) override;

private:
    QX_ReplyRegistration replies_{this, &QX_NodeEmailEntry::onMsgRecv, {QX_MailData::kMailUnreadReplyId}};
};
