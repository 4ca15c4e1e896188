// The game-server message buffer.
//
// A growable byte vector with a read cursor. Integers travel big-endian; strings
// and blobs carry a 16-bit big-endian length before their bytes. A request is
// built as WriteBegin, writeU8(0) (the flag), writeU16(message id), the payload
// fields, WriteEnd. A received frame is held as its body length (16 bits), the
// flag (8 bits), the message id (16 bits) and the payload, so every reply
// handler starts with setReadPos(0), skipU16, skipU8, readU16.
//
// Every read checks the bytes left: a short read returns false, stores nothing
// and leaves the cursor where it was. A frame is at most 65535 bytes long, so a
// string or blob of more than 65535 bytes, or a frame that grew past that size,
// is refused rather than written with a wrapped length.
#pragma once

#include <cstddef>
#include <vector>

class QX_MsgBuffer {
public:
    static const unsigned int kMaxFieldLength = 65535;
    static const unsigned int kMaxFrameLength = 65535;
    // Room made up front: most messages fit, so they never regrow.
    static const unsigned int kInitialCapacity = 256;

    QX_MsgBuffer();

    // Writing: each appends at the end and returns true.
    bool WriteBegin();
    bool writeU8(unsigned char value);
    bool writeU16(unsigned short value);
    bool writeU32(unsigned int value);
    bool WriteUINT64(unsigned long long value);
    // Appends the length as 16 bits, then the bytes. Refuses (false, buffer
    // unchanged) a length above 65535 or missing data.
    bool Write(const void* data, unsigned int length);
    // Stores the content's whole size in the first two bytes. Refuses (false,
    // buffer unchanged) content shorter than 2 bytes or longer than 65535.
    bool WriteEnd();

    // Reading.
    bool readU8(void* out);
    bool readU16(void* out);
    bool readU32(void* out);
    bool readU64(void* out);
    bool Read(void* out, unsigned int length);
    // A new zero-terminated copy (released with free()) of a length-prefixed
    // string, or null for an empty or truncated one.
    char* ReadString();

    // Skipping, unchecked: a cursor past the end makes later reads fail.
    QX_MsgBuffer& skip(unsigned short n);
    QX_MsgBuffer& skipU8();
    QX_MsgBuffer& skipU16();
    QX_MsgBuffer& skipU32();
    QX_MsgBuffer& skipU64();

    // Cursor and content.
    unsigned int getReadPos() const { return cursor_; }
    void setReadPos(unsigned int pos) { cursor_ = pos; }
    unsigned int remaining() const;
    size_t size() const { return content_.size(); }
    const unsigned char* data() const { return content_.data(); }
    const std::vector<unsigned char>& content() const { return content_; }
    void clear();

    friend bool operator==(const QX_MsgBuffer& a, const QX_MsgBuffer& b);
    friend bool operator!=(const QX_MsgBuffer& a, const QX_MsgBuffer& b) { return !(a == b); }

private:
    bool readBigEndian(void* out, unsigned int width);
    void appendBigEndian(unsigned long long value, unsigned int width);

    std::vector<unsigned char> content_;
    unsigned int cursor_;
};
