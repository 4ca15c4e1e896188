#include "kite/render/Sprite.h"

#include "kite/base/Log.h"
#include "kite/render/SpriteFrameCache.h"
#include "kite/render/TextureCache.h"

namespace kite {

Sprite* Sprite::create(const std::string& file) {
    Texture* t = TextureCache::getInstance()->addImage(file);
    if (!t) return nullptr;
    return createWithTexture(t);
}

Sprite* Sprite::createWithTexture(Texture* texture) {
    if (!texture) return nullptr;
    Sprite* s = new Sprite();
    if (!s->initWithTexture(texture)) {
        delete s;
        return nullptr;
    }
    s->autorelease();
    return s;
}

Sprite* Sprite::createWithSpriteFrame(SpriteFrame* frame) {
    if (!frame) return nullptr;
    Sprite* s = new Sprite();
    if (!s->initWithSpriteFrame(frame)) {
        delete s;
        return nullptr;
    }
    s->autorelease();
    return s;
}

Sprite* Sprite::createWithSpriteFrameName(const std::string& name) {
    SpriteFrame* f = SpriteFrameCache::getInstance()->spriteFrameByName(name);
    if (!f) {
        log("Sprite: no sprite frame named %s", name.c_str());
        return nullptr;
    }
    return createWithSpriteFrame(f);
}

bool Sprite::init() {
    if (!Node::init()) return false;
    setAnchor(Point(0.5f, 0.5f));
    return true;
}

bool Sprite::initWithTexture(Texture* texture) {
    if (!init()) return false;
    setTexture(texture);
    if (texture) {
        const Size s = texture->contentSize();
        setTextureRect(Rect(0, 0, s.width, s.height));
    }
    return true;
}

bool Sprite::initWithSpriteFrame(SpriteFrame* frame) {
    if (!frame || !init()) return false;
    setDisplayFrame(frame);
    return true;
}

void Sprite::setTexture(Texture* texture) { texture_ = texture; }

void Sprite::setTextureRect(const Rect& rect) {
    rect_ = rect;
    setContentSize(rect.size);
}

void Sprite::setDisplayFrame(SpriteFrame* frame) {
    if (!frame) return;
    frame_ = frame;
    texture_ = frame->getTexture();
    rect_ = frame->getRect();
    setContentSize(frame->getOriginalSize());
}

}  // namespace kite
