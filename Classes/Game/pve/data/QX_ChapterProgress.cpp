/*
 * Decodes a fixed record, checking all 1 + 2 + 2 + 2 = 7 bytes before any field is written.
 */
#include "QX_ChapterProgress.h"

#include "QX_MsgBuffer.h"

bool QX_ChapterProgress::read(QX_MsgBuffer* buffer) {
    if (buffer == nullptr || buffer->remaining() < kWireSize) return false;
    buffer->readU8(&type_);
    buffer->readU16(&dungeonId_);
    buffer->readU16(&chapterId_);
    buffer->readU16(&dungeonCount_);
    return true;
}
