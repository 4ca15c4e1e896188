#include "QX_MailReward.h"

#include "QX_ID_NUM.h"
#include "QX_Log.h"
#include "QX_MsgBuffer.h"
#include "RewardTempleteValue.h"

QX_MailReward::QX_MailReward() : items_(kite::ObjectArray::create()), pets_(kite::ObjectArray::create()) {}

bool QX_MailReward::readEntries(QX_MsgBuffer* buffer, kite::ObjectArray* out, const char* what) {
    unsigned short n = 0;
    if (!buffer->readU16(&n)) return false;
    for (unsigned int i = 0; i < n; ++i) {
        kite::RefPtr<QX_ID_NUM> entry(QX_ID_NUM::create());
        if (!entry->read(buffer)) {
            QX_LOG("QX_MailReward: the %s end after %u of %u entries", what, i, static_cast<unsigned int>(n));
            return false;
        }
        out->addObject(entry.get());
    }
    return true;
}

bool QX_MailReward::read(QX_MsgBuffer* buffer) {
    items_->removeAllObjects();
    pets_->removeAllObjects();
    if (buffer == nullptr) return false;
    return readEntries(buffer, items_.get(), "items") && readEntries(buffer, pets_.get(), "pets");
}

kite::ObjectArray* QX_MailReward::converIDNUM2RewardTempleteValue() const {
    kite::ObjectArray* list = kite::ObjectArray::create();
    auto append = [list](unsigned char type, const kite::ObjectArray* entries) {
        for (unsigned int i = 0; i < entries->count(); ++i) {
            const QX_ID_NUM* entry = static_cast<const QX_ID_NUM*>(entries->objectAtIndex(i));
            RewardTempleteValue* value = RewardTempleteValue::create();
            value->setType(type);
            value->setValueID(entry->getTypeID());
            value->setNumber(entry->getNum());
            list->addObject(value);
        }
    };
    append(1, items_.get());
    append(2, pets_.get());
    return list;
}
