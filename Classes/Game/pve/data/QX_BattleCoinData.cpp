/*
 * Takes the used fights and the cool-down end once all 6 bytes (2 + 4) are there.
 */
#include "QX_BattleCoinData.h"

#include "QX_MsgBuffer.h"

bool QX_BattleCoinData::read(QX_MsgBuffer* buffer) {
    if (buffer == nullptr || buffer->remaining() < kWireSize) return false;
    buffer->readU16(&times_);
    buffer->readU32(&coolDown_);
    return true;
}
