/*
 * Reads three consecutive 16-bit fields, stopping at the first that fails.
 */
#include "QX_PetView.h"

#include "QX_MsgBuffer.h"

bool QX_PetView::read(QX_MsgBuffer* buffer) {
    if (buffer == nullptr) return false;
    if (buffer->readU16(&rank_) && buffer->readU16(&level_)) buffer->readU16(&typeId_);
    return true;
}
