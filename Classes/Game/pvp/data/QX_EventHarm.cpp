/*
 * Reads damage lines in layers, a text inside a line inside a new object, and puts the cursor back
 * where a cut value began.
 */
#include "QX_EventHarm.h"

#include "QX_MsgBuffer.h"

bool QX_EventHarm::readText(QX_MsgBuffer* b, std::string& out) {
    const unsigned int start = b->getReadPos();
    unsigned short length = 0;
    if (!b->readU16(&length)) return false;
    // Tested before any byte is copied: a length of 10 with 4 bytes left rewinds over the length
    // too.
    if (b->remaining() < length) {
        b->setReadPos(start);
        return false;
    }
    out.assign(reinterpret_cast<const char*>(b->data()) + b->getReadPos(), length);
    b->skip(length);
    return true;
}

bool QX_EventHarm::readLine(QX_MsgBuffer* b, std::string& name, unsigned long long& harm) {
    const unsigned int start = b->getReadPos();
    // A cut damage value can leave the caller's name already overwritten; only the cursor is
    // restored.
    if (!readText(b, name) || !b->readU64(&harm)) {
        b->setReadPos(start);
        return false;
    }
    return true;
}

QX_EventHarm* QX_EventHarm::read(QX_MsgBuffer* b) {
    std::string name;
    unsigned long long harm = 0;
    if (!readLine(b, name, harm)) return nullptr;
    QX_EventHarm* line = create();
    line->name_ = std::move(name);
    line->harm_ = harm;
    return line;
}
