/*
 * Builds a stretchable sprite from a file, a frame or a frame name; the three ways meet in
 * setSpriteFrame, which decides whether the node takes the picture's size.
 */
#include "kite/render/NineSliceSprite.h"

#include "kite/base/Log.h"
#include "kite/render/SpriteFrameCache.h"
#include "kite/render/TextureCache.h"

namespace kite {

NineSliceSprite* NineSliceSprite::create(const std::string& file) {
    Texture* t = TextureCache::getInstance()->addImage(file);
    if (!t) return nullptr;
    return createWithSpriteFrame(SpriteFrame::createWithTexture(t));
}

NineSliceSprite* NineSliceSprite::createWithSpriteFrame(SpriteFrame* frame) {
    if (!frame) return nullptr;
    NineSliceSprite* s = create();
    if (s) s->setSpriteFrame(frame);
    return s;
}

NineSliceSprite* NineSliceSprite::createWithSpriteFrameName(const std::string& name) {
    SpriteFrame* f = SpriteFrameCache::getInstance()->spriteFrameByName(name);
    if (!f) {
        log("NineSliceSprite: no sprite frame named %s", name.c_str());
        return nullptr;
    }
    return createWithSpriteFrame(f);
}

bool NineSliceSprite::init() {
    if (!Node::init()) return false;
    setAnchor(Point(0.5f, 0.5f));
    return true;
}

void NineSliceSprite::setSpriteFrame(SpriteFrame* frame) {
    if (!frame) return;
    // This must be read before frame_ is replaced, because holding a frame already counts as
    // having a size. A node set to 200 x 40 before its first frame stays so; one still at the
    // default size takes the frame's original size.
    const bool sized = frame_ || contentSize() != Size();
    frame_ = frame;
    originalSize_ = frame->originalSize();
    // A new picture keeps a size already chosen; a first one gives its own size.
    if (!sized) setContentSize(originalSize_);
}

}  // namespace kite
