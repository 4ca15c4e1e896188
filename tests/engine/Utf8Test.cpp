#include "kite/base/Utf8.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "kite/render/TextMetrics.h"

namespace {

using kite::Utf8;

TEST(Utf8, LeadByteWidths) {
    struct Case { unsigned char lead; unsigned width; };
    const Case cases[] = {{0x00, 1}, {'a', 1}, {0x7F, 1}, {0x80, 0}, {0xBF, 0}, {0xC0, 0}, {0xC1, 0},
                          {0xC2, 2}, {0xDF, 2}, {0xE0, 3}, {0xEF, 3}, {0xF0, 4}, {0xF4, 4}, {0xF5, 0}, {0xFF, 0}};
    for (const Case& c : cases) EXPECT_EQ(Utf8::leadByteWidth(c.lead), c.width) << int(c.lead);
}

TEST(Utf8, SequenceLengthClampsToTheBytesThatRemain) {
    const char* han = "\xe5\xae\x9d";  // 宝
    EXPECT_EQ(Utf8::sequenceLength(han, 3), 3u);
    EXPECT_EQ(Utf8::sequenceLength(han, 2), 2u);
    EXPECT_EQ(Utf8::sequenceLength(han, 1), 1u);
    EXPECT_EQ(Utf8::sequenceLength(han, 0), 0u);
    EXPECT_EQ(Utf8::sequenceLength("\x80", 1), 1u);
    EXPECT_EQ(Utf8::sequenceLength(nullptr, 4), 0u);
    // A text cut in the middle of a character still counts without reading past its end.
    EXPECT_EQ(Utf8::charCount(std::string("a\xe5\xae", 3)), 2u);
    EXPECT_EQ(Utf8::charCount("宝石shop"), 6u);
}

TEST(Utf8, OneDecoderForCountsLabelsAndEditBoxes) {
    // Each fault is one replacement character taking its lead and the
    // continuation bytes that follow it; the engine's text measurement agrees.
    struct Case {
        std::string text;
        std::vector<uint32_t> codePoints;
    };
    const Case cases[] = {
        {std::string("\xe4\xb8", 2), {0xFFFD}},
        {std::string("a\xe4\xb8", 3), {'a', 0xFFFD}},
        {"\xe4" "A", {0xFFFD, 'A'}},  // the ASCII byte after a cut lead is kept
        {"\x80\x80", {0xFFFD, 0xFFFD}},
        {"\xc0\xaf", {0xFFFD, 0xFFFD}},
        {"\xed\xa0\x80x", {0xFFFD, 'x'}},
        {"\xef\xbf\xbd", {0xFFFD}},  // a real replacement character
        {"宝x", {0x5B9D, 'x'}},
    };
    for (const Case& c : cases) {
        std::vector<uint32_t> got;
        for (size_t i = 0; i < c.text.size();) {
            uint32_t cp = 0;
            size_t n = Utf8::decode(c.text.data() + i, c.text.size() - i, &cp);
            ASSERT_GT(n, 0u);
            got.push_back(cp);
            i += n;
        }
        EXPECT_EQ(got, c.codePoints) << c.text;
        EXPECT_EQ(Utf8::charCount(c.text), c.codePoints.size()) << c.text;
        EXPECT_EQ(kite::TextMetrics::characterCount(c.text), c.codePoints.size()) << c.text;
        EXPECT_EQ(kite::TextMetrics::decode(c.text), c.codePoints) << c.text;
    }
    EXPECT_FALSE(Utf8::isValid(std::string("\xe4\xb8", 2)));
    EXPECT_TRUE(Utf8::isValid("\xef\xbf\xbd"));
}

TEST(Utf8, RoundTripsThroughUtf16) {
    const std::string texts[] = {"", "abc", "宝石商店", "é", "😀x", "\xf4\x8f\xbf\xbf"};
    for (const std::string& t : texts) {
        std::u16string wide;
        ASSERT_TRUE(Utf8::toUtf16(t, wide)) << t;
        std::string back;
        ASSERT_TRUE(Utf8::toUtf8(wide, back));
        EXPECT_EQ(back, t);
        EXPECT_TRUE(Utf8::isValid(t));
    }
    std::u16string wide;
    Utf8::toUtf16("😀", wide);
    EXPECT_EQ(wide, u"\xD83D\xDE00");
    Utf8::toUtf16("宝石商店", wide);
    EXPECT_EQ(wide.size(), 4u);  // what an "at most 8 UTF-16 units" rule counts
}

TEST(Utf8, InvalidInputIsReported) {
    const std::string bad[] = {
        "\x80",             // stray continuation
        "\xc3",             // truncated
        "\xe5\xae",         // truncated three-byte
        "\xe5" "a" "\x9d",  // interrupted
        "\xc0\xaf",         // overlong
        "\xe0\x80\xaf",     // overlong
        "\xed\xa0\x80",     // surrogate
        "\xf4\x90\x80\x80", // past U+10FFFF
        "\xff",
    };
    for (const std::string& t : bad) {
        std::u16string wide;
        EXPECT_FALSE(Utf8::toUtf16("ok" + t, wide)) << t;
        EXPECT_EQ(wide, u"ok");  // what came before the fault
        EXPECT_FALSE(Utf8::isValid(t));
    }
    std::string out;
    EXPECT_FALSE(Utf8::toUtf8(u"a\xD800", out));
    EXPECT_FALSE(Utf8::toUtf8(u"\xDC00", out));
    EXPECT_FALSE(Utf8::toUtf8(std::u16string(u"\xD800") + u"b", out));
}

}  // namespace
