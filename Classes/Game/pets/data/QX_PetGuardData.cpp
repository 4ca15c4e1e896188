/*
 * Parses guard records and their two attribute lists. Each list is built apart and takes the place
 * of the held one only when complete, whether it comes within a record or alone.
 */
#include "QX_PetGuardData.h"

#include "QX_Log.h"
#include "QX_MsgBuffer.h"
#include "QX_PetGuardAttr.h"

QX_PetGuardData::QX_PetGuardData() : base_(kite::ObjectArray::create()), high_(kite::ObjectArray::create()) {}

kite::ObjectArray* QX_PetGuardData::readList(QX_MsgBuffer* buffer, const char* what) {
    unsigned short n = 0;
    if (buffer == nullptr || !buffer->readU16(&n)) {
        QX_LOG("QX_PetGuardData: the %s list has no count; the attributes held stay", what);
        return nullptr;
    }
    // A count of 0 gives an empty list, not null, so it does replace the attributes held.
    kite::ObjectArray* list = kite::ObjectArray::create();
    for (unsigned int i = 0; i < n; ++i) {
        QX_PetGuardAttr* attr = new QX_PetGuardAttr();
        const bool whole = attr->read(buffer);
        if (whole) list->addObject(attr);
        // Drops the reference from new: a whole attribute lives on in the list, a cut one is freed
        // here.
        attr->release();
        if (!whole) {
            QX_LOG("QX_PetGuardData: the %s list is cut at %u of %u; the attributes held stay", what, i, n);
            return nullptr;
        }
    }
    return list;
}

bool QX_PetGuardData::setBaseAttr(QX_MsgBuffer* buffer) {
    kite::ObjectArray* list = readList(buffer, "base");
    if (list == nullptr) return false;
    base_ = list;
    return true;
}

bool QX_PetGuardData::setHightAttr(QX_MsgBuffer* buffer) {
    kite::ObjectArray* list = readList(buffer, "high");
    if (list == nullptr) return false;
    high_ = list;
    return true;
}

bool QX_PetGuardData::read(QX_MsgBuffer* buffer) {
    // 12 is 1 + 8 + 2 + 1 bytes, the fields ahead of the lists.
    if (buffer == nullptr || buffer->remaining() < 12) {
        QX_LOG("QX_PetGuardData: the guard record is cut short");
        return false;
    }
    buffer->readU8(&position_);
    buffer->readU64(&uid_);
    buffer->readU16(&value_);
    buffer->readU8(&rank_);
    // The base list comes first on the wire, and a cut there skips the high list. When only the
    // high list is cut, the new base list stays.
    return setBaseAttr(buffer) && setHightAttr(buffer);
}
