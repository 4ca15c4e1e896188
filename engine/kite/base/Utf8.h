// UTF-8 helpers.
//
// Rules:
//  - leadByteWidth gives the length a lead byte announces (1 to 4), and 0 for
//    a byte that cannot start a sequence (a continuation byte, 0xC0, 0xC1 or
//    0xF5 and above).
//  - sequenceLength clamps: a sequence announced longer than the bytes that
//    remain is taken as the bytes that remain; a bad lead counts as one byte.
//    Walking a text by it never reads past its end.
//  - The conversions and isValid report invalid input (bad leads, missing or
//    stray continuation bytes, overlong forms, surrogates, values past
//    U+10FFFF, unpaired UTF-16 surrogates) by answering false; out then holds
//    what was converted before the fault.
#pragma once

#include <cstddef>
#include <string>

namespace kite {

class Utf8 {
public:
    static unsigned int leadByteWidth(unsigned char lead);
    static size_t sequenceLength(const char* text, size_t remaining);

    static bool isValid(const std::string& text);
    // Characters in a valid text; a faulty one counts each clamped sequence as one.
    static size_t charCount(const std::string& text);

    static bool toUtf16(const std::string& text, std::u16string& out);
    static bool toUtf8(const std::u16string& text, std::string& out);
};

}  // namespace kite
