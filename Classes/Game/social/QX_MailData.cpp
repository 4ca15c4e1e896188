/*
 * Looks up unread counts by mail table, 0 for a table without one, and queues their request.
 */
#include "QX_MailData.h"

#include "FunctionRequest.h"

int QX_MailData::queryMailUnRead(kmMailsTable table) const {
    auto it = unread_.find(table);
    return it == unread_.end() ? 0 : it->second;
}

bool QX_MailData::sendmail_unread_num() {
    getInstance();
    return NSGameFunction::sendRequest(11420, 11421);
}
