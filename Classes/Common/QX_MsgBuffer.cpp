#include "QX_MsgBuffer.h"

#include <cstdlib>
#include <utility>

#include "QX_Log.h"

QX_MsgBuffer::QX_MsgBuffer(const QX_MsgBuffer& other)
    : cursor_(other.cursor_), refused_(other.refused_) {
    append(other.data(), other.size_);
}

QX_MsgBuffer& QX_MsgBuffer::operator=(const QX_MsgBuffer& other) {
    if (this == &other) return *this;
    size_ = 0;
    append(other.data(), other.size_);
    cursor_ = other.cursor_;
    refused_ = other.refused_;
    return *this;
}

QX_MsgBuffer::QX_MsgBuffer(QX_MsgBuffer&& other) noexcept { *this = std::move(other); }

QX_MsgBuffer& QX_MsgBuffer::operator=(QX_MsgBuffer&& other) noexcept {
    if (this == &other) return *this;
    if (other.heap_) {
        heap_ = std::move(other.heap_);
        bytes_ = heap_.get();
        capacity_ = other.capacity_;
    } else {
        // Content kept inline is copied: at most kInitialCapacity bytes.
        heap_.reset();
        bytes_ = inline_;
        capacity_ = kInitialCapacity;
        if (other.size_ > 0) std::memcpy(inline_, other.inline_, other.size_);
    }
    size_ = other.size_;
    cursor_ = other.cursor_;
    refused_ = other.refused_;
    other.bytes_ = other.inline_;
    other.capacity_ = kInitialCapacity;
    other.size_ = 0;
    other.cursor_ = 0;
    other.refused_ = false;
    return *this;
}

void QX_MsgBuffer::grow(size_t more) {
    size_t want = size_ + more;
    size_t capacity = capacity_ * 2;
    if (capacity < want) capacity = want;
    std::unique_ptr<unsigned char[]> bigger(new unsigned char[capacity]);
    if (size_ > 0) std::memcpy(bigger.get(), bytes_, size_);
    heap_ = std::move(bigger);
    bytes_ = heap_.get();
    capacity_ = capacity;
}

unsigned char* QX_MsgBuffer::growFrom(unsigned char* at, size_t more) {
    size_ = static_cast<size_t>(at - bytes_);
    if (capacity_ - size_ < more) grow(more);
    return bytes_ + size_;
}

void QX_MsgBuffer::append(const void* data, size_t length) {
    if (length == 0) return;
    if (capacity_ - size_ < length) grow(length);
    std::memcpy(bytes_ + size_, data, length);
    size_ += length;
}

bool QX_MsgBuffer::Write(const void* data, unsigned int length) {
    if (length > kMaxFieldLength) {
        QX_LOG("QX_MsgBuffer::Write refused: field of %u bytes is longer than %u", length, kMaxFieldLength);
        refused_ = true;
        return false;
    }
    if (length > 0 && data == nullptr) {
        QX_LOG("QX_MsgBuffer::Write refused: no data for a field of %u bytes", length);
        refused_ = true;
        return false;
    }
    if (capacity_ - size_ < length + 2u) grow(length + 2u);
    put<uint16_t>(static_cast<uint16_t>(length));
    append(data, length);
    return true;
}

bool QX_MsgBuffer::WriteEnd() {
    if (size_ < 2) {
        QX_LOG("QX_MsgBuffer::WriteEnd refused: no frame header in a buffer of %zu bytes", size_);
        refused_ = true;
        return false;
    }
    if (size_ > kMaxFrameLength) {
        QX_LOG("QX_MsgBuffer::WriteEnd refused: frame of %zu bytes is longer than %u", size_, kMaxFrameLength);
        refused_ = true;
        return false;
    }
    bytes_[0] = static_cast<unsigned char>((size_ >> 8) & 0xFFu);
    bytes_[1] = static_cast<unsigned char>(size_ & 0xFFu);
    return true;
}

bool QX_MsgBuffer::hasMatchingLength() const {
    if (size_ < 2 || size_ > kMaxFrameLength) return false;
    return ((static_cast<size_t>(bytes_[0]) << 8) | bytes_[1]) == size_;
}

bool QX_MsgBuffer::Read(void* out, unsigned int length) {
    if (remaining() < length) return false;
    if (length > 0) std::memcpy(out, bytes_ + cursor_, length);
    cursor_ += length;
    return true;
}

char* QX_MsgBuffer::ReadString() {
    unsigned short length = 0;
    if (!readU16(&length)) length = 0;
    if (length == 0) return nullptr;
    if (length > remaining()) return nullptr;
    char* copy = static_cast<char*>(std::malloc(static_cast<size_t>(length) + 1));
    if (copy == nullptr) return nullptr;
    std::memcpy(copy, bytes_ + cursor_, length);
    copy[length] = '\0';
    cursor_ += length;
    return copy;
}

void QX_MsgBuffer::clear() {
    size_ = 0;
    cursor_ = 0;
    refused_ = false;
}

bool operator==(const QX_MsgBuffer& a, const QX_MsgBuffer& b) {
    return a.size_ == b.size_ && (a.size_ == 0 || std::memcmp(a.data(), b.data(), a.size_) == 0);
}
