/*
 * Checks for all 6 bytes up front, so an entry is either read whole or left unchanged.
 */
#include "QX_ID_NUM.h"

#include "QX_MsgBuffer.h"

bool QX_ID_NUM::read(QX_MsgBuffer* buffer) {
    if (buffer == nullptr || buffer->remaining() < kWireSize) return false;
    buffer->readU16(&typeId_);
    buffer->readU32(&num_);
    return true;
}
