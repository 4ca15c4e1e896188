/*
 * Pins the byte layout of QX_MsgBuffer: big-endian numbers, strings behind a 16-bit length, and
 * frames whose first two bytes receive the total size in WriteEnd. The tests write fields or load
 * raw bytes, then compare content and read position, because a refused number read has to leave
 * both the cursor and the caller's variable alone. FieldWriter and FieldReader are held to the
 * same layout; they work on a buffer inside a scope, and the buffer is checked after that scope
 * has ended. The ByteOrder swaps are tested apart from the buffer.
 */
#include <cstdlib>
#include <cstring>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "ByteOrder.h"
#include "QX_MsgBuffer.h"
#include "kite/base/Log.h"

namespace {

using Bytes = std::vector<unsigned char>;

// Loads bytes as they are, without a frame or a length, so a test can build cut or malformed
// input; the read position is still 0 afterwards.
QX_MsgBuffer bufferOf(const Bytes& bytes) {
    QX_MsgBuffer b;
    for (unsigned char c : bytes) b.writeU8(c);
    return b;
}

// Starts a frame of 5 bytes: two reserved by WriteBegin for the length, a zero byte and the 16-bit
// id. The sizes expected further down count on these 5, and the caller still has to finish with
// WriteEnd.
QX_MsgBuffer request(unsigned short id) {
    QX_MsgBuffer b;
    b.WriteBegin();
    b.writeU8(0);
    b.writeU16(id);
    return b;
}

}  // namespace

TEST(MsgBuffer, FramesMatchTheWire) {
    struct Case {
        const char* name;
        QX_MsgBuffer buffer;
        Bytes expected;
    };
    // 10013 is 0x271D, which gives the last two bytes of the expected frame.
    QX_MsgBuffer beat = request(10013);
    QX_MsgBuffer one = request(0x1234);
    one.writeU32(1);
    QX_MsgBuffer mixed = request(2);
    mixed.writeU8(0xAB);
    mixed.writeU16(0xBEEF);
    mixed.WriteUINT64(0x0102030405060708ull);
    mixed.Write("ab", 2);
    // Empty text still costs its two length bytes, the 00 00 at the end of the expected frame.
    mixed.Write("", 0);
    // The length byte of the mixed row is set after the table from the row's own size: 5 + 1 + 2 +
    // 8 + 4 + 2 = 22 bytes, so 0x16.
    std::vector<Case> cases = {
        {"heart-beat 10013", beat, {0x00, 0x05, 0x00, 0x27, 0x1D}},
        {"one u32 field", one, {0x00, 0x09, 0x00, 0x12, 0x34, 0x00, 0x00, 0x00, 0x01}},
        {"mixed fields", mixed,
         {0x00, 0x14, 0x00, 0x00, 0x02, 0xAB, 0xBE, 0xEF, 1, 2, 3, 4, 5, 6, 7, 8, 0x00, 0x02, 'a', 'b', 0x00, 0x00}},
    };
    // The frame length is the whole content size, counting the length bytes.
    cases[2].expected[1] = static_cast<unsigned char>(cases[2].expected.size());
    for (auto& c : cases) {
        ASSERT_TRUE(c.buffer.WriteEnd()) << c.name;
        EXPECT_EQ(c.buffer.content(), c.expected) << c.name;
    }
}

TEST(MsgBuffer, WriteEndStoresTheContentSize) {
    QX_MsgBuffer b = request(7);
    // The header takes 5 bytes and the field's length 2, so 293 characters bring the content to
    // 300, or 0x012C. A size above 255 is needed to show that both length bytes are filled, high
    // byte first.
    std::string text(300 - 7, 'x');
    ASSERT_TRUE(b.Write(text.data(), static_cast<unsigned int>(text.size())));
    ASSERT_EQ(b.size(), 300u);
    ASSERT_TRUE(b.WriteEnd());
    EXPECT_EQ(b.data()[0], 0x01);
    EXPECT_EQ(b.data()[1], 0x2C);
}

TEST(MsgBuffer, OversizedFieldsAndFramesAreRefused) {
    kite::LogCapture log;
    QX_MsgBuffer b = request(9);
    std::vector<char> big(65536, 'z');
    // 65536 is the first size that a 16-bit length cannot hold.
    EXPECT_FALSE(b.Write(big.data(), 65536));
    EXPECT_EQ(b.size(), 5u) << "a refused field leaves the buffer unchanged";
    EXPECT_TRUE(log.hasFragment("Write refused"));

    // 65535 bytes is the largest field, but the frame around it no longer fits.
    ASSERT_TRUE(b.Write(big.data(), 65535));
    // The content is now 5 + 2 + 65535 = 65542 bytes, more than two length bytes can state. The
    // copy shows that the refusal leaves even the reserved bytes as they were.
    Bytes before = b.content();
    EXPECT_FALSE(b.WriteEnd());
    EXPECT_EQ(b.content(), before);
    EXPECT_TRUE(log.hasFragment("WriteEnd refused"));

    // Without WriteBegin there are no two bytes to put a length into, so WriteEnd has to fail. The
    // null source is refused before its length is written, which the size of 0 confirms.
    QX_MsgBuffer empty;
    EXPECT_FALSE(empty.WriteEnd());
    EXPECT_FALSE(empty.Write(nullptr, 3));
    EXPECT_EQ(empty.size(), 0u);
}

TEST(MsgBuffer, ReadsBigEndianAndRoundTrips) {
    QX_MsgBuffer b;
    b.writeU8(0xFE);
    b.writeU16(0xA1B2);
    b.writeU32(0xDEADBEEF);
    b.WriteUINT64(0x0102030405060708ull);
    // The length counts bytes, not characters: strlen gives 6 for these two characters in UTF-8.
    b.Write("你好", static_cast<unsigned int>(std::strlen("你好")));
    unsigned char u8 = 0;
    unsigned short u16 = 0;
    unsigned int u32 = 0;
    unsigned long long u64 = 0;
    ASSERT_TRUE(b.readU8(&u8));
    ASSERT_TRUE(b.readU16(&u16));
    ASSERT_TRUE(b.readU32(&u32));
    ASSERT_TRUE(b.readU64(&u64));
    EXPECT_EQ(u8, 0xFE);
    EXPECT_EQ(u16, 0xA1B2);
    EXPECT_EQ(u32, 0xDEADBEEFu);
    EXPECT_EQ(u64, 0x0102030405060708ull);
    char* text = b.ReadString();
    ASSERT_NE(text, nullptr);
    EXPECT_STREQ(text, "你好");
    // ReadString hands over a zero-terminated copy that the caller owns and releases with free,
    // not delete.
    std::free(text);
    EXPECT_EQ(b.remaining(), 0u);
    EXPECT_FALSE(b.readU8(&u8));
}

TEST(MsgBuffer, ShortReadsLeaveTheCursor) {
    QX_MsgBuffer b = bufferOf({0x11, 0x22, 0x33});
    unsigned int u32 = 0xCAFEu;
    EXPECT_FALSE(b.readU32(&u32));
    EXPECT_EQ(u32, 0xCAFEu) << "nothing stored on a short read";
    unsigned short u16 = 0;
    EXPECT_TRUE(b.readU16(&u16));
    EXPECT_EQ(u16, 0x1122);
    unsigned char raw[4] = {0};
    // One byte is left. A read of two is refused as a whole, so that byte is still there for the
    // next call.
    EXPECT_FALSE(b.Read(raw, 2));
    EXPECT_TRUE(b.Read(raw, 1));
    EXPECT_EQ(raw[0], 0x33);
}

TEST(MsgBuffer, ReadStringEdgeCases) {
    // Empty text: null, the two length bytes consumed.
    QX_MsgBuffer empty;
    empty.Write("", 0);
    // Null stands for empty text as well as for a failed read, so the pointer alone cannot tell
    // them apart; here the read position does.
    EXPECT_EQ(empty.ReadString(), nullptr);
    EXPECT_EQ(empty.getReadPos(), 2u);

    // Length 10 with only 4 bytes behind it: null, the 4 bytes still readable.
    QX_MsgBuffer cut = bufferOf({0x00, 0x0A, 'a', 'b', 'c', 'd'});
    EXPECT_EQ(cut.ReadString(), nullptr);
    EXPECT_EQ(cut.getReadPos(), 2u);
    unsigned int rest = 0;
    EXPECT_TRUE(cut.readU32(&rest));
    EXPECT_EQ(rest, 0x61626364u);

    // One byte left: the length cannot be read, nothing is consumed.
    QX_MsgBuffer lone = bufferOf({0x05});
    EXPECT_EQ(lone.ReadString(), nullptr);
    EXPECT_EQ(lone.getReadPos(), 0u);
}

TEST(MsgBuffer, SkipPastTheEndFailsLaterReads) {
    QX_MsgBuffer b = bufferOf({1, 2, 3});
    // The two skips ask for 4 of 3 bytes. They are not refused, but the reads after them fail, and
    // remaining stays at 0 instead of wrapping to a huge unsigned value.
    b.skipU16().skipU16();
    unsigned char c = 0;
    EXPECT_FALSE(b.readU8(&c));
    EXPECT_EQ(b.remaining(), 0u);
    EXPECT_EQ(b.ReadString(), nullptr);
    // Moving the cursor back makes the buffer readable again, so running past the end leaves no
    // lasting error state.
    b.setReadPos(0);
    EXPECT_TRUE(b.skipU8().readU8(&c));
    EXPECT_EQ(c, 2);
}

TEST(MsgBuffer, EqualityComparesContentOnly) {
    QX_MsgBuffer a = bufferOf({1, 2, 3});
    QX_MsgBuffer b = bufferOf({1, 2, 3});
    // Moves the read position of b alone, which must not count in the comparison.
    b.skipU8();
    EXPECT_TRUE(a == b);
    b.writeU8(4);
    EXPECT_FALSE(a == b);
}

TEST(ByteOrder, Swaps) {
    EXPECT_EQ(ByteOrder::SwapInt16(0x1234), 0x3412);
    EXPECT_EQ(ByteOrder::SwapInt32(0x12345678u), 0x78563412u);
    EXPECT_EQ(ByteOrder::SwapInt64(0x0102030405060708ull), 0x0807060504030201ull);
    EXPECT_EQ(ByteOrder::SwapFloat32(ByteOrder::SwapFloat32(1.5f)), 1.5f);
    EXPECT_EQ(ByteOrder::SwapFloat64(ByteOrder::SwapFloat64(-2.25)), -2.25);
    float f = 1.0f;  // 0x3F800000
    float swapped = ByteOrder::SwapFloat32(f);
    unsigned int bits;
    // The bits are copied out because the swapped pattern has no useful value as a float, and
    // reading it through a cast pointer would break the aliasing rules.
    std::memcpy(&bits, &swapped, 4);
    EXPECT_EQ(bits, 0x0000803Fu);
}

// The field writer and reader put the same bytes on the wire as the buffer's
// own writes and reads, grow past the first storage, and hand their position
// back to the buffer.
TEST(MsgBufferFields, WriterAndReaderMatchTheBuffersOwnFields) {
    QX_MsgBuffer plain;
    QX_MsgBuffer fields;
    plain.writeU8(7);
    fields.writeU8(7);  // the writer goes on after what is already there
    {
        QX_MsgBuffer::FieldWriter w(fields);
        // 200 records of 15 bytes: well past the first storage, so the writer grows.
        for (unsigned int i = 0; i < 200; ++i) {
            plain.WriteUINT64(0x0102030405060708ull + i);
            plain.writeU32(0xA0B0C0D0u + i);
            plain.writeU16(static_cast<unsigned short>(i));
            plain.writeU8(static_cast<unsigned char>(i));
            // Even rounds write field by field, odd rounds ask for the room of a whole record
            // first: 8 + 4 + 2 + 1 = 15 bytes. Both paths alternate in one buffer, so a wrong
            // position in either shifts everything behind it.
            if (i % 2 == 0)
                w.u64(0x0102030405060708ull + i).u32(0xA0B0C0D0u + i).u16(static_cast<unsigned short>(i)).u8(
                    static_cast<unsigned char>(i));
            else
                w.record(15).u64(0x0102030405060708ull + i).u32(0xA0B0C0D0u + i).u16(static_cast<unsigned short>(i)).u8(
                    static_cast<unsigned char>(i));
        }
    }
    ASSERT_EQ(fields.size(), 1u + 200u * 15u);
    EXPECT_TRUE(fields == plain);
    fields.writeU8(9);  // the buffer goes on after the writer ended
    EXPECT_EQ(fields.size(), 2u + 200u * 15u);

    // Steps over the leading 7, so the reader has to start at the buffer's cursor and not at the
    // first byte.
    fields.setReadPos(1);
    {
        QX_MsgBuffer::FieldReader r(fields);
        for (unsigned int i = 0; i < 200; ++i) {
            unsigned long long a = 0;
            unsigned int b = 0;
            unsigned short c = 0;
            unsigned char d = 0;
            if (i % 2 == 0) {
                ASSERT_TRUE(r.u64(&a) && r.u32(&b) && r.u16(&c) && r.u8(&d));
            } else {
                // A record converts to true when its 15 bytes are there; its own reads are then
                // bounded by that length, although more bytes follow in the buffer.
                QX_MsgBuffer::FieldReader::Record record = r.record(15);
                ASSERT_TRUE(record);
                ASSERT_TRUE(record.u64(&a) && record.u32(&b) && record.u16(&c) && record.u8(&d));
                EXPECT_FALSE(record.u8(&d)) << "a record reads no further than its length";
            }
            EXPECT_EQ(a, 0x0102030405060708ull + i);
            EXPECT_EQ(b, 0xA0B0C0D0u + i);
            EXPECT_EQ(c, i);
            EXPECT_EQ(d, static_cast<unsigned char>(i));
        }
    }
    EXPECT_EQ(fields.getReadPos(), 1u + 200u * 15u);
    unsigned char last = 0;
    EXPECT_TRUE(fields.readU8(&last));
    EXPECT_EQ(last, 9);
}

TEST(MsgBufferFields, ShortReadsAndShortRecordsTakeNothing) {
    QX_MsgBuffer b = bufferOf({0x11, 0x22, 0x33, 0x44, 0x55});
    b.setReadPos(1);
    {
        QX_MsgBuffer::FieldReader r(b);
        unsigned long long u64 = 0xCAFE;
        EXPECT_FALSE(r.u64(&u64));
        EXPECT_EQ(u64, 0xCAFEu) << "nothing stored on a short read";
        // Four bytes remain behind the cursor, so five are one too many. The refused record must
        // not move the reader: the u16 below still starts at 0x22.
        QX_MsgBuffer::FieldReader::Record tooLong = r.record(5);
        EXPECT_FALSE(tooLong);
        unsigned char c = 0;
        EXPECT_FALSE(tooLong.u8(&c)) << "an empty record reads nothing";
        EXPECT_EQ(r.remaining(), 4u);
        unsigned short u16 = 0;
        EXPECT_TRUE(r.u16(&u16));
        EXPECT_EQ(u16, 0x2233);
    }
    EXPECT_EQ(b.getReadPos(), 3u);

    // A reader over an empty buffer, or from a cursor past the end, reads nothing and moves nothing.
    QX_MsgBuffer empty;
    {
        QX_MsgBuffer::FieldReader r(empty);
        unsigned char c = 0;
        EXPECT_FALSE(r.u8(&c));
        EXPECT_FALSE(r.record(1));
    }
    EXPECT_EQ(empty.getReadPos(), 0u);
    // The position is kept as given, even beyond the 5 bytes, and the reader has to hand back 50
    // rather than a value pulled in to the end.
    b.setReadPos(50);
    {
        QX_MsgBuffer::FieldReader r(b);
        unsigned char c = 0;
        EXPECT_FALSE(r.u8(&c));
    }
    EXPECT_EQ(b.getReadPos(), 50u);
}

TEST(MsgBufferFields, RecordsWrittenShortOrLongKeepOnlyTheirBytes) {
    QX_MsgBuffer b;
    {
        // The length given to record is room, not a promise. The first record leaves 6 of its 8
        // bytes unused and the next one starts right after 0x02; the second outgrows its single
        // byte. Together they give 2 + 6 = 8 bytes without a gap.
        QX_MsgBuffer::FieldWriter w(b);
        w.record(8).u16(0x0102);                        // short: 2 of 8 bytes written
        w.record(1).u32(0x03040506u).u16(0x0708);       // long: 6 bytes into a room of 1
    }
    EXPECT_TRUE(b == bufferOf({1, 2, 3, 4, 5, 6, 7, 8}));
    // Moving and copying keep the content, inline or on the heap.
    QX_MsgBuffer big;
    for (unsigned int i = 0; i < 300; ++i) big.writeU16(static_cast<unsigned short>(i));
    for (QX_MsgBuffer* source : {&b, &big}) {
        // The copy has to be taken before the move, which leaves the source with size 0, and
        // serves as the reference for both moves.
        const QX_MsgBuffer copy(*source);
        QX_MsgBuffer moved(std::move(*source));
        EXPECT_TRUE(moved == copy);
        EXPECT_EQ(source->size(), 0u);
        QX_MsgBuffer assigned;
        // Gives the target content of its own, so the move assignment has to replace it and not
        // add to it.
        assigned.writeU8(1);
        assigned = std::move(moved);
        EXPECT_TRUE(assigned == copy);
        assigned.writeU8(1);  // still writable after the move
        EXPECT_EQ(assigned.size(), copy.size() + 1);
    }
    // A writer that wrote nothing leaves an empty buffer empty.
    QX_MsgBuffer none;
    { QX_MsgBuffer::FieldWriter w(none); }
    EXPECT_EQ(none.size(), 0u);
}
