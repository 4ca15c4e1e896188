/*
 * Decodes a 5-byte stage state; the id goes through setDungeonID so that a change raises the
 * revision.
 */
#include "QX_DungeonInfo.h"

#include "QX_MsgBuffer.h"

bool QX_DungeonInfo::read(QX_MsgBuffer* buffer) {
    if (buffer == nullptr || buffer->remaining() < kWireSize) return false;
    unsigned short id = 0;
    buffer->readU16(&id);
    setDungeonID(id);
    buffer->readU16(&restTimes_);
    buffer->readU8(&bestScore_);
    return true;
}
