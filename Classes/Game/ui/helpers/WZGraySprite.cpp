/*
 * Draws a sprite through one of two shader programs, grey or normal. Both init paths end in
 * setGray(true), and setGray fetches the program for the wanted state, which programFor builds on
 * first use and afterwards finds in the shader cache by key. Drawing is then a plain quad with
 * whichever program was set last.
 */
#include "WZGraySprite.h"

#include "kite/render/ShaderCache.h"
#include "kite/render/SpriteFrameCache.h"

namespace {

const char* const kGrayFragment =
    "varying vec4 v_fragmentColor;\n"
    "varying vec2 v_texCoord;\n"
    "uniform sampler2D CC_Texture0;\n"
    "void main() {\n"
    "    vec4 c = texture2D(CC_Texture0, v_texCoord);\n"
    "    float grey = dot(c.rgb, vec3(0.299, 0.587, 0.114));\n"
    "    gl_FragColor = v_fragmentColor * vec4(grey, grey, grey, c.a);\n"
    "}\n";
const char* const kNormalFragment =
    "varying vec4 v_fragmentColor;\n"
    "varying vec2 v_texCoord;\n"
    "uniform sampler2D CC_Texture0;\n"
    "void main() {\n"
    "    gl_FragColor = v_fragmentColor * texture2D(CC_Texture0, v_texCoord);\n"
    "}\n";

// The key alone decides a cache hit, and fragment and f are then ignored, so one key must stand
// for one formula. A program that cannot be created gives null and is not cached, so the next call
// tries again.
kite::ShaderProgram* programFor(const char* key, const char* fragment, kite::ShaderProgram::FragmentFunction f) {
    kite::ShaderCache* cache = kite::ShaderCache::getInstance();
    if (kite::ShaderProgram* p = cache->programForKey(key)) return p;
    const std::string vertex = cache->positionTextureColor()->vertexSource();
    kite::ShaderProgram* p = kite::ShaderProgram::create(vertex, fragment, std::move(f));
    if (p == nullptr) return nullptr;
    // Attribute locations take effect at link time, so they are bound before link(), and uniforms
    // can be looked up only after it.
    p->addAttribute("a_position", 0);
    p->addAttribute("a_color", 1);
    p->addAttribute("a_texCoord", 2);
    p->link();
    p->updateUniforms();
    cache->addProgram(p, key);
    return p;
}

}  // namespace

kite::ShaderProgram* WZGraySprite::grayProgram() {
    // The same formula as kGrayFragment in C++, with v the vertex colour and t the texel; change
    // both together. A white vertex over texel (1, 0, 0, 0.5) gives (0.299, 0.299, 0.299, 0.5).
    return programFor(kGrayKey, kGrayFragment, [](const kite::Color4F& v, const kite::Color4F& t) {
        const float grey = t.r * 0.299f + t.g * 0.587f + t.b * 0.114f;
        return v * kite::Color4F(grey, grey, grey, t.a);
    });
}

kite::ShaderProgram* WZGraySprite::normalProgram() {
    return programFor(kNormalKey, kNormalFragment,
                      [](const kite::Color4F& v, const kite::Color4F& t) { return v * t; });
}

WZGraySprite* WZGraySprite::createWithSpriteFrame(kite::SpriteFrame* frame) {
    if (frame == nullptr) return nullptr;
    WZGraySprite* sprite = new WZGraySprite();
    if (!sprite->initWithSpriteFrame(frame)) {
        // The new object is still owned here, so a failed init must release it; on success
        // autorelease hands that reference over.
        sprite->release();
        return nullptr;
    }
    sprite->autorelease();
    return sprite;
}

WZGraySprite* WZGraySprite::createWithSpriteFrameName(const std::string& name) {
    return createWithSpriteFrame(kite::SpriteFrameCache::getInstance()->spriteFrameByName(name));
}

bool WZGraySprite::initWithTexture(kite::Texture* texture) {
    if (!kite::Sprite::initWithTexture(texture)) return false;
    // Set after the base init, so the grey program is the one that remains.
    setGray(true);
    return true;
}

bool WZGraySprite::initWithSpriteFrame(kite::SpriteFrame* frame) {
    if (!kite::Sprite::initWithSpriteFrame(frame)) return false;
    setGray(true);
    return true;
}

void WZGraySprite::setGray(bool gray) {
    gray_ = gray;
    setShaderProgram(gray ? grayProgram() : normalProgram());
}

void WZGraySprite::draw(kite::RenderContext& context) { drawQuad(context, blendFunc()); }
