/*
 * Keeps RGBA pixels in one row-by-row vector and reads, writes, fills and copies them with
 * clipping. The constructor and fromRgba test the size against one program-wide bound before they
 * allocate, and leave a 0 x 0 picture when it is refused. A pixel starts at byte (y x width + x) x
 * 4, and the drawing methods clip before they compute that index, so they do nothing on an empty
 * picture.
 */
#include "kite/render/Image.h"

#include <algorithm>
#include <cstring>

#include "kite/base/Log.h"
#include "kite/base/Singletons.h"

namespace kite {

namespace {
int g_maxSide = Image::kDefaultMaxSide;
}

int Image::maxSide() { return g_maxSide; }

void Image::setMaxSide(int pixels) {
    g_maxSide = pixels > 0 ? pixels : kDefaultMaxSide;
    // The registered callback puts the default bound back when it runs, so a changed bound need
    // not outlast a reset.
    Singletons::registerReset("kite.Image.maxSide", [] { g_maxSide = kDefaultMaxSide; });
}

bool Image::sizeAllowed(int width, int height) {
    return width >= 1 && height >= 1 && width <= g_maxSide && height <= g_maxSide;
}

Image::Image(int width, int height) {
    if (!sizeAllowed(width, height)) {
        log("Image: a picture of %d x %d pixels is refused (sides 1 to %d)", width, height, g_maxSide);
        return;
    }
    width_ = width;
    height_ = height;
    // The sides are widened before multiplying, since setMaxSide can allow sides whose product
    // would overflow an int.
    data_.assign(size_t(width) * size_t(height) * 4, 0);
}

Image Image::fromRgba(const unsigned char* rgba, size_t bytes, int width, int height) {
    // Dividing the byte count avoids a product that could overflow, and the width is known to be
    // positive by then. For 3 x 2 pixels, 24 bytes give 24 / 4 / 3 = 2 rows and pass; 23 bytes
    // give 1 row and are refused.
    if (!rgba || width < 1 || height < 1 || bytes / 4 / size_t(width) < size_t(height)) {
        log("Image: %d x %d RGBA pixels need more than the %zu bytes given", width, height, bytes);
        return Image();
    }
    if (!sizeAllowed(width, height)) {
        log("Image: a picture of %d x %d pixels is refused (sides 1 to %d)", width, height, g_maxSide);
        return Image();
    }
    Image image;
    image.width_ = width;
    image.height_ = height;
    image.data_.assign(rgba, rgba + size_t(width) * size_t(height) * 4);  // one pass, no zero fill first
    return image;
}

std::vector<unsigned char> Image::takeData() {
    std::vector<unsigned char> out;
    out.swap(data_);
    // The sides must go to zero with the storage, or the bounds checks would let pixelAt index an
    // empty vector.
    width_ = 0;
    height_ = 0;
    return out;
}

Color4B Image::pixelAt(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return Color4B(0, 0, 0, 0);
    const unsigned char* p = &data_[(size_t(y) * size_t(width_) + size_t(x)) * 4];
    return Color4B(p[0], p[1], p[2], p[3]);
}

void Image::setPixel(int x, int y, const Color4B& c) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    unsigned char* p = &data_[(size_t(y) * size_t(width_) + size_t(x)) * 4];
    p[0] = c.r;
    p[1] = c.g;
    p[2] = c.b;
    p[3] = c.a;
}

void Image::fill(const Color4B& c) { fillRect(0, 0, width_, height_, c); }

void Image::fillRect(int x, int y, int w, int h, const Color4B& c) {
    // The far edge comes from the unclipped x, so cutting the left side also narrows the fill: x =
    // -2 and w = 5 cover columns 0 to 2.
    const long x0 = std::max<long>(x, 0), y0 = std::max<long>(y, 0);
    const long x1 = std::min<long>(long(x) + w, width_), y1 = std::min<long>(long(y) + h, height_);
    if (x0 >= x1 || y0 >= y1) return;
    const unsigned char px[4] = {c.r, c.g, c.b, c.a};
    // The first row pixel by pixel, the others copied from it.
    const size_t rowBytes = size_t(x1 - x0) * 4;
    unsigned char* first = &data_[(size_t(y0) * size_t(width_) + size_t(x0)) * 4];
    for (size_t i = 0; i < rowBytes; i += 4) std::memcpy(first + i, px, 4);
    for (long row = y0 + 1; row < y1; ++row)
        std::memcpy(&data_[(size_t(row) * size_t(width_) + size_t(x0)) * 4], first, rowBytes);
}

void Image::copyRect(const Image& src, int srcX, int srcY, int w, int h, int dstX, int dstY) {
    // The rows are copied with memcpy, which does not allow overlapping ranges, as a copy within
    // one picture could have.
    if (&src == this || w <= 0 || h <= 0) {
        if (&src == this) log("Image: copying a picture into itself is refused");
        return;
    }
    long sx = srcX, sy = srcY, dx = dstX, dy = dstY, cw = w, ch = h;
    // Clip against the source, then the destination, moving both corners together.
    auto clip = [&cw, &ch](long& a, long& b, long& a2, long& b2, long limA, long limB) {
        // A negative corner shortens the copy and shifts the other corner by the same amount: srcX
        // = -3, w = 10, dstX = 5 becomes source 0, width 7, destination 8.
        if (a < 0) { cw += a; a2 -= a; a = 0; }
        if (b < 0) { ch += b; b2 -= b; b = 0; }
        cw = std::min(cw, limA - a);
        ch = std::min(ch, limB - b);
    };
    clip(sx, sy, dx, dy, src.width_, src.height_);
    // The roles are swapped here. This pass moves the source corner only inwards and shortens the
    // copy by as much, so the limits set by the first pass still hold.
    clip(dx, dy, sx, sy, width_, height_);
    if (cw <= 0 || ch <= 0) return;
    for (long row = 0; row < ch; ++row) {
        const unsigned char* from = &src.data_[(size_t(sy + row) * size_t(src.width_) + size_t(sx)) * 4];
        unsigned char* to = &data_[(size_t(dy + row) * size_t(width_) + size_t(dx)) * 4];
        std::memcpy(to, from, size_t(cw) * 4);
    }
}

}  // namespace kite
