/*
 * Reads one guard attribute, checking its size first so both fields change together.
 */
#include "QX_PetGuardAttr.h"

#include "QX_MsgBuffer.h"

bool QX_PetGuardAttr::read(QX_MsgBuffer* buffer) {
    if (buffer == nullptr || buffer->remaining() < kWireSize) return false;
    buffer->readU8(&type_);
    buffer->readU32(&value_);
    return true;
}
