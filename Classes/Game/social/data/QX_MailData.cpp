#include "QX_MailData.h"


int QX_MailData::queryMailUnRead(kmMailsTable table) const {
    auto it = unread_.find(table);
    return it == unread_.end() ? 0 : it->second;
}

bool QX_MailData::sendmail_unread_num() {
    getInstance();
    return QX_Request::send(kMailUnread);
}
