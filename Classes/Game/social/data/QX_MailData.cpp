#include "QX_MailData.h"

#include "QX_MsgBuffer.h"


int QX_MailData::queryMailUnRead(kmMailsTable table) const {
    auto it = unread_.find(table);
    return it == unread_.end() ? 0 : it->second;
}

bool QX_MailData::sendhist_replay(unsigned long long uid, unsigned char table) {
    return QX_Request::send(kHistReplay, [&](QX_MsgBuffer& b) {
        b.WriteUINT64(uid);
        b.writeU8(table);
    });
}

bool QX_MailData::sendmail_unread_num() {
    getInstance();
    return QX_Request::send(kMailUnread);
}

bool QX_MailData::sendhist_get_list(unsigned char table) {
    getInstance();
    return QX_Request::send(kHistList, [table](QX_MsgBuffer& b) { b.writeU8(table); });
}
