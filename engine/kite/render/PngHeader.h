// Reads the pixel size of a PNG image from its header, without decoding it.
#pragma once

#include <cstddef>
#include <string>

namespace kite {

class PngHeader {
public:
    // The width and height from the IHDR chunk of a PNG held in memory; false
    // (and nothing written) when the bytes are not a PNG header or give a zero size.
    static bool readSize(const unsigned char* data, size_t size, int* width, int* height);
    // The same for a file on disk; reads only its first bytes.
    static bool readFileSize(const std::string& path, int* width, int* height);
};

}  // namespace kite
