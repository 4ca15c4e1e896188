// The game-server message buffer.
//
// A growable byte buffer with a read cursor. Integers travel big-endian; strings
// and blobs carry a 16-bit big-endian length before their bytes. A request is
// built as WriteBegin, writeU8(0) (the flag), writeU16(message id), the payload
// fields, WriteEnd. A received frame is held as its body length (16 bits), the
// flag (8 bits), the message id (16 bits) and the payload, so every reply
// handler starts with readReplyId, which leaves the cursor at the payload.
//
// Every read checks the bytes left: a short read returns false, stores nothing
// and leaves the cursor where it was. A frame is at most 65535 bytes long, so a
// string or blob of more than 65535 bytes, or a frame that grew past that size,
// is refused rather than written with a wrapped length. A buffer remembers a
// refusal (isRefused) until it is cleared, so a message missing a field is
// never sent (the socket client refuses it).
//
// The fixed-width reads and writes are inline: a reply handler makes dozens of
// them per message. The first kInitialCapacity bytes are kept in the buffer
// itself, so most messages never touch the heap; a longer one moves to heap
// storage that doubles as it grows.
//
// Long runs of fixed-width fields (lists of records) go through a FieldWriter
// or a FieldReader: the same fields with the same checks, but the position is
// kept in the writer or reader itself rather than in the buffer, so the compiler
// keeps it in a register instead of storing and reloading it around every byte
// store, and a record of a constant size is checked once as a whole. A writer
// or reader hands its position back to the buffer when it ends (or at
// finish()); while one is open, use the buffer only through it.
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
    // Room kept in the buffer itself: most messages fit, so they never touch the heap.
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
    // Reads the message id of a received frame from the start (past its length
    // and flag) and leaves the cursor at the payload; false when the frame is
    // too short.
    bool readReplyId(unsigned short& id) {
        setReadPos(0);
        skipU16().skipU8();
        return readU16(&id);
    }

    // Cursor and content.
    unsigned int getReadPos() const { return cursor_; }
    void setReadPos(unsigned int pos) { cursor_ = pos; }
    unsigned int remaining() const { return cursor_ >= size_ ? 0u : static_cast<unsigned int>(size_ - cursor_); }
    size_t size() const { return size_; }
    const unsigned char* data() const { return bytes_; }
    // A copy of the content.
    std::vector<unsigned char> content() const { return std::vector<unsigned char>(data(), data() + size_); }
    // Empties the buffer and forgets a refusal (the storage stays).
    void clear();

    template <class Self>
    class FieldPuts;
    class FieldWriter;
    class FieldRun;
    class FieldReader;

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
        std::memcpy(bytes_ + size, &value, sizeof(T));
        size_ = size + sizeof(T);
        return true;
    }

    template <class T>
    bool get(void* out) {
        const size_t cursor = cursor_;
        if (cursor + sizeof(T) > size_) return false;
        T value;
        std::memcpy(&value, bytes_ + cursor, sizeof(T));
        cursor_ = static_cast<unsigned int>(cursor + sizeof(T));
        value = toWire(value);
        std::memcpy(out, &value, sizeof(T));
        return true;
    }

    // Makes room for `more` bytes past the end.
    void grow(size_t more);
    // For a writer at `at`: takes its bytes as the content, makes sure of room
    // for `more` further bytes and returns where the writer goes on.
    unsigned char* growFrom(unsigned char* at, size_t more);
    void append(const void* data, size_t length);

    // The content: inline_ until it outgrows it, then heap_.
    unsigned char* bytes_ = inline_;
    std::unique_ptr<unsigned char[]> heap_;
    size_t size_ = 0;
    size_t capacity_ = kInitialCapacity;
    unsigned int cursor_ = 0;
    bool refused_ = false;
    unsigned char inline_[kInitialCapacity];
};

// The fixed-width puts a FieldWriter and its Record share: each stores a field
// big-endian at the position and moves past it. Self keeps the position in at_
// and end_ and, when fewer than n bytes are left, makes room for n more through
// its own makeRoom(n) (which moves at_ and end_).
template <class Self>
class QX_MsgBuffer::FieldPuts {
public:
    Self& u8(unsigned char value) { return put<uint8_t>(value); }
    Self& u16(unsigned short value) { return put<uint16_t>(value); }
    Self& u32(unsigned int value) { return put<uint32_t>(value); }
    Self& u64(unsigned long long value) { return put<uint64_t>(value); }

protected:
    FieldPuts(unsigned char* at, unsigned char* end) : at_(at), end_(end) {}

    unsigned char* at_;
    unsigned char* end_;

private:
    template <class T>
    Self& put(T value) {
        Self& self = static_cast<Self&>(*this);
        if (static_cast<size_t>(end_ - at_) < sizeof(T)) self.makeRoom(sizeof(T));
        value = toWire(value);
        std::memcpy(at_, &value, sizeof(T));
        at_ += sizeof(T);
        return self;
    }
};

// Appends fixed-width fields at the end of a buffer, big-endian, as the
// buffer's own writes do. The content grows when the writer ends or finishes.
//
// A record of a known size is written through record(n): room for n bytes is
// made once, so when n is a constant the fields written into it need no
// further room check. A record may be written short or long: only the bytes
// written count, and more than n still grows the buffer.
class QX_MsgBuffer::FieldWriter : public QX_MsgBuffer::FieldPuts<QX_MsgBuffer::FieldWriter> {
public:
    class Record;

    explicit FieldWriter(QX_MsgBuffer& buffer)
        : FieldPuts(buffer.bytes_ + buffer.size_, buffer.bytes_ + buffer.capacity_), owner_(&buffer) {}
    ~FieldWriter() { finish(); }
    FieldWriter(const FieldWriter&) = delete;
    FieldWriter& operator=(const FieldWriter&) = delete;

    inline Record record(size_t length);

    // Hands the written bytes to the buffer; the writer may go on after it.
    void finish() { owner_->size_ = static_cast<size_t>(at_ - owner_->bytes_); }

private:
    friend class FieldPuts<FieldWriter>;
    void makeRoom(size_t more) {
        at_ = owner_->growFrom(at_, more);
        end_ = owner_->bytes_ + owner_->capacity_;
    }

    QX_MsgBuffer* owner_;
};

// The fields of one record, written into the room its writer made. Hands its
// position back to the writer when it ends.
class QX_MsgBuffer::FieldWriter::Record : public QX_MsgBuffer::FieldPuts<QX_MsgBuffer::FieldWriter::Record> {
public:
    Record(FieldWriter& writer, size_t length) : FieldPuts(nullptr, nullptr), writer_(&writer) {
        if (static_cast<size_t>(writer.end_ - writer.at_) < length) writer.makeRoom(length);
        at_ = writer.at_;
        end_ = at_ + length;
    }
    ~Record() { writer_->at_ = at_; }
    Record(const Record&) = delete;
    Record& operator=(const Record&) = delete;

private:
    friend class FieldPuts<Record>;
    // Past the record's room: the writer makes more.
    void makeRoom(size_t more) {
        writer_->at_ = at_;
        writer_->makeRoom(more);
        at_ = writer_->at_;
        end_ = at_ + more;
    }

    FieldWriter* writer_;
};

QX_MsgBuffer::FieldWriter::Record QX_MsgBuffer::FieldWriter::record(size_t length) { return Record(*this, length); }

// Reads fixed-width fields, big-endian, as the buffer's own reads do: a short
// read returns false, stores nothing and leaves the position where it was.
class QX_MsgBuffer::FieldRun {
public:
    bool u8(void* out) { return get<uint8_t>(out); }
    bool u16(void* out) { return get<uint16_t>(out); }
    bool u32(void* out) { return get<uint32_t>(out); }
    bool u64(void* out) { return get<uint64_t>(out); }
    // The bytes left to this run.
    size_t remaining() const { return static_cast<size_t>(end_ - at_); }
    // False for the empty run a record too short to take gives.
    explicit operator bool() const { return at_ != nullptr; }

protected:
    FieldRun(const unsigned char* at, const unsigned char* end) : at_(at), end_(end) {}

    template <class T>
    bool get(void* out) {
        if (static_cast<size_t>(end_ - at_) < sizeof(T)) return false;
        T value;
        std::memcpy(&value, at_, sizeof(T));
        at_ += sizeof(T);
        value = toWire(value);
        std::memcpy(out, &value, sizeof(T));
        return true;
    }

    const unsigned char* at_;
    const unsigned char* end_;
};

// Reads from a buffer's cursor on. The buffer's cursor moves when the reader
// ends or finishes.
//
// A record of a known size is taken whole through record(n): one check that n
// bytes are left, so when n is a constant the fields read from it need no
// further check. A record too short to take reads as empty (each read fails)
// and takes nothing.
class QX_MsgBuffer::FieldReader : public QX_MsgBuffer::FieldRun {
public:
    explicit FieldReader(QX_MsgBuffer& buffer)
        : FieldRun(buffer.bytes_ + (buffer.cursor_ < buffer.size_ ? buffer.cursor_ : buffer.size_),
                   buffer.bytes_ + buffer.size_),
          owner_(&buffer),
          start_(at_) {}
    ~FieldReader() { finish(); }
    FieldReader(const FieldReader&) = delete;
    FieldReader& operator=(const FieldReader&) = delete;

    class Record : public FieldRun {
    public:
        Record(const unsigned char* at, const unsigned char* end) : FieldRun(at, end) {}
    };
    Record record(size_t length) {
        if (static_cast<size_t>(end_ - at_) < length) return Record(nullptr, nullptr);
        const unsigned char* at = at_;
        at_ += length;
        return Record(at, at + length);
    }

    // Moves the buffer's cursor past what was read; the reader may go on after it.
    void finish() {
        if (at_ != start_) owner_->cursor_ = static_cast<unsigned int>(at_ - owner_->bytes_);
    }

private:
    QX_MsgBuffer* owner_;
    const unsigned char* start_;
};
