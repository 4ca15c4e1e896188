#include "QX_NotificationData.h"

QX_NotificationData* QX_NotificationData::create(const std::string& message, int seconds, const std::string& name,
                                                 int type, int recordTime) {
    QX_NotificationData* d = kite::createAutoreleased<QX_NotificationData>();
    d->setMessage(message);
    d->setTime(seconds);
    d->setMessageName(name);
    d->setType(type);
    d->setRecordTime(recordTime);
    return d;
}
