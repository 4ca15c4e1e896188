#include "kite/render/TextPicture.h"

#include <cmath>
#include <gtest/gtest.h>
#include <string>

#include "PixelFixture.h"
#include "kite/base/Log.h"
#include "kite/render/TextMetrics.h"

using namespace kite;
using namespace qxtest;

namespace {

// Which pixels of a picture are opaque white ('#') or transparent ('.'), one text line per row.
std::string mask(const Image& image) {
    std::string out;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const Color4B c = image.pixelAt(x, y);
            out += c == kWhite ? '#' : (c == kClear ? '.' : '?');
        }
        out += '\n';
    }
    return out;
}

// Whether every pixel of the rectangle (x, y, w, h) is the colour.
bool all(const Image& image, int x0, int y0, int w, int h, const Color4B& c) {
    for (int y = y0; y < y0 + h; ++y)
        for (int x = x0; x < x0 + w; ++x)
            if (!(image.pixelAt(x, y) == c)) return false;
    return true;
}

}  // namespace

class TextPictureTest : public PixelTest {};

TEST_F(TextPictureTest, GlyphsFillTheirBoxesAndBlanksStayTransparent) {
    const Image ab = TextPicture::render("AB", "Helvetica", 24);
    ASSERT_EQ(ab.width(), 24);
    ASSERT_EQ(ab.height(), 24);
    EXPECT_TRUE(all(ab, 0, 0, 24, 24, kWhite));

    const Image spaced = TextPicture::render("A B", "Helvetica", 24);
    ASSERT_EQ(spaced.width(), 36);
    EXPECT_TRUE(all(spaced, 0, 0, 12, 24, kWhite));
    EXPECT_TRUE(all(spaced, 12, 0, 12, 24, kClear));
    EXPECT_TRUE(all(spaced, 24, 0, 12, 24, kWhite));

    // A full-width blank and a CJK character are the full size wide.
    const Image wide = TextPicture::render("\xE4\xB8\xAD\xE3\x80\x80", "Helvetica", 10);
    ASSERT_EQ(wide.width(), 20);
    EXPECT_TRUE(all(wide, 0, 0, 10, 10, kWhite));
    EXPECT_TRUE(all(wide, 10, 0, 10, 10, kClear));

    // A 10 x 30 glyph makes the line 30 high; the others stand on its bottom.
    TextMetrics::getInstance()->setGlyphSize('A', 10, 30);
    const Image tall = TextPicture::render("AB", "Helvetica", 24);
    ASSERT_EQ(tall.width(), 22);
    ASSERT_EQ(tall.height(), 30);
    EXPECT_TRUE(all(tall, 0, 0, 10, 30, kWhite));
    EXPECT_TRUE(all(tall, 10, 0, 12, 6, kClear));
    EXPECT_TRUE(all(tall, 10, 6, 12, 24, kWhite));

    // Unrenderable code points are skipped; edges round, sizes round up.
    TextMetrics::getInstance()->reset();
    TextMetrics::getInstance()->setUnrenderable('X');
    EXPECT_EQ(mask(TextPicture::render("AXB", "Helvetica", 24)), mask(ab));
    const Image odd = TextPicture::render("ABC", "Helvetica", 5);  // advances of 2.5
    EXPECT_EQ(mask(odd), "########\n########\n########\n########\n########\n");
}

TEST_F(TextPictureTest, BoxesWrapAlignAndCut) {
    // "AAAA" at 4 is 2 per glyph: a 5 wide box holds two a line.
    EXPECT_EQ(mask(TextPicture::render("AAAA", "Helvetica", 4, Size(5, 0), TextHAlign::Left)),
              "####.\n####.\n####.\n####.\n####.\n####.\n####.\n####.\n");
    struct Case {
        const char* why;
        TextHAlign h;
        TextVAlign v;
        int x, y;  // where the 2 x 4 glyph's top left lands in the 8 x 8 box
    } cases[] = {
        {"left top", TextHAlign::Left, TextVAlign::Top, 0, 0},
        {"centre centre", TextHAlign::Center, TextVAlign::Center, 3, 2},
        {"right bottom", TextHAlign::Right, TextVAlign::Bottom, 6, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        const Image p = TextPicture::render("A", "Helvetica", 4, Size(8, 8), c.h, c.v);
        ASSERT_EQ(p.width(), 8);
        ASSERT_EQ(p.height(), 8);
        EXPECT_TRUE(all(p, c.x, c.y, 2, 4, kWhite));
        Image rest = p;
        rest.fillRect(c.x, c.y, 2, 4, kClear);
        EXPECT_TRUE(all(rest, 0, 0, 8, 8, kClear));
    }
    // Overflow is cut: three lines of 4 in a box 6 high keep what fits.
    const Image cut = TextPicture::render("A\nB\nC", "Helvetica", 4, Size(4, 6), TextHAlign::Left);
    EXPECT_EQ(cut.height(), 6);
    EXPECT_EQ(mask(cut), "##..\n##..\n##..\n##..\n##..\n##..\n");
}

TEST_F(TextPictureTest, NothingToDrawGivesNoPictureAndHugeTextsAreCut) {
    TextMetrics::getInstance()->setUnrenderable('X');
    const float nan = std::nanf("");
    struct Case {
        const char* why;
        std::string text;
        float size;
        Size box;
    } cases[] = {
        {"empty", "", 24, Size()},
        {"only unrenderable", "XX", 24, Size()},
        {"size below 1", "A", 0.5f, Size()},
        {"size zero", "A", 0, Size()},
        {"negative size", "A", -24, Size()},
        {"NaN size", "A", nan, Size()},
        {"negative box", "A", 24, Size(-1, 0)},
        {"NaN box", "A", 24, Size(10, nan)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        EXPECT_TRUE(TextPicture::render(c.text, "Helvetica", c.size, c.box).empty());
        Texture* t = Texture::createWithText(c.text, "Helvetica", c.size, c.box);
        ASSERT_NE(t, nullptr);  // a valid texture, 0 wide
        EXPECT_EQ(t->pixelsWide(), 0);
        EXPECT_EQ(t->contentSize().width, 0);
    }
    Texture* t = Texture::createWithText("AB", "Helvetica", 24);
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->contentSize(), Size(24, 24));
    EXPECT_EQ(t->pixelAt(23, 23), kWhite);

    // An outside text of 100 000 characters: a picture cut to the maximum side.
    const Image line = TextPicture::render(std::string(100000, 'A'), "Helvetica", 24);
    EXPECT_EQ(line.width(), Image::maxSide());
    EXPECT_EQ(line.height(), 24);
    EXPECT_EQ(line.pixelAt(4095, 23), kWhite);
    const Image column = TextPicture::render("A", "Helvetica", 24, Size(10, 1e30f));
    EXPECT_EQ(column.height(), Image::maxSide());
    Image::setMaxSide(16);
    const Image small = TextPicture::render("ABCDEFGH", "Helvetica", 24, Size(), TextHAlign::Right);
    EXPECT_EQ(small.width(), 16);
    EXPECT_EQ(small.height(), 16);
}
