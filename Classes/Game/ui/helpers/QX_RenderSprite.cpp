/*
 * Loads a picture through the shared texture cache and draws its quad in two passes.
 */
#include "QX_RenderSprite.h"

#include "kite/render/TextureCache.h"

QX_RenderSprite* QX_RenderSprite::create(const char* file) { return kite::createAutoreleased<QX_RenderSprite>(file); }

bool QX_RenderSprite::init(const char* file) {
    if (file == nullptr || *file == '\0') return false;
    kite::Texture* texture = kite::TextureCache::getInstance()->addImage(file);
    if (texture == nullptr) return false;
    return initWithTexture(texture);
}

void QX_RenderSprite::draw(kite::RenderContext& context) {
    drawQuad(context, blendFunc());
    context.setColorMask(false, false, false, true);
    // For alpha the saturate factor is 1, so source alpha is added to the target's: 0.7 plus 0.5
    // clamps to 1.
    drawQuad(context, kite::BlendFunc(kite::kBlendSrcAlphaSaturate, kite::kBlendOne));
    // The mask is context state; left alpha-only, it would hide the colours of later draws.
    context.setColorMask(true, true, true, true);
}
