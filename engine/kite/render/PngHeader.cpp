/*
 * Reads a PNG's size from fixed places in its first 24 bytes; the file version loads just those
 * bytes and passes them through the same checks.
 */
#include "kite/render/PngHeader.h"

#include <cstdint>
#include <cstdio>
#include <cstring>

namespace kite {

namespace {
const unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
// Signature (8), chunk length (4), chunk type (4), width (4), height (4).
const size_t kHeaderBytes = 24;

// PNG stores numbers with the highest byte first: 00 00 01 02 gives 258. The casts keep the top
// byte from being shifted into an int's sign bit.
uint32_t readBE32(const unsigned char* p) {
    return (uint32_t(p[0]) << 24) | (uint32_t(p[1]) << 16) | (uint32_t(p[2]) << 8) | uint32_t(p[3]);
}
}  // namespace

bool PngHeader::readSize(const unsigned char* data, size_t size, int* width, int* height) {
    if (!data || size < kHeaderBytes) return false;
    if (std::memcmp(data, kSignature, sizeof kSignature) != 0) return false;
    // IHDR must be the first chunk, with a 13-byte body; that fixes the width at offset 16 and the
    // height at 20.
    if (std::memcmp(data + 12, "IHDR", 4) != 0 || readBE32(data + 8) != 13) return false;
    const uint32_t w = readBE32(data + 16);
    const uint32_t h = readBE32(data + 20);
    // The format caps both at 2^31 - 1; zero is invalid.
    if (w == 0 || h == 0 || w > 0x7FFFFFFFu || h > 0x7FFFFFFFu) return false;
    if (width) *width = static_cast<int>(w);
    if (height) *height = static_cast<int>(h);
    return true;
}

bool PngHeader::readFileSize(const std::string& path, int* width, int* height) {
    FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) return false;
    unsigned char buf[kHeaderBytes];
    const size_t n = std::fread(buf, 1, sizeof buf, f);
    std::fclose(f);
    // A short file gives n below 24 and is refused, so the unfilled part of buf is not read.
    return readSize(buf, n, width, height);
}

}  // namespace kite
