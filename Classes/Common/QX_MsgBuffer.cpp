#include "QX_MsgBuffer.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "QX_Log.h"

QX_MsgBuffer::QX_MsgBuffer() : cursor_(0) { content_.reserve(kInitialCapacity); }

void QX_MsgBuffer::appendBigEndian(unsigned long long value, unsigned int width) {
    unsigned char bytes[8];
    for (unsigned int i = 0; i < width; ++i)
        bytes[i] = static_cast<unsigned char>((value >> (8 * (width - 1 - i))) & 0xFFu);
    content_.insert(content_.end(), bytes, bytes + width);
}

bool QX_MsgBuffer::WriteBegin() {
    content_.push_back(0x01);
    content_.push_back(0x00);
    return true;
}

bool QX_MsgBuffer::writeU8(unsigned char value) {
    content_.push_back(value);
    return true;
}

bool QX_MsgBuffer::writeU16(unsigned short value) {
    appendBigEndian(value, 2);
    return true;
}

bool QX_MsgBuffer::writeU32(unsigned int value) {
    appendBigEndian(value, 4);
    return true;
}

bool QX_MsgBuffer::WriteUINT64(unsigned long long value) {
    appendBigEndian(value, 8);
    return true;
}

bool QX_MsgBuffer::Write(const void* data, unsigned int length) {
    if (length > kMaxFieldLength) {
        QX_LOG("QX_MsgBuffer::Write refused: field of %u bytes is longer than %u", length, kMaxFieldLength);
        return false;
    }
    if (length > 0 && data == nullptr) {
        QX_LOG("QX_MsgBuffer::Write refused: no data for a field of %u bytes", length);
        return false;
    }
    appendBigEndian(length, 2);
    const unsigned char* bytes = static_cast<const unsigned char*>(data);
    if (length > 0) content_.insert(content_.end(), bytes, bytes + length);
    return true;
}

bool QX_MsgBuffer::WriteEnd() {
    if (content_.size() < 2) {
        QX_LOG("QX_MsgBuffer::WriteEnd refused: no frame header in a buffer of %zu bytes", content_.size());
        return false;
    }
    if (content_.size() > kMaxFrameLength) {
        QX_LOG("QX_MsgBuffer::WriteEnd refused: frame of %zu bytes is longer than %u", content_.size(),
               kMaxFrameLength);
        return false;
    }
    content_[0] = static_cast<unsigned char>((content_.size() >> 8) & 0xFFu);
    content_[1] = static_cast<unsigned char>(content_.size() & 0xFFu);
    return true;
}

unsigned int QX_MsgBuffer::remaining() const {
    if (cursor_ >= content_.size()) return 0;
    return static_cast<unsigned int>(content_.size() - cursor_);
}

bool QX_MsgBuffer::readBigEndian(void* out, unsigned int width) {
    if (remaining() < width) return false;
    const unsigned char* p = content_.data() + cursor_;
    unsigned long long value = 0;
    for (unsigned int i = 0; i < width; ++i) value = (value << 8) | p[i];
    switch (width) {
        case 1: { uint8_t v = static_cast<uint8_t>(value); std::memcpy(out, &v, 1); break; }
        case 2: { uint16_t v = static_cast<uint16_t>(value); std::memcpy(out, &v, 2); break; }
        case 4: { uint32_t v = static_cast<uint32_t>(value); std::memcpy(out, &v, 4); break; }
        default: { uint64_t v = value; std::memcpy(out, &v, 8); break; }
    }
    cursor_ += width;
    return true;
}

bool QX_MsgBuffer::readU8(void* out) { return readBigEndian(out, 1); }
bool QX_MsgBuffer::readU16(void* out) { return readBigEndian(out, 2); }
bool QX_MsgBuffer::readU32(void* out) { return readBigEndian(out, 4); }
bool QX_MsgBuffer::readU64(void* out) { return readBigEndian(out, 8); }

bool QX_MsgBuffer::Read(void* out, unsigned int length) {
    if (remaining() < length) return false;
    if (length > 0) std::memcpy(out, content_.data() + cursor_, length);
    cursor_ += length;
    return true;
}

char* QX_MsgBuffer::ReadString() {
    unsigned short length = 0;
    if (!readU16(&length)) length = 0;
    if (length == 0) return nullptr;
    if (length > remaining()) return nullptr;
    char* copy = static_cast<char*>(std::calloc(static_cast<size_t>(length) + 1, 1));
    if (copy == nullptr) return nullptr;
    std::memcpy(copy, content_.data() + cursor_, length);
    cursor_ += length;
    return copy;
}

QX_MsgBuffer& QX_MsgBuffer::skip(unsigned short n) {
    uint64_t next = static_cast<uint64_t>(cursor_) + n;
    cursor_ = next > UINT32_MAX ? UINT32_MAX : static_cast<unsigned int>(next);
    return *this;
}

QX_MsgBuffer& QX_MsgBuffer::skipU8() { return skip(1); }
QX_MsgBuffer& QX_MsgBuffer::skipU16() { return skip(2); }
QX_MsgBuffer& QX_MsgBuffer::skipU32() { return skip(4); }
QX_MsgBuffer& QX_MsgBuffer::skipU64() { return skip(8); }

void QX_MsgBuffer::clear() {
    content_.clear();
    cursor_ = 0;
}

bool operator==(const QX_MsgBuffer& a, const QX_MsgBuffer& b) { return a.content_ == b.content_; }
