/*
 * Decodes a reply's reward list from a message buffer into RewardTempleteValue objects. read takes
 * the count, then for each entry the kind and the value, and decodeEntry turns the pair into type,
 * template id and number. init only forwards to read.
 */
#include "QX_ParsingReward.h"

#include "QX_Log.h"
#include "QX_Message.h"
#include "QX_MsgBuffer.h"
#include "RewardTempleteValue.h"
#include "kite/base/ObjectArray.h"

QX_ParsingReward::QX_ParsingReward() : rewards_(kite::ObjectArray::create()) {}

bool QX_ParsingReward::init(QX_MsgBuffer* buffer) { return read(buffer); }

bool QX_ParsingReward::decodeEntry(unsigned char kind, unsigned int value, RewardTempleteValue* out) {
    static const unsigned short kFixed[5] = {kCoinItem, kGemItem, kReputationItem, kRoleExpItem, kPetExpItem};
    if (kind >= 1 && kind <= 5) {
        out->setType(1);
        // Kinds start at 1 and the table at 0, so kind 2 takes kFixed[1], the gem item.
        out->setValueID(kFixed[kind - 1]);
        out->setNumber(value);
        return true;
    }
    if (kind == 6 || kind == 7) {
        out->setType(kind == 6 ? 1 : 2);
        // For example, 0x00650003 means template 101 with a count of 3.
        out->setValueID(static_cast<unsigned short>(value >> 16));
        out->setNumber(value & 0xFFFFu);
        return true;
    }
    return false;
}

bool QX_ParsingReward::read(QX_MsgBuffer* buffer) {
    QX_Message::sharedQX_Message()->removeALLMessage();
    if (buffer == nullptr) {
        QX_LOG("QX_ParsingReward: no buffer");
        return false;
    }
    unsigned short n = 0;
    if (!buffer->readU16(&n) || n == 0) return true;  // no list: the list stays as it was
    rewards_->removeAllObjects();
    for (unsigned int i = 0; i < n; ++i) {
        unsigned char kind = 0;
        if (!buffer->readU8(&kind)) {
            QX_LOG("QX_ParsingReward: the list ends after %u of %u entries", i, static_cast<unsigned int>(n));
            break;
        }
        RewardTempleteValue* reward = RewardTempleteValue::create();
        // The kind decides before the value is read: an unknown kind fails the read even when cut there.
        if (!decodeEntry(kind, 0, reward)) {
            QX_LOG("unkown reward type:%d", static_cast<int>(kind));
            // Entries decoded before the unknown kind stay in the list although the read fails.
            return false;
        }
        unsigned int value = 0;
        if (!buffer->readU32(&value)) {
            QX_LOG("QX_ParsingReward: the list ends after %u of %u entries", i, static_cast<unsigned int>(n));
            break;
        }
        decodeEntry(kind, value, reward);
        rewards_->addObject(reward);
    }
    return true;
}
