// A sprite frame: a texture (possibly none, headless) and a rectangle of it.
#pragma once

#include <string>

#include "kite/base/Geometry.h"
#include "kite/base/Object.h"
#include "kite/render/Texture.h"

namespace kite {

class SpriteFrame : public Object {
public:
    // A frame of the rectangle of a texture; the texture may be null (a frame known by name only).
    static SpriteFrame* create(Texture* texture, const Rect& rect, bool rotated = false,
                               const Point& offset = Point(), const Size& originalSize = Size());
    // The frame that covers the whole texture; null for a null texture.
    static SpriteFrame* createWithTexture(Texture* texture);

    Texture* texture() const { return texture_.get(); }
    const Rect& rect() const { return rect_; }
    bool isRotated() const { return rotated_; }
    const Point& offset() const { return offset_; }
    // The untrimmed size; the rect's size when none was given.
    const Size& originalSize() const { return originalSize_; }
    // The name the frame cache knows it by (empty when it was made directly).
    const std::string& name() const { return name_; }
    void setName(const std::string& name) { name_ = name; }

private:
    RefPtr<Texture> texture_;
    Rect rect_;
    bool rotated_ = false;
    Point offset_;
    Size originalSize_;
    std::string name_;
};

}  // namespace kite
