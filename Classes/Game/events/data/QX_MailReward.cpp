/*
 * Reads a reward block as two counted lists, items and then pets, and turns both into one list of
 * typed reward values. The same entry format serves both lists, so which list an entry sits in is
 * all that tells an item from a pet.
 */
#include "QX_MailReward.h"

#include <algorithm>

#include "QX_ID_NUM.h"
#include "QX_Log.h"
#include "QX_MsgBuffer.h"
#include "RewardTempleteValue.h"

QX_MailReward::QX_MailReward()
    : items_(kite::RefPtr<kite::ObjectArray>::adopt(new kite::ObjectArray())),
      pets_(kite::RefPtr<kite::ObjectArray>::adopt(new kite::ObjectArray())) {}

bool QX_MailReward::readEntries(QX_MsgBuffer* buffer, kite::ObjectArray* out, const char* what) {
    unsigned short n = 0;
    if (!buffer->readU16(&n)) return false;
    // Limits the reservation to the entries the buffer can still hold: a count of 500 with 30
    // bytes left reserves 5.
    out->reserve(std::min<unsigned int>(n, buffer->remaining() / QX_ID_NUM::kWireSize));
    for (unsigned int i = 0; i < n; ++i) {
        QX_ID_NUM* entry = new QX_ID_NUM();
        if (!entry->read(buffer)) {
            // The entry is not in the list yet, so its creation reference has to be dropped here
            // or it would leak.
            entry->release();
            QX_LOG("QX_MailReward: the %s end after %u of %u entries", what, i, static_cast<unsigned int>(n));
            return false;
        }
        // The list takes over the creation reference, so no release follows. Entries added before
        // a later failure stay in the list.
        out->adoptObject(entry);
    }
    return true;
}

bool QX_MailReward::read(QX_MsgBuffer* buffer) {
    // Both lists are emptied before the null check, so even a failed read leaves none of the
    // previous block's entries behind.
    items_->removeAllObjects();
    pets_->removeAllObjects();
    if (buffer == nullptr) return false;
    // The order is that of the wire, and the pets are not tried when the items are cut short, as
    // the cursor would not be at their count.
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
    // Type 1 marks items and type 2 pets. Two items and one pet give three values, typed 1, 1, 2.
    append(1, items_.get());
    append(2, pets_.get());
    return list;
}
