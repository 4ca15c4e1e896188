// The game-server message buffer.
//
// A growable byte buffer with a read cursor. Integers travel big-endian; strings
// and blobs carry a 16-bit big-endian length before their bytes. A request is
// built as WriteBegin, writeU8(0) (the flag), writeU16(message id), the payload
// fields, WriteEnd. A received frame is held as its body length (16 bits), the
// flag (8 bits), the message id (16 bits) and the payload, so every reply
// handler starts with setReadPos(0), skipU16, skipU8, readU16.
//
// Every read checks the bytes left: a short read returns false, stores nothing
// and leaves the cursor where it was. A frame is at most 65535 bytes long, so a
// string or blob of more than 65535 bytes, or a frame that grew past that size,
// is refused rather than written with a wrapped length. A buffer remembers a
// refusal (isRefused) until it is cleared, so a message missing a field is
// never sent (the socket client refuses it).
//
// The fixed-width reads and writes are inline: a reply handler makes dozens of
// them per message. Storage is made on the first write, at least
// kInitialCapacity bytes, so most messages never regrow.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

class QX_MsgBuffer {
public:
    static const unsigned int kMaxFieldLength = 65535;
    static const unsigned int kMaxFrameLength = 65535;
    // Room made on the first write: most messages fit, so they never regrow.
    static const unsigned int kInitialCapacity = 512;

    QX_MsgBuffer() = default;
    QX_MsgBuffer(const QX_MsgBuffer& other);
    QX_MsgBuffer& operator=(const QX_MsgBuffer& other);
    QX_MsgBuffer(QX_MsgBuffer&& other) noexcept;
    QX_MsgBuffer& operator=(QX_MsgBuffer&& other) noexcept;

    // Writing: each appends at the end and returns true.
    bool WriteBegin() { return put<uint16_t>(0x0100); }
    bool writeU8(unsigned char value) { return put<uint8_t>(value); }
    bool writeU16(unsigned short value) { return put<uint16_t>(value); }
    bool writeU32(unsigned int value) { return put<uint32_t>(value); }
    bool WriteUINT64(unsigned long long value) { return put<uint64_t>(value); }
    // Appends the length as 16 bits, then the bytes. Refuses (false, buffer
    // unchanged but marked refused) a length above 65535 or missing data.
    bool Write(const void* data, unsigned int length);
    // Stores the content's whole size in the first two bytes. Refuses (false,
    // buffer unchanged but marked refused) content shorter than 2 bytes or
    // longer than 65535.
    bool WriteEnd();
    // True once a Write or WriteEnd was refused (until clear()).
    bool isRefused() const { return refused_; }
    // True when the first two bytes hold the content's whole size (a finished frame).
    bool hasMatchingLength() const;

    // Reading.
    bool readU8(void* out) { return get<uint8_t>(out); }
    bool readU16(void* out) { return get<uint16_t>(out); }
    bool readU32(void* out) { return get<uint32_t>(out); }
    bool readU64(void* out) { return get<uint64_t>(out); }
    bool Read(void* out, unsigned int length);
    // A new zero-terminated copy (released with free()) of a length-prefixed
    // string, or null for an empty or truncated one.
    char* ReadString();

    // Skipping, unchecked: a cursor past the end makes later reads fail.
    QX_MsgBuffer& skip(unsigned short n) {
        uint64_t next = static_cast<uint64_t>(cursor_) + n;
        cursor_ = next > UINT32_MAX ? UINT32_MAX : static_cast<unsigned int>(next);
        return *this;
    }
    QX_MsgBuffer& skipU8() { return skip(1); }
    QX_MsgBuffer& skipU16() { return skip(2); }
    QX_MsgBuffer& skipU32() { return skip(4); }
    QX_MsgBuffer& skipU64() { return skip(8); }

    // Cursor and content.
    unsigned int getReadPos() const { return cursor_; }
    void setReadPos(unsigned int pos) { cursor_ = pos; }
    unsigned int remaining() const { return cursor_ >= size_ ? 0u : static_cast<unsigned int>(size_ - cursor_); }
    size_t size() const { return size_; }
    const unsigned char* data() const { return bytes_.get(); }
    // A copy of the content.
    std::vector<unsigned char> content() const { return std::vector<unsigned char>(data(), data() + size_); }
    // Empties the buffer and forgets a refusal (the storage stays).
    void clear();

    friend bool operator==(const QX_MsgBuffer& a, const QX_MsgBuffer& b);
    friend bool operator!=(const QX_MsgBuffer& a, const QX_MsgBuffer& b) { return !(a == b); }

private:
    static uint8_t toWire(uint8_t v) { return v; }
    static uint16_t toWire(uint16_t v) { return __builtin_bswap16(v); }
    static uint32_t toWire(uint32_t v) { return __builtin_bswap32(v); }
    static uint64_t toWire(uint64_t v) { return __builtin_bswap64(v); }

    // Each reads the members once into locals: the byte stores may alias them.
    template <class T>
    bool put(T value) {
        size_t size = size_;
        if (capacity_ - size < sizeof(T)) grow(sizeof(T));
        value = toWire(value);
        std::memcpy(bytes_.get() + size, &value, sizeof(T));
        size_ = size + sizeof(T);
        return true;
    }

    template <class T>
    bool get(void* out) {
        const size_t cursor = cursor_;
        if (cursor + sizeof(T) > size_) return false;
        T value;
        std::memcpy(&value, bytes_.get() + cursor, sizeof(T));
        cursor_ = static_cast<unsigned int>(cursor + sizeof(T));
        value = toWire(value);
        std::memcpy(out, &value, sizeof(T));
        return true;
    }

    // Makes room for `more` bytes past the end.
    void grow(size_t more);
    void append(const void* data, size_t length);

    std::unique_ptr<unsigned char[]> bytes_;
    size_t size_ = 0;
    size_t capacity_ = 0;
    unsigned int cursor_ = 0;
    bool refused_ = false;
};
