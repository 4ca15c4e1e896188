#include "QX_Championship.h"

#include "QX_ChampionshipEntryDialog.h"
#include "QX_MsgBuffer.h"

bool QX_Championship::sendpvp_eight_replay(unsigned long long uid) {
    return QX_Request::send(kEightReplay, [&](QX_MsgBuffer& b) { b.WriteUINT64(uid); });
}

NSGameFunction::CCFunctionWnd* QX_Championship::createEntryDialog() { return QX_ChampionshipEntryDialog::create(); }
