#include "QX_MailData.h"

#include "FunctionRequest.h"
#include "kite/base/Singletons.h"

namespace {
QX_MailData* g_mailData = nullptr;
}

QX_MailData* QX_MailData::getInstance() {
    if (g_mailData == nullptr) {
        g_mailData = new QX_MailData();
        kite::Singletons::registerReset("QX_MailData", [] { QX_MailData::destroyInstance(); });
    }
    return g_mailData;
}

void QX_MailData::destroyInstance() {
    QX_MailData* m = g_mailData;
    g_mailData = nullptr;
    if (m) m->release();
}

bool QX_MailData::isAlive() { return g_mailData != nullptr; }

int QX_MailData::queryMailUnRead(kmMailsTable table) const {
    auto it = unread_.find(table);
    return it == unread_.end() ? 0 : it->second;
}

bool QX_MailData::sendmail_unread_num() {
    getInstance();
    return NSGameFunction::sendRequest(11420, 11421);
}
