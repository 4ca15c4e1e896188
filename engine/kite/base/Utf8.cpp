/*
 * Decodes UTF-8 through one routine, decodeSequence, and converts to and from UTF-16. The public
 * decode turns a fault into the replacement character and goes on, while isValid and toUtf16 go
 * through decodeAt and stop at the first fault. Each step over non-empty input takes at least one
 * byte, which is what ends the loops.
 */
#include "kite/base/Utf8.h"

namespace kite {

unsigned int Utf8::leadByteWidth(unsigned char lead) {
    if (lead < 0x80) return 1;
    if (lead < 0xC2) return 0;  // continuation bytes and the overlong leads 0xC0, 0xC1
    if (lead < 0xE0) return 2;
    if (lead < 0xF0) return 3;
    if (lead < 0xF5) return 4;
    // Leads from 0xF5 up could only encode values past U+10FFFF.
    return 0;
}

namespace {

// One sequence: its length, and its code point when `ok`.
size_t decodeSequence(const char* text, size_t remaining, uint32_t& cp, bool& ok) {
    ok = false;
    cp = Utf8::kReplacement;
    if (!text || remaining == 0) return 0;
    const unsigned char lead = static_cast<unsigned char>(text[0]);
    const unsigned int width = Utf8::leadByteWidth(lead);
    if (width == 0) return 1;
    // Strips the length bits: for width 3 the mask is 0x0F, so E4 B8 AD starts at 4, becomes 0x138
    // and ends as 0x4E2D.
    uint32_t value = width == 1 ? lead : lead & (0xFFu >> (width + 1));
    for (unsigned int k = 1; k < width; ++k) {
        if (k >= remaining) return k;
        const unsigned char c = static_cast<unsigned char>(text[k]);
        // The offending byte is not consumed, so it is read next as a possible lead.
        if ((c & 0xC0) != 0x80) return k;
        value = (value << 6) | (c & 0x3Fu);
    }
    // Smallest value that needs each width, indexed by width; E0 80 80 decodes to 0, below 0x800,
    // and is refused as overlong.
    static const uint32_t kMin[5] = {0, 0, 0x80, 0x800, 0x10000};
    if (value < kMin[width] || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) return width;
    cp = value;
    ok = true;
    return width;
}

// Decodes one sequence at text[i]; returns the code point or -1, and sets len
// to the bytes consumed.
long decodeAt(const std::string& text, size_t i, size_t& len) {
    uint32_t cp = 0;
    bool ok = false;
    len = decodeSequence(text.data() + i, text.size() - i, cp, ok);
    // -1 keeps a fault apart from a genuine U+FFFD in the text, which decode alone cannot tell.
    return ok ? static_cast<long>(cp) : -1;
}

}  // namespace

size_t Utf8::decode(const char* text, size_t remaining, uint32_t* codePoint) {
    uint32_t cp = 0;
    bool ok = false;
    size_t length = decodeSequence(text, remaining, cp, ok);
    if (codePoint) *codePoint = cp;
    return length;
}

size_t Utf8::sequenceLength(const char* text, size_t remaining) { return decode(text, remaining, nullptr); }

bool Utf8::isValid(const std::string& text) {
    for (size_t i = 0; i < text.size();) {
        size_t len = 0;
        if (decodeAt(text, i, len) < 0) return false;
        i += len;
    }
    return true;
}

size_t Utf8::charCount(const std::string& text) {
    size_t count = 0;
    for (size_t i = 0; i < text.size(); ++count) i += decode(text.data() + i, text.size() - i, nullptr);
    return count;
}

bool Utf8::toUtf16(const std::string& text, std::u16string& out) {
    out.clear();
    // Enough for any input, as no sequence yields more UTF-16 units than it has bytes.
    out.reserve(text.size());
    for (size_t i = 0; i < text.size();) {
        size_t len = 0;
        long cp = decodeAt(text, i, len);
        if (cp < 0) return false;
        if (cp >= 0x10000) {
            // U+1F600 leaves 0xF600, whose upper ten bits give 0xD83D and lower ten 0xDE00.
            cp -= 0x10000;
            out.push_back(static_cast<char16_t>(0xD800 + (cp >> 10)));
            out.push_back(static_cast<char16_t>(0xDC00 + (cp & 0x3FF)));
        } else {
            out.push_back(static_cast<char16_t>(cp));
        }
        i += len;
    }
    return true;
}

bool Utf8::toUtf8(const std::u16string& text, std::string& out) {
    out.clear();
    // Only a starting size: one unit can take three bytes, so the string may still grow.
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        unsigned long cp = text[i];
        if (cp >= 0xD800 && cp <= 0xDBFF) {
            // The bounds test comes first, so a high surrogate at the very end fails without
            // reading beyond the text.
            if (i + 1 >= text.size() || text[i + 1] < 0xDC00 || text[i + 1] > 0xDFFF) return false;
            cp = 0x10000 + ((cp - 0xD800) << 10) + (text[i + 1] - 0xDC00);
            // Skips the low surrogate just used; otherwise the next round would refuse it as
            // unpaired.
            ++i;
        } else if (cp >= 0xDC00 && cp <= 0xDFFF) {
            return false;
        }
        if (cp < 0x80) {
            out.push_back(static_cast<char>(cp));
        } else if (cp < 0x800) {
            out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
            out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
        } else if (cp < 0x10000) {
            out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
            out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
        } else {
            out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
            out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
        }
    }
    return true;
}

}  // namespace kite
