#include "kite/render/TextMetrics.h"

#include <algorithm>
#include <cstdint>
#include <gtest/gtest.h>

#include "UiFixture.h"

using kite::Size;
using kite::TextMetrics;

class TextMetricsTest : public UiTest {};

TEST_F(TextMetricsTest, MeasuresByTheDefaultRuleAndTheDimensions) {
    struct Case {
        const char* text;
        float size;
        Size dims;
        Size expected;
    } cases[] = {
        {"abcd", 20, Size(), Size(40, 20)},                // ASCII: half the size each
        {"中文", 20, Size(), Size(40, 20)},                // CJK: the full size each
        {"ab中", 10, Size(), Size(20, 10)},
        {"ab\ncdef", 10, Size(), Size(20, 20)},            // widest line, two lines
        {"abcdef", 10, Size(12, 0), Size(12, 30)},         // wraps by character at 12: ab|cd|ef
        {"中文字", 10, Size(25, 0), Size(25, 20)},         // 中文|字
        {"abcdef", 10, Size(100, 7), Size(100, 7)},        // both dimensions: the dimensions
        {"", 10, Size(), Size(0, 10)},
        {"a\xff", 10, Size(), Size(15, 10)},               // a bad byte is one non-ASCII character
    };
    for (const Case& c : cases) {
        const Size s = TextMetrics::getInstance()->measure(c.text, c.size, c.dims);
        EXPECT_EQ(s, c.expected) << c.text << " got " << s.width << "x" << s.height;
    }
}

TEST_F(TextMetricsTest, MeasureAgreesWithTheLinesOfTheLayout) {
    TextMetrics* m = TextMetrics::getInstance();
    m->setGlyphSize('W', 30, 40);
    const struct {
        const char* text;
        float wrap;
    } cases[] = {{"ab\n", 0}, {"\n\nab", 0}, {"aWbWcW", 35}, {"abc\nW中文字", 25}, {"W", 10}, {"中\xff文\n", 15}};
    for (const auto& c : cases) {
        float widest = 0, height = 0;
        for (const auto& line : m->layoutLines(c.text, 10, c.wrap)) {
            float w = 0, h = 10;
            for (uint32_t cp : line) {
                w += m->advance(cp, 10);
                h = std::max(h, m->glyphHeight(cp, 10));
            }
            widest = std::max(widest, w);
            height += h;
        }
        EXPECT_EQ(m->measure(c.text, 10, Size(c.wrap, 0)), Size(c.wrap > 0 ? c.wrap : widest, height)) << c.text;
    }
}

TEST_F(TextMetricsTest, OverridesAndUnrenderableCodePoints) {
    TextMetrics* m = TextMetrics::getInstance();
    m->setGlyphSize('W', 30, 40);
    m->setUnrenderable(0x4E2D);  // 中
    EXPECT_FALSE(m->canRender(0x4E2D));
    EXPECT_TRUE(m->canRender('a'));
    // W is 30 wide and 40 tall whatever the size; 中 takes no room.
    EXPECT_EQ(m->measure("aW中", 10), Size(35, 40));
    m->setDefaultFactors(1.0f, 2.0f);
    EXPECT_EQ(m->measure("ab文", 10), Size(40, 10));
    m->reset();
    EXPECT_EQ(m->measure("aW中", 10), Size(20, 10));
}

TEST_F(TextMetricsTest, CharacterCountAndTruncation) {
    EXPECT_EQ(TextMetrics::characterCount("a中b"), 3u);
    EXPECT_EQ(TextMetrics::truncateCharacters("a中b", 2), "a中");
    EXPECT_EQ(TextMetrics::truncateCharacters("ab", 5), "ab");
    // A truncated sequence at the end is one character, as Utf8 counts it, and is never over-read.
    EXPECT_EQ(TextMetrics::characterCount(std::string("a\xe4\xb8", 3)), 2u);
    // Overlong and surrogate forms are replacements.
    EXPECT_EQ(TextMetrics::decode("\xc0\xaf")[0], 0xFFFDu);
    EXPECT_EQ(TextMetrics::decode("\xed\xa0\x80")[0], 0xFFFDu);
}
