// Deterministic text measurement, shared by labels and text pictures.
//
// Headless there is no font rasteriser: every code point has an advance and a
// height taken from one table. The default rule is an ASCII advance of half the
// font size, an advance of the full font size for any other code point, and a
// line height of the font size. Tests may override single code points (a fixed
// width and height in points, whatever the font size), change the two default
// factors, and mark code points as unrenderable (they measure as zero width and
// canRender() says no).
//
// Layout rules of measure():
//  - both dimensions non-zero: the content size is the dimensions;
//  - a width only: lines wrap by character at that width, and the height is the
//    sum of the line heights; the width is the dimension width;
//  - no dimensions: the widest line by the sum of the line heights.
// A line feed always starts a new line. A line's height is the font size, or the
// tallest overridden glyph on it when that is taller. Text is decoded by
// Utf8::decode: each malformed sequence counts as one replacement character.
#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "kite/base/Geometry.h"
#include "kite/base/Singleton.h"

namespace kite {

class TextMetrics : public Singleton<TextMetrics> {
public:
    // Back to the default rule (no overrides, factors 0.5 and 1.0).
    void reset();
    void setDefaultFactors(float asciiAdvance, float otherAdvance);
    void setGlyphSize(uint32_t codePoint, float width, float height);
    void setUnrenderable(uint32_t codePoint, bool unrenderable = true);
    bool canRender(uint32_t codePoint) const;

    float advance(uint32_t codePoint, float fontSize) const;
    float glyphHeight(uint32_t codePoint, float fontSize) const;

    // The text broken into lines (code points) by line feeds and, when the width is
    // above zero, by characters at that width.
    std::vector<std::vector<uint32_t>> layoutLines(const std::string& utf8, float fontSize, float wrapWidth) const;
    Size measure(const std::string& utf8, float fontSize, const Size& dimensions = Size()) const;

    // UTF-8 to code points (each malformed sequence gives one U+FFFD, as Utf8::decode).
    static std::vector<uint32_t> decode(const std::string& utf8);
    // The number of characters (code points) of a UTF-8 text.
    static size_t characterCount(const std::string& utf8);
    // The first maxChars characters of a UTF-8 text, cut at a character boundary.
    static std::string truncateCharacters(const std::string& utf8, size_t maxChars);

private:
    friend class Singleton<TextMetrics>;
    TextMetrics() = default;
    struct Glyph {
        float width;
        float height;
    };
    float asciiFactor_ = 0.5f;
    float otherFactor_ = 1.0f;
    std::map<uint32_t, Glyph> glyphs_;
    std::set<uint32_t> unrenderable_;
};

}  // namespace kite
