/*
 * Reverses the bytes of 2-, 4- and 8-byte values; swapping an integer twice restores it, so one
 * call serves both directions.
 */
#include "ByteOrder.h"

#include <cstdint>
#include <cstring>

unsigned short ByteOrder::SwapInt16(unsigned short value) {
    return static_cast<unsigned short>(((value & 0x00FFu) << 8) | ((value & 0xFF00u) >> 8));
}

unsigned int ByteOrder::SwapInt32(unsigned int value) {
    return ((value & 0x000000FFu) << 24) | ((value & 0x0000FF00u) << 8) |
           ((value & 0x00FF0000u) >> 8) | ((value & 0xFF000000u) >> 24);
}

unsigned long long ByteOrder::SwapInt64(unsigned long long value) {
    unsigned long long out = 0;
    for (int i = 0; i < 8; ++i) {
        // The lowest byte is taken first and ends up highest: 0x0102 becomes 0x0201000000000000.
        out = (out << 8) | (value & 0xFFull);
        value >>= 8;
    }
    return out;
}

float ByteOrder::SwapFloat32(float value) {
    uint32_t bits;
    // The bits are copied because reading a float through an integer pointer is undefined in C++.
    std::memcpy(&bits, &value, sizeof bits);
    bits = SwapInt32(bits);
    std::memcpy(&value, &bits, sizeof bits);
    return value;
}

double ByteOrder::SwapFloat64(double value) {
    uint64_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    bits = SwapInt64(bits);
    std::memcpy(&value, &bits, sizeof bits);
    return value;
}
