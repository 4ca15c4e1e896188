/*
 * Reads the tower's record in wire order. One test for all 18 bytes (five u16, four u8, one u32)
 * comes before the first field is touched.
 */
#include "QX_BudokanData.h"

#include "QX_MsgBuffer.h"

bool QX_BudokanData::read(QX_MsgBuffer* buffer) {
    if (buffer == nullptr || buffer->remaining() < kWireSize) return false;
    buffer->readU16(&floorNumber_);
    buffer->readU16(&attackBonus_);
    buffer->readU16(&hpBonus_);
    buffer->readU16(&floorId_);
    buffer->readU8(&tries_);
    buffer->readU8(&open_);
    buffer->readU32(&changeTime_);
    buffer->readU8(&coinBuys_);
    buffer->readU8(&gemBuys_);
    buffer->readU16(&highest_);
    return true;
}
