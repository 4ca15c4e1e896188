/*
 * Draws the picture off screen once and gives the caller's sprite the finished texture, so nothing
 * here has to be drawn again each frame.
 */
#include "QX_RenderLayer.h"

#include "QX_RenderSprite.h"
#include "kite/render/RenderTexture.h"
#include "kite/scene/Director.h"

void QX_RenderLayer::setFileAndPos(kite::Sprite* sprite, const char* file, const kite::Point&, float scale) {
    if (sprite == nullptr) return;
    const kite::Size win = kite::Director::getInstance()->winSize();
    kite::RefPtr<kite::RenderTexture> texture =
        kite::RenderTexture::create(static_cast<int>(win.width), static_cast<int>(win.height));
    if (!texture) return;
    texture->clear(0, 0, 0, 0.7f);
    kite::BlendFunc blend;
    // With a null file, or one that fails to load, the blend function stays as default-constructed
    // and the texture holds just the clear colour.
    if (QX_RenderSprite* picture = file ? QX_RenderSprite::create(file) : nullptr) {
        picture->setScale(scale);
        picture->setPosition(win.width / 2, win.height / 2);
        texture->begin();
        picture->visit(kite::RenderContext::current());
        texture->end();
        blend = picture->blendFunc();
    }
    sprite->setBlendFunc(blend);
    sprite->setTexture(texture->texture());
    // The rect is set to the whole texture, so a region the sprite showed earlier does not crop
    // the new one.
    sprite->setTextureRect(kite::Rect(kite::Point(0, 0), texture->texture()->contentSize()));
    sprite->setFlipY(true);
}
