/*
 * Decodes an adventure reward: a counted drop list, then fixed fields. One flag, whole, is carried
 * through read; once it drops to false every later read is skipped.
 */
#include "QX_FishingRewardData.h"

#include "QX_Log.h"
#include "QX_MsgBuffer.h"
#include "RewardTempleteValue.h"

// Made here so that addDrop and getDrops have an array before any read.
QX_FishingRewardData::QX_FishingRewardData() : drops_(kite::ObjectArray::create()) {}

void QX_FishingRewardData::addDrop(unsigned short itemId, unsigned int number) {
    RewardTempleteValue* value = RewardTempleteValue::create();
    value->setType(1);
    value->setValueID(itemId);
    value->setNumber(number);
    drops_->addObject(value);
}

bool QX_FishingRewardData::read(QX_MsgBuffer* buffer) {
    if (buffer == nullptr) return false;
    bool whole = true;
    unsigned short count = 0;
    if (!buffer->readU16(&count)) whole = false;
    for (unsigned int i = 0; whole && i < count; ++i) {
        // An entry is 2 + 4 = 6 bytes, checked before reading so no half entry is added. A count
        // of 3 with 14 bytes behind it gives two drops, then stops with 2 bytes left.
        if (buffer->remaining() < 6) {
            whole = false;
            break;
        }
        unsigned short id = 0;
        unsigned int number = 0;
        buffer->readU16(&id);
        buffer->readU32(&number);
        addDrop(id, number);
    }
    // After a cut drop list what follows is no field of the reward: the rest stays 0.
    unsigned int unused = 0;
    if (whole && !buffer->readU32(&roleExp_)) whole = false;
    // Read only to move the cursor on to the coins.
    if (whole && !buffer->readU32(&unused)) whole = false;
    if (whole && !buffer->readU32(&coins_)) whole = false;
    if (whole && !buffer->readU8(&crit_)) whole = false;
    if (!whole)
        QX_LOG("QX_FishingRewardData: the adventure reward is cut short (%u drops read)",
               static_cast<unsigned int>(drops_->count()));
    return whole;
}
