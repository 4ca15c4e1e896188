#include "QX_DungeonInfo.h"

#include "QX_MsgBuffer.h"

bool QX_DungeonInfo::read(QX_MsgBuffer* buffer) {
    if (buffer == nullptr || buffer->remaining() < kWireSize) return false;
    buffer->readU16(&dungeonId_);
    buffer->readU16(&restTimes_);
    buffer->readU8(&bestScore_);
    return true;
}
