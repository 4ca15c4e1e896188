// UTF-8 helpers.
//
// Rules:
//  - decode is the engine's one UTF-8 decoder (labels, text metrics and edit
//    boxes use it too): it reads one sequence and gives its code point, or
//    U+FFFD for a fault. A fault takes the bytes that belong to it: a bad lead
//    alone, or a lead with the continuation bytes that follow it, up to the
//    width it announces (so the cut sequence "\xE4\xB8" is one character and a
//    following ASCII byte is never swallowed). Walking a text by it never reads
//    past its end.
//  - leadByteWidth gives the length a lead byte announces (1 to 4), and 0 for
//    a byte that cannot start a sequence (a continuation byte, 0xC0, 0xC1 or
//    0xF5 and above).
//  - sequenceLength is the length decode takes.
//  - The conversions and isValid report invalid input (bad leads, missing or
//    stray continuation bytes, overlong forms, surrogates, values past
//    U+10FFFF, unpaired UTF-16 surrogates) by answering false; out then holds
//    what was converted before the fault.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace kite {

class Utf8 {
public:
    static constexpr uint32_t kReplacement = 0xFFFD;

    // One sequence at text (remaining bytes left): stores its code point (U+FFFD
    // for a fault) and returns the bytes it takes (0 only for an empty text).
    static size_t decode(const char* text, size_t remaining, uint32_t* codePoint);
    static unsigned int leadByteWidth(unsigned char lead);
    static size_t sequenceLength(const char* text, size_t remaining);

    static bool isValid(const std::string& text);
    // Characters as decode walks them (each fault counts as one).
    static size_t charCount(const std::string& text);

    static bool toUtf16(const std::string& text, std::u16string& out);
    static bool toUtf8(const std::u16string& text, std::string& out);
};

}  // namespace kite
