/*
 * Builds sprite frames, either from a given rectangle or covering a whole texture.
 */
#include "kite/render/SpriteFrame.h"

namespace kite {

SpriteFrame* SpriteFrame::create(Texture* texture, const Rect& rect, bool rotated, const Point& offset,
                                 const Size& originalSize) {
    SpriteFrame* f = new SpriteFrame();
    f->texture_ = texture;
    f->rect_ = rect;
    f->rotated_ = rotated;
    f->offset_ = offset;
    // One positive side is enough to count as given: (10, 0) is kept as it is, while (0, 0) is
    // replaced by the rect's size.
    f->originalSize_ = (originalSize.width > 0 || originalSize.height > 0) ? originalSize : rect.size;
    f->autorelease();
    return f;
}

SpriteFrame* SpriteFrame::createWithTexture(Texture* texture) {
    if (!texture) return nullptr;
    const Size s = texture->contentSize();
    return create(texture, Rect(0, 0, s.width, s.height));
}

}  // namespace kite
