/*
 * Measures and breaks text from per-character sizes, without any real font. UTF-8 is decoded one
 * code point at a time, advance() and glyphHeight() give each its size, and layoutLines() and
 * measure() add these up line by line. Both walk the text by the same breaking rule, so a change
 * to one must be made to the other, or measured heights no longer match the lines.
 */
#include "kite/render/TextMetrics.h"

#include <algorithm>

#include "kite/base/Singletons.h"
#include "kite/base/Utf8.h"

namespace kite {

namespace {

// One code point at i (U+FFFD for a fault); the bytes it took (at least 1).
size_t decodeOne(const std::string& s, size_t i, uint32_t* out) {
    return Utf8::decode(s.data() + i, s.size() - i, out);
}
}  // namespace

void TextMetrics::reset() {
    asciiFactor_ = 0.5f;
    otherFactor_ = 1.0f;
    glyphs_.clear();
    unrenderable_.clear();
}

void TextMetrics::setDefaultFactors(float asciiAdvance, float otherAdvance) {
    asciiFactor_ = asciiAdvance;
    otherFactor_ = otherAdvance;
}

void TextMetrics::setGlyphSize(uint32_t codePoint, float width, float height) {
    glyphs_[codePoint] = Glyph{width, height};
}

void TextMetrics::setUnrenderable(uint32_t codePoint, bool unrenderable) {
    if (unrenderable)
        unrenderable_.insert(codePoint);
    else
        unrenderable_.erase(codePoint);
}

bool TextMetrics::canRender(uint32_t codePoint) const { return unrenderable_.count(codePoint) == 0; }

float TextMetrics::advance(uint32_t codePoint, float fontSize) const {
    // An unrenderable character stays in its line but takes no width, even when a glyph size was
    // set for it.
    if (!canRender(codePoint)) return 0.0f;
    auto it = glyphs_.find(codePoint);
    // Sizes set for a glyph are absolute and do not scale with the font size.
    if (it != glyphs_.end()) return it->second.width;
    // With the factors of reset(), at font size 20 an ASCII character is 10 wide and any other is
    // 20.
    return (codePoint < 0x80 ? asciiFactor_ : otherFactor_) * fontSize;
}

float TextMetrics::glyphHeight(uint32_t codePoint, float fontSize) const {
    auto it = glyphs_.find(codePoint);
    if (it != glyphs_.end()) return it->second.height;
    return fontSize;
}

std::vector<uint32_t> TextMetrics::decode(const std::string& utf8) {
    std::vector<uint32_t> out;
    // Each code point takes at least one byte, so the byte count is room enough.
    out.reserve(utf8.size());
    for (size_t i = 0; i < utf8.size();) {
        uint32_t cp = 0;
        i += decodeOne(utf8, i, &cp);
        out.push_back(cp);
    }
    return out;
}

size_t TextMetrics::characterCount(const std::string& utf8) {
    size_t n = 0;
    for (size_t i = 0; i < utf8.size(); ++n) {
        uint32_t cp = 0;
        i += decodeOne(utf8, i, &cp);
    }
    return n;
}

std::string TextMetrics::truncateCharacters(const std::string& utf8, size_t maxChars) {
    size_t i = 0;
    for (size_t n = 0; n < maxChars && i < utf8.size(); ++n) {
        uint32_t cp = 0;
        i += decodeOne(utf8, i, &cp);
    }
    // i stands between two characters here, so the cut never splits a sequence; a text with fewer
    // than maxChars comes back whole.
    return utf8.substr(0, i);
}

std::vector<std::vector<uint32_t>> TextMetrics::layoutLines(const std::string& utf8, float fontSize,
                                                            float wrapWidth) const {
    // There is one line from the start, so empty text gives one empty line and back() is valid
    // throughout.
    std::vector<std::vector<uint32_t>> lines(1);
    float width = 0;
    for (uint32_t cp : decode(utf8)) {
        if (cp == '\n') {
            lines.emplace_back();
            width = 0;
            continue;
        }
        const float a = advance(cp, fontSize);
        // A character wider than the wrap width still goes on an empty line; without that test it
        // would leave a blank line before it. With advances of 5 and a width of 25, five
        // characters fit exactly and the sixth, at 30, starts a new line.
        if (wrapWidth > 0 && !lines.back().empty() && width + a > wrapWidth) {
            lines.emplace_back();
            width = 0;
        }
        lines.back().push_back(cp);
        width += a;
    }
    return lines;
}

Size TextMetrics::measure(const std::string& utf8, float fontSize, const Size& dimensions) const {
    // A box fixed on both sides is the answer whatever the text; a height given alone is not used.
    if (dimensions.width > 0 && dimensions.height > 0) return dimensions;
    const float wrap = dimensions.width > 0 ? dimensions.width : 0.0f;
    // The lines of layoutLines(), walked without being stored: each line's
    // width is the sum of its advances in order, its height the font size or
    // its tallest glyph.
    float widest = 0;
    float height = 0;
    float w = 0;
    // An empty line counts as one font size high, and shorter glyphs never make a line lower than
    // that.
    float h = fontSize;
    bool lineEmpty = true;
    auto closeLine = [&] {
        widest = std::max(widest, w);
        height += h;
        w = 0;
        h = fontSize;
        lineEmpty = true;
    };
    for (size_t i = 0; i < utf8.size();) {
        uint32_t cp = 0;
        i += decodeOne(utf8, i, &cp);
        if (cp == '\n') {
            closeLine();
            continue;
        }
        const float a = advance(cp, fontSize);
        if (wrap > 0 && !lineEmpty && w + a > wrap) closeLine();
        lineEmpty = false;
        w += a;
        h = std::max(h, glyphHeight(cp, fontSize));
    }
    // The last line has no break after it to close it. At font size 20, "a" followed by a newline
    // is two lines, 40 high.
    closeLine();
    // When wrapping, the given width is returned even if every line is narrower.
    return Size(wrap > 0 ? wrap : widest, height);
}

}  // namespace kite
