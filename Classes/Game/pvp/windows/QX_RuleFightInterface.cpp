/*
 * Asks for a stored fight: the uid goes first in the payload, then the table byte 5.
 */
#include "QX_RuleFightInterface.h"

#include "QX_MailData.h"
#include "QX_MsgBuffer.h"
#include "QX_Request.h"

bool QX_RuleFightInterface::cs_hist_replay(unsigned long long uid) {
    return QX_Request::send(QX_MailData::kHistReplay, [&](QX_MsgBuffer& b) {
        b.WriteUINT64(uid);
        b.writeU8(kHistoryTable);
    });
}
