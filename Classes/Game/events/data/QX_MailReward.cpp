#include "QX_MailReward.h"

#include "QX_Log.h"
#include "QX_MsgBuffer.h"
#include "RewardTempleteValue.h"
#include "kite/base/ObjectArray.h"

bool QX_MailReward::readEntries(QX_MsgBuffer* buffer, Entries& out) {
    unsigned short n = 0;
    if (!buffer->readU16(&n)) return false;
    for (unsigned int i = 0; i < n; ++i) {
        unsigned short id = 0;
        unsigned int count = 0;
        if (buffer->remaining() < 6) {
            QX_LOG("QX_MailReward: the block ends after %u of %u entries", i, static_cast<unsigned int>(n));
            return false;
        }
        buffer->readU16(&id);
        buffer->readU32(&count);
        out.emplace_back(id, count);
    }
    return true;
}

bool QX_MailReward::read(QX_MsgBuffer* buffer) {
    items_.clear();
    pets_.clear();
    if (buffer == nullptr) return false;
    return readEntries(buffer, items_) && readEntries(buffer, pets_);
}

kite::ObjectArray* QX_MailReward::converIDNUM2RewardTempleteValue() const {
    kite::ObjectArray* list = kite::ObjectArray::create();
    auto append = [list](unsigned char type, const Entries& entries) {
        for (const auto& entry : entries) {
            RewardTempleteValue* value = RewardTempleteValue::create();
            value->setType(type);
            value->setValueID(entry.first);
            value->setNumber(entry.second);
            list->addObject(value);
        }
    };
    append(1, items_);
    append(2, pets_);
    return list;
}
