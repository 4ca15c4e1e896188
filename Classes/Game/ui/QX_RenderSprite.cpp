/*
 * Draws its sprite twice, first with the normal blending and then into the alpha channel alone,
 * which raises the alpha of the render target where the picture lies.
 */
#include "QX_RenderSprite.h"

#include "kite/render/TextureCache.h"

QX_RenderSprite* QX_RenderSprite::create(const char* file) {
    QX_RenderSprite* sprite = new QX_RenderSprite();
    if (!sprite->init(file)) {
        sprite->release();
        return nullptr;
    }
    sprite->autorelease();
    return sprite;
}

bool QX_RenderSprite::init(const char* file) {
    // A null or empty path fails before the texture cache is asked.
    if (file == nullptr || *file == '\0') return false;
    kite::Texture* texture = kite::TextureCache::getInstance()->addImage(file);
    if (texture == nullptr) return false;
    return initWithTexture(texture);
}

void QX_RenderSprite::draw(kite::RenderContext& context) {
    drawQuad(context, getBlendFunc());
    context.setColorMask(false, false, false, true);
    // For alpha both of these factors are 1, so the values add up: 0.25 in the target and 0.5 in
    // the picture give 0.75.
    drawQuad(context, kite::BlendFunc(kite::kBlendSrcAlphaSaturate, kite::kBlendOne));
    // The mask belongs to the context; left at alpha only, later draws would lose their colour.
    context.setColorMask(true, true, true, true);
}
