/*
 * Builds textures from file sizes, raw RGBA bytes, pictures or text, and reads single pixels back.
 * Each factory hands out an autoreleased object, so a caller that wants to keep it must retain it.
 * The RGBA and picture paths leave pixels_ exactly wide * high * 4 bytes long, the layout
 * pixelAt() indexes by. Text goes through TextPicture first and then the copying picture factory.
 */
#include "kite/render/Texture.h"

#include <cmath>

#include "kite/base/Log.h"
#include "kite/render/Image.h"
#include "kite/render/TextPicture.h"

namespace kite {

Texture* Texture::createWithFile(const std::string& path, int pixelsWide, int pixelsHigh) {
    // Refuses without a log line; TextureCache::addImage() logs the null it gets.
    if (pixelsWide <= 0 || pixelsHigh <= 0) return nullptr;
    Texture* t = new Texture();
    t->path_ = path;
    t->wide_ = pixelsWide;
    t->high_ = pixelsHigh;
    t->contentSize_ = Size(float(pixelsWide), float(pixelsHigh));
    t->autorelease();
    return t;
}

Texture* Texture::createWithRgba(const unsigned char* rgba, size_t bytes, int pixelsWide, int pixelsHigh,
                                 const Size& contentSize) {
    // Dividing the byte count avoids overflow in a product of the sides, and the sign checks come
    // first so the divisor is never 0. For 2 x 3 pixels, 23 bytes give 5, then 2, and are refused;
    // 24 give 6, then 3, and pass.
    if (!rgba || pixelsWide <= 0 || pixelsHigh <= 0 ||
        bytes / 4 / size_t(pixelsWide) < size_t(pixelsHigh)) {
        log("Texture: %d x %d RGBA pixels need %zu bytes or more, got %zu", pixelsWide, pixelsHigh,
            size_t(pixelsWide > 0 ? pixelsWide : 0) * size_t(pixelsHigh > 0 ? pixelsHigh : 0) * 4, bytes);
        return nullptr;
    }
    if (!Image::sizeAllowed(pixelsWide, pixelsHigh)) {
        log("Texture: %d x %d RGBA pixels refused (sides up to %d)", pixelsWide, pixelsHigh, Image::maxSide());
        return nullptr;
    }
    Texture* t = new Texture();
    t->wide_ = pixelsWide;
    t->high_ = pixelsHigh;
    t->contentSize_ = contentSize;
    t->pixels_.assign(rgba, rgba + size_t(pixelsWide) * size_t(pixelsHigh) * 4);
    t->autorelease();
    return t;
}

Texture* Texture::createWithImage(const Image& image) {
    if (image.empty()) {
        log("Texture: an empty picture makes no texture");
        return nullptr;
    }
    return createWithRgba(image.bytes(), image.data().size(), image.width(), image.height(),
                          Size(float(image.width()), float(image.height())));
}

// Repeats the empty and size checks because it does not pass through createWithRgba().
Texture* Texture::createWithImage(Image&& image) {
    if (image.empty()) {
        log("Texture: an empty picture makes no texture");
        return nullptr;
    }
    if (!Image::sizeAllowed(image.width(), image.height())) {  // the bound was lowered since it was made
        log("Texture: %d x %d RGBA pixels refused (sides up to %d)", image.width(), image.height(), Image::maxSide());
        return nullptr;
    }
    Texture* t = new Texture();
    t->wide_ = image.width();
    t->high_ = image.height();
    t->contentSize_ = Size(float(image.width()), float(image.height()));
    // Must follow the reads of width and height, since taking the storage leaves the picture
    // empty.
    t->pixels_ = image.takeData();
    t->autorelease();
    return t;
}

Texture* Texture::createWithText(const std::string& text, const std::string& fontName, float fontSize,
                                 const Size& box, TextHAlign hAlign, TextVAlign vAlign) {
    const Image picture = TextPicture::render(text, fontName, fontSize, box, hAlign, vAlign);
    if (!picture.empty()) return createWithImage(picture);
    // Nothing to draw: a valid texture without pixels, 0 wide and a line high.
    Texture* t = new Texture();
    // NaN fails both comparisons and gives 0, and the upper bound keeps the int cast in range. A
    // size of 12.5 gives 13, one of 0.5 gives 0.
    const float line = fontSize >= 1 && fontSize < float(Image::maxSide()) ? std::ceil(fontSize) : 0.0f;
    t->high_ = int(line);
    t->contentSize_ = Size(0, line);
    t->autorelease();
    return t;
}

Color4B Texture::pixelAt(int x, int y) const {
    if (pixels_.empty() || x < 0 || y < 0 || x >= wide_ || y >= high_) return Color4B(0, 0, 0, 0);
    // Four bytes per pixel, row by row: in a texture 4 wide, (1, 2) starts at byte (2 * 4 + 1) * 4
    // = 36.
    const unsigned char* p = &pixels_[(size_t(y) * size_t(wide_) + size_t(x)) * 4];
    return Color4B(p[0], p[1], p[2], p[3]);
}

}  // namespace kite
