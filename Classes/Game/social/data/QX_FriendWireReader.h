// Reads the fields of one friend record in order and stops at the first one
// that is not there whole: a cut record keeps the fields read before the cut,
// and no later field is taken from the bytes of a cut one. Strings are a u16
// length and the bytes; a string longer than what is left is a cut.
#pragma once

#include <cstring>
#include <string>

#include "QX_MsgBuffer.h"

class QX_FriendWireReader {
public:
    explicit QX_FriendWireReader(QX_MsgBuffer* b) : b_(b), ok_(b != nullptr) {}

    bool u8(unsigned char& out) { return ok_ && (ok_ = b_->readU8(&out)); }
    bool u16(unsigned short& out) { return ok_ && (ok_ = b_->readU16(&out)); }
    bool u32(unsigned int& out) { return ok_ && (ok_ = b_->readU32(&out)); }
    bool u64(unsigned long long& out) { return ok_ && (ok_ = b_->readU64(&out)); }
    bool str(std::string& out) {
        unsigned short length = 0;
        if (!u16(length)) return false;
        if (b_->remaining() < length) return ok_ = false;
        out.assign(reinterpret_cast<const char*>(b_->data()) + b_->getReadPos(), length);
        b_->setReadPos(b_->getReadPos() + length);
        return true;
    }
    // True while every field asked for was there.
    bool whole() const { return ok_; }

private:
    QX_MsgBuffer* b_;
    bool ok_;
};
