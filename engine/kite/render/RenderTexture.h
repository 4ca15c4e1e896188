// A render texture: a node that owns a picture that nodes are drawn into.
//
// Rules of the engine:
//  - create(w, h) makes a w x h pixel picture, transparent black; a side below
//    1 pixel or above Image::maxSide() gives null (logged). One point is one
//    pixel; the node's content size is (w, h) and its anchor (0.5, 0.5).
//  - begin() makes it the current target of RenderContext::current() (targets
//    nest: end() gives the previous one back); nodes visited in between draw
//    into it (see RenderContext.h and Sprite.h). end() of a texture that is not
//    the current target only logs. A render texture released while begun
//    leaves the stack.
//  - Its pixels have the origin at the bottom left and are stored bottom row
//    first, as on a GPU: texture()->pixelAt(x, 0) is the bottom of the drawing.
//    readPixels() gives a copy in that order. A sprite that shows the picture
//    upright is flipped vertically, as getSprite() (its child, at the centre) is.
//  - The texture outlives the render texture in the sprites that took it.
#pragma once

#include "kite/base/Object.h"
#include "kite/render/Image.h"
#include "kite/render/Sprite.h"
#include "kite/render/Texture.h"
#include "kite/scene/Node.h"

namespace kite {

class RenderTexture : public Node {
public:
    static RenderTexture* create(int width, int height);
    ~RenderTexture() override;
    bool init() override;
    bool initWithSize(int width, int height);

    // Fills the whole picture with a colour on 0..1 (each channel the nearest byte).
    void clear(float r, float g, float b, float a);
    void begin();
    void end();
    bool isBegun() const { return begun_ > 0; }

    Sprite* getSprite() const { return sprite_.get(); }
    Texture* texture() const { return texture_.get(); }
    int pixelsWide() const { return texture_ ? texture_->pixelsWide() : 0; }
    int pixelsHigh() const { return texture_ ? texture_->pixelsHigh() : 0; }
    // A copy of the pixels, bottom row first (row 0 of the picture is the drawing's bottom).
    Image readPixels() const;

private:
    RefPtr<Texture> texture_;
    RefPtr<Sprite> sprite_;
    int begun_ = 0;
};

}  // namespace kite
