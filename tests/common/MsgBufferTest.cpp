#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "ByteOrder.h"
#include "QX_MsgBuffer.h"
#include "kite/base/Log.h"

namespace {

using Bytes = std::vector<unsigned char>;

QX_MsgBuffer bufferOf(const Bytes& bytes) {
    QX_MsgBuffer b;
    for (unsigned char c : bytes) b.writeU8(c);
    return b;
}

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
    QX_MsgBuffer beat = request(10013);
    QX_MsgBuffer one = request(0x1234);
    one.writeU32(1);
    QX_MsgBuffer mixed = request(2);
    mixed.writeU8(0xAB);
    mixed.writeU16(0xBEEF);
    mixed.WriteUINT64(0x0102030405060708ull);
    mixed.Write("ab", 2);
    mixed.Write("", 0);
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
    EXPECT_FALSE(b.Write(big.data(), 65536));
    EXPECT_EQ(b.size(), 5u) << "a refused field leaves the buffer unchanged";
    EXPECT_TRUE(log.hasFragment("Write refused"));

    // 65535 bytes is the largest field, but the frame around it no longer fits.
    ASSERT_TRUE(b.Write(big.data(), 65535));
    Bytes before = b.content();
    EXPECT_FALSE(b.WriteEnd());
    EXPECT_EQ(b.content(), before);
    EXPECT_TRUE(log.hasFragment("WriteEnd refused"));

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
    EXPECT_FALSE(b.Read(raw, 2));
    EXPECT_TRUE(b.Read(raw, 1));
    EXPECT_EQ(raw[0], 0x33);
}

TEST(MsgBuffer, ReadStringEdgeCases) {
    // Empty text: null, the two length bytes consumed.
    QX_MsgBuffer empty;
    empty.Write("", 0);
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
    b.skipU16().skipU16();
    unsigned char c = 0;
    EXPECT_FALSE(b.readU8(&c));
    EXPECT_EQ(b.remaining(), 0u);
    EXPECT_EQ(b.ReadString(), nullptr);
    b.setReadPos(0);
    EXPECT_TRUE(b.skipU8().readU8(&c));
    EXPECT_EQ(c, 2);
}

TEST(MsgBuffer, EqualityComparesContentOnly) {
    QX_MsgBuffer a = bufferOf({1, 2, 3});
    QX_MsgBuffer b = bufferOf({1, 2, 3});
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
    std::memcpy(&bits, &swapped, 4);
    EXPECT_EQ(bits, 0x0000803Fu);
}
