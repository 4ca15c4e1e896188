/*
 * Checks the MD5 code from three sides: fixed digests, a digest fed in pieces, and the digest of a
 * file on disk. The known values pin both GetMD5Code and QX_MD5::hex, and the later tests then use
 * hex as their reference, so read a failure in the first test before the others.
 */
#include <cstdio>
#include <cstring>
#include <gtest/gtest.h>
#include <string>

#include "QX_MD5.h"

TEST(MD5, KnownDigests) {
    // The test suite of RFC 1321, and lengths around the padding boundary.
    struct Case {
        std::string input;
        const char* digest;
    };
    const Case cases[] = {
        {"", "d41d8cd98f00b204e9800998ecf8427e"},
        {"a", "0cc175b9c0f1b6a831c399e269772661"},
        {"abc", "900150983cd24fb0d6963f7d28e17f72"},
        {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
        {"abcdefghijklmnopqrstuvwxyz", "c3fcd3d76192e4007dfb496cca67e13b"},
        {"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789", "d174ab98d277d9f5a5611c2c9f419d9f"},
        {"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
         "57edf4a22be3c955ac49da2e2107b67a"},
        {std::string(55, 'a'), "ef1772b6dff9a122358552954ad0df65"},
        {std::string(56, 'a'), "3b0c8ac703f828b04c6c197006d17218"},
        {std::string(64, 'a'), "014842d480b571495a4a0363793f7367"},
    };
    for (const auto& c : cases) {
        char out[33];
        // With the array preset to a non-zero byte, the string compare can match only if
        // GetMD5Code writes the terminator after the 32 digits itself.
        std::memset(out, 'x', sizeof out);
        GetMD5Code(c.input.data(), static_cast<int>(c.input.size()), out);
        EXPECT_STREQ(out, c.digest) << "length " << c.input.size();
        EXPECT_EQ(QX_MD5::hex(c.input.data(), c.input.size()), c.digest);
    }
}

TEST(MD5, IncrementalEqualsWholeAndLeadingZerosKept) {
    std::string text(1000, '\0');
    for (size_t i = 0; i < text.size(); ++i) text[i] = static_cast<char>(i * 7);
    QX_MD5 md5;
    // 37 does not divide 64, so hash blocks end in the middle of a piece; 27 pieces make 999 bytes
    // and the min cuts the last one to a single byte.
    for (size_t i = 0; i < text.size(); i += 37) md5.update(text.data() + i, std::min<size_t>(37, text.size() - i));
    unsigned char digest[16];
    md5.finish(digest);
    char hex[33];
    // The size 3 leaves room for two digits and a zero; the next pair overwrites that zero, and
    // the last one lands in hex[32].
    for (int i = 0; i < 16; ++i) std::snprintf(hex + 2 * i, 3, "%02x", digest[i]);
    EXPECT_EQ(std::string(hex), QX_MD5::hex(text.data(), text.size()));
    // Every output is exactly 32 characters of 0-9 and a-f.
    for (int n = 0; n < 40; ++n) {
        std::string d = QX_MD5::hex(text.data(), static_cast<size_t>(n));
        ASSERT_EQ(d.size(), 32u);
        EXPECT_EQ(d.find_first_not_of("0123456789abcdef"), std::string::npos);
    }
}

TEST(MD5, FileDigest) {
    char path[] = "/tmp/qx_md5_XXXXXX";
    // mkstemp fills in the X characters in place, so path has to be a writable array.
    int fd = mkstemp(path);
    ASSERT_GE(fd, 0);
    std::string body(2500, 'q');
    FILE* f = fdopen(fd, "wb");
    std::fwrite(body.data(), 1, body.size(), f);
    // Closing flushes the 2500 bytes and releases fd too; without it the digest could be taken
    // from a shorter file.
    std::fclose(f);
    int length = 0;
    char out[33];
    EXPECT_EQ(GetFileMD5Code(path, &length, out), 0);
    EXPECT_EQ(length, 2500);
    EXPECT_EQ(std::string(out), QX_MD5::hex(body.data(), body.size()));
    std::remove(path);
    EXPECT_EQ(GetFileMD5Code("/nonexistent/qx", &length, out), -1);
    // A folder opens on this system but cannot be read: no digest either.
    EXPECT_EQ(GetFileMD5Code("/tmp", &length, out), -1);
}
