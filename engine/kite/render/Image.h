// A CPU picture: RGBA8888, four bytes a pixel, rows from the top.
//
// Rules of the engine:
//  - Every side lies within 1 .. maxSide() pixels (4096 unless a test sets
//    another bound); asking for a larger or smaller picture gives an empty one
//    and a log line. Render textures and RGBA textures obey the same bound;
//    text pictures are cut to it.
//  - Pixels outside the picture read as transparent black; writes there are
//    ignored. Copies are clipped to both pictures.
#pragma once

#include <cstddef>
#include <vector>

#include "kite/base/Geometry.h"

namespace kite {

class Image {
public:
    static constexpr int kDefaultMaxSide = 4096;
    static int maxSide();
    // Test hook: the largest side allowed (0 or below restores the default).
    static void setMaxSide(int pixels);
    // Whether a picture of w x h pixels may be made.
    static bool sizeAllowed(int width, int height);

    Image() = default;
    // A transparent black picture of w x h pixels (empty, logged, when the size is refused).
    Image(int width, int height);
    // A copy of w x h RGBA pixels (empty, logged, when the buffer is short or the size refused).
    static Image fromRgba(const unsigned char* rgba, size_t bytes, int width, int height);

    int width() const { return width_; }
    int height() const { return height_; }
    bool empty() const { return width_ == 0 || height_ == 0; }
    const std::vector<unsigned char>& data() const { return data_; }
    unsigned char* bytes() { return data_.data(); }
    const unsigned char* bytes() const { return data_.data(); }
    // Hands the pixel storage over (a texture takes it without a copy); the picture is empty afterwards.
    std::vector<unsigned char> takeData();

    Color4B pixelAt(int x, int y) const;
    void setPixel(int x, int y, const Color4B& color);
    void fill(const Color4B& color);
    // Fills the rectangle (x, y, w, h), clipped to the picture.
    void fillRect(int x, int y, int w, int h, const Color4B& color);
    // Copies the rectangle (srcX, srcY, w, h) of `src` to (dstX, dstY), clipped to both pictures.
    void copyRect(const Image& src, int srcX, int srcY, int w, int h, int dstX, int dstY);

private:
    int width_ = 0;
    int height_ = 0;
    std::vector<unsigned char> data_;
};

}  // namespace kite
