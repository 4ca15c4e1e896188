/*
 * Holds QX_Aescypt to its file format, in which each byte is changed on its own, so scrambled data
 * is as long as the plain data. The byte transform and the memory buffers come first, then the
 * forms that take paths, open FILE streams or XML text, down to what the path forms print. The
 * file tests compare the written bytes with the fixture's scramble helper, which uses the same
 * transform; the fixed values in the first test are what ties that transform to shipped data.
 */
#include <cstdio>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

#include "ConfigFixture.h"
#include "QX_Aescypt.h"
#include "kite/services/FileSystem.h"

namespace {

std::string readBytes(const std::string& path) {
    std::vector<unsigned char> data;
    // A marker instead of an empty string, so a file that could not be read does not pass for an
    // empty one.
    if (!kite::FileSystem::readFile(path, data)) return "<missing>";
    return std::string(data.begin(), data.end());
}

class Aescypt : public ConfigFixture {};

}  // namespace

// The byte transform is the file format: shipped tables depend on these exact values.
TEST(AescyptFormat, ByteTransformIsFixedAndInvertible) {
    struct Case {
        unsigned char plain, scrambled;
    };
    // xor 0x5A, swap the halves, xor 0xC3.
    const Case cases[] = {{0x00, 0x66}, {0x5A, 0xC3}, {'<', 0xA5}, {0xFF, 0x99}};
    for (const Case& c : cases) {
        // Traced for 0x00: the first xor gives 0x5A, the swap 0xA5, the second xor 0x66.
        // Descrambling takes the same steps backwards.
        EXPECT_EQ(QX_Aescypt::scrambleByte(c.plain), c.scrambled) << int(c.plain);
        EXPECT_EQ(QX_Aescypt::descrambleByte(c.scrambled), c.plain) << int(c.plain);
    }
    // 256 inputs without a repeated result use up all 256 values, so no byte is lost in
    // scrambling.
    std::vector<bool> seen(256, false);
    for (int i = 0; i < 256; ++i) {
        unsigned char s = QX_Aescypt::scrambleByte(static_cast<unsigned char>(i));
        EXPECT_FALSE(seen[s]) << "two bytes scramble to " << int(s);
        seen[s] = true;
        EXPECT_EQ(QX_Aescypt::descrambleByte(s), i);
    }
}

TEST(AescyptFormat, BufferDescrambleCopies) {
    // The explicit 16 keeps the zero byte and the tail behind it; built from the literal alone,
    // the string would end at the zero.
    std::string plain("<a x=\"1\"/>\n\0tail", 16);
    std::string scrambled = plain;
    QX_Aescypt::scrambleBytes(reinterpret_cast<unsigned char*>(&scrambled[0]), scrambled.size());
    // length goes in as the size of the input and comes back as the size of the result, or as 0
    // when the call fails.
    unsigned long length = scrambled.size();
    std::unique_ptr<char[]> out(QX_Aescypt::decrypt_stream(&scrambled[0], &length));
    ASSERT_TRUE(out);
    EXPECT_EQ(length, plain.size());
    EXPECT_EQ(std::string(out.get(), length), plain);
    EXPECT_NE(scrambled, plain);  // the input is left alone

    length = 5;
    // The cast picks the overload: a bare nullptr would fit both char* and FILE*.
    EXPECT_EQ(QX_Aescypt::decrypt_stream(static_cast<char*>(nullptr), &length), nullptr);
    EXPECT_EQ(length, 0u);
    EXPECT_EQ(QX_Aescypt::decrypt_stream(static_cast<FILE*>(nullptr), &length), nullptr);
}

TEST_F(Aescypt, FileFormsRoundTrip) {
    std::string plain = "<root>\xe6\xb1\x89\xe8\xaf\xad</root>";
    std::string src = writePlain("plain.xml", plain);
    std::string cb = root() + "plain.cb";
    std::string back = root() + "back.xml";

    EXPECT_EQ(QX_Aescypt::encrypt_stream(src.c_str(), cb.c_str()), 1);
    EXPECT_EQ(readBytes(cb), scramble(plain));
    EXPECT_EQ(QX_Aescypt::decrypt_stream(cb.c_str(), back.c_str()), 1);
    EXPECT_EQ(readBytes(back), plain);

    // The FILE forms stream and close both files.
    std::string viaFiles = root() + "files.cb";
    // The streams are opened in the call and not kept, since the callee closes them; that also
    // flushes the output before it is read back.
    EXPECT_EQ(QX_Aescypt::encrypt_stream(std::fopen(src.c_str(), "rb"), std::fopen(viaFiles.c_str(), "wb")), 1);
    EXPECT_EQ(readBytes(viaFiles), scramble(plain));
    unsigned long length = 0;
    std::unique_ptr<char[]> whole(QX_Aescypt::decrypt_stream(std::fopen(viaFiles.c_str(), "rb"), &length));
    ASSERT_TRUE(whole);
    EXPECT_EQ(std::string(whole.get(), length), plain);
    // Mode rb opens an existing file without cutting it; the null source alone decides the result.
    EXPECT_EQ(QX_Aescypt::decrypt_stream(static_cast<FILE*>(nullptr), std::fopen(back.c_str(), "rb")), -1);
}

TEST_F(Aescypt, InPlaceAndFailuresKeepData) {
    std::string plain = "<t a=\"b\"/>";
    std::string path = writePlain("t.xml", plain);
    // Same source and target: nothing is lost.
    EXPECT_EQ(QX_Aescypt::encrypt_stream(path.c_str(), path.c_str()), 1);
    // If the target were opened for writing before the source was read, the shared file would be
    // empty by now.
    EXPECT_EQ(readBytes(path), scramble(plain));
    EXPECT_EQ(QX_Aescypt::decrypt_stream(path.c_str(), path.c_str()), 1);
    EXPECT_EQ(readBytes(path), plain);

    // A missing source neither creates nor truncates the target.
    std::string target = writePlain("keep.cb", "keep");
    // The source has to be opened first: opening the target for writing would already have wiped
    // its content.
    EXPECT_EQ(QX_Aescypt::encrypt_stream((root() + "missing.xml").c_str(), target.c_str()), -1);
    EXPECT_EQ(readBytes(target), "keep");
    EXPECT_EQ(QX_Aescypt::encrypt_stream(path.c_str(), (root() + "no/such/dir/x.cb").c_str()), -1);
    EXPECT_EQ(QX_Aescypt::encrypt_stream(nullptr, target.c_str()), -1);
}

TEST_F(Aescypt, XmlStreamToFile) {
    std::string path = root() + "cache.cb";
    // The text has 7 characters, so 7 is its full length without the terminator.
    char text[] = "<Msgs/>";
    EXPECT_EQ(QX_Aescypt::encrypt_xmlstream2file(text, 7, path.c_str()), 1);
    EXPECT_EQ(readBytes(path), scramble("<Msgs/>"));
    // Never past the terminator, even when the length says more.
    EXPECT_EQ(QX_Aescypt::encrypt_xmlstream2file(text, 100, path.c_str()), 1);
    EXPECT_EQ(readBytes(path), scramble("<Msgs/>"));

    EXPECT_EQ(QX_Aescypt::encrypt_xmlstream2file(nullptr, 7, path.c_str()), -1);
    EXPECT_EQ(QX_Aescypt::encrypt_xmlstream2file(text, 7, nullptr), -1);
    EXPECT_EQ(QX_Aescypt::encrypt_xmlstream2file(text, 0, path.c_str()), -1);
    EXPECT_EQ(QX_Aescypt::encrypt_xmlstream2file(text, 7, (root() + "no/dir/x.cb").c_str()), -1);
}

TEST_F(Aescypt, PathFormsReport) {
    std::string src = writePlain("r.xml", "<r/>");
    std::string dst = root() + "r.cb";
    // Capturing starts before both calls, as their report lines are compared as one text: success
    // names source and target, failure names the source.
    testing::internal::CaptureStdout();
    EXPECT_EQ(QX_Aescypt::encrypt_file(src.c_str(), dst.c_str()), 1);
    EXPECT_EQ(QX_Aescypt::decrypt_file((root() + "none.cb").c_str(), dst.c_str()), -1);
    std::string out = testing::internal::GetCapturedStdout();
    EXPECT_EQ(out, src + "-->>" + dst + "\nfail to decrypt:" + root() + "none.cb\n");
}
