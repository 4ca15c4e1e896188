// A texture: a named picture with a size in pixels.
//
// Image files are never decoded: a texture made from a file is its name and its
// size. Pixels exist only for textures made from raw RGBA bytes (four bytes per
// pixel, rows from the top), from a CPU picture (Image) or a text picture, and
// for render textures (rows stored bottom row first, see RenderTexture.h). The
// content scale factor is 1, so the content size in points equals the size in
// pixels unless the maker says otherwise. RGBA textures obey the picture size
// bound of Image.h: a larger one is refused (null, log).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "kite/base/Geometry.h"
#include "kite/base/Object.h"
#include "kite/render/TextLabel.h"

namespace kite {

class Image;

class Texture : public Object {
public:
    // A texture of a picture file, by its resolved path and pixel size.
    static Texture* createWithFile(const std::string& path, int pixelsWide, int pixelsHigh);
    // A texture of raw RGBA8888 pixels; null when the buffer is smaller than w * h * 4.
    static Texture* createWithRgba(const unsigned char* rgba, size_t bytes, int pixelsWide, int pixelsHigh,
                                   const Size& contentSize);
    // A texture of a picture's pixels (content size = its size); null for an empty picture.
    static Texture* createWithImage(const Image& image);
    // The same, taking the picture's storage over instead of copying it (the picture is left empty).
    static Texture* createWithImage(Image&& image);
    // The plain text picture (TextPicture::render with the same arguments). A text
    // with nothing to draw (empty, unrenderable, a size below 1) gives a valid
    // texture 0 pixels wide, never null.
    static Texture* createWithText(const std::string& text, const std::string& fontName, float fontSize,
                                   const Size& box = Size(), TextHAlign hAlign = TextHAlign::Center,
                                   TextVAlign vAlign = TextVAlign::Top);

    const std::string& path() const { return path_; }
    int pixelsWide() const { return wide_; }
    int pixelsHigh() const { return high_; }
    const Size& contentSize() const { return contentSize_; }
    bool hasPixels() const { return !pixels_.empty(); }
    const std::vector<unsigned char>& pixels() const { return pixels_; }
    // The pixel at (x, y), y from the top; transparent black outside or without pixels.
    Color4B pixelAt(int x, int y) const;

    // Nearest-neighbour filtering; recorded only.
    void setAliased(bool aliased) { aliased_ = aliased; }
    bool isAliased() const { return aliased_; }

private:
    friend class RenderTexture;  // draws into its own texture's pixels
    std::string path_;
    int wide_ = 0;
    int high_ = 0;
    Size contentSize_;
    std::vector<unsigned char> pixels_;
    bool aliased_ = false;
};

}  // namespace kite
