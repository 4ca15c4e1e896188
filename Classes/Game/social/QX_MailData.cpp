#include "QX_MailData.h"

#include "FunctionRequest.h"
#include "kite/base/Singletons.h"

namespace {
QX_MailData* g_instance = nullptr;
}

QX_MailData* QX_MailData::getInstance() {
    if (g_instance == nullptr) {
        g_instance = new QX_MailData();
        kite::Singletons::registerReset("QX_MailData", [] { QX_MailData::destroyInstance(); });
    }
    return g_instance;
}

void QX_MailData::destroyInstance() {
    QX_MailData* old = g_instance;
    g_instance = nullptr;
    if (old != nullptr) old->release();
}

bool QX_MailData::isAlive() { return g_instance != nullptr; }

bool QX_MailData::sendmail_unread_num() {
    getInstance();
    return NSGameFunction::sendRequest(11420, 11421);
}
