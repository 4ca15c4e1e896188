/*
 * Gives drawing a texture's own pixel buffer as its target and shows the result through a flipped
 * child sprite. initWithSize makes the texture and the sprite; begin then passes the buffer to the
 * current render context, and end closes that target. begun_ counts the targets still open, while
 * clear and readPixels work on the buffer directly.
 */
#include "kite/render/RenderTexture.h"

#include <cmath>
#include <cstring>

#include "kite/base/Log.h"
#include "kite/scene/RenderContext.h"

namespace kite {

namespace {
unsigned char unitToByte(float v) {
    // 0.5 becomes 127.5 and is rounded up to 128.
    const float c = v > 0 ? (v < 1 ? v : 1) : 0;  // NaN gives 0
    return static_cast<unsigned char>(std::lround(double(c) * 255.0));  // as Blending.cpp does
}
}  // namespace

RenderTexture* RenderTexture::create(int width, int height) {
    RenderTexture* r = new RenderTexture();
    if (!r->initWithSize(width, height)) {
        delete r;
        return nullptr;
    }
    r->autorelease();
    return r;
}

RenderTexture::~RenderTexture() {
    // The surface given to the context holds raw pointers into the texture, so an open target must
    // be withdrawn before the members are destroyed.
    if (begun_ > 0) RenderContext::current().dropTarget(this);
}

bool RenderTexture::init() { return initWithSize(1, 1); }

bool RenderTexture::initWithSize(int width, int height) {
    if (!Image::sizeAllowed(width, height)) {
        log("RenderTexture: %d x %d pixels refused (sides 1 to %d)", width, height, Image::maxSide());
        return false;
    }
    if (!Node::init()) return false;
    Texture* t = new Texture();
    t->wide_ = width;
    t->high_ = height;
    t->contentSize_ = Size(float(width), float(height));
    t->pixels_.assign(size_t(width) * size_t(height) * 4, 0);
    texture_ = RefPtr<Texture>::adopt(t);
    setContentSize(Size(float(width), float(height)));
    setAnchor(Point(0.5f, 0.5f));
    Sprite* s = Sprite::createWithTexture(t);
    if (!s) return false;
    s->setFlipY(true);
    // The sprite sits at the middle of the node; dividing by 2.0f keeps the half for odd sides, so
    // a width of 5 gives 2.5.
    s->setPosition(width / 2.0f, height / 2.0f);
    sprite_ = s;
    addChild(s);
    return true;
}

void RenderTexture::clear(float r, float g, float b, float a) {
    if (!texture_) return;
    const unsigned char px[4] = {unitToByte(r), unitToByte(g), unitToByte(b), unitToByte(a)};
    std::vector<unsigned char>& pixels = texture_->pixels_;
    // Overwrites all four channels without blending, and in place, so a pixel pointer handed out
    // by begin stays valid.
    for (size_t i = 0; i + 4 <= pixels.size(); i += 4) std::memcpy(&pixels[i], px, 4);
}

void RenderTexture::begin() {
    if (!texture_) return;
    RenderSurface surface;
    surface.pixels = texture_->pixels_.data();
    surface.width = texture_->pixelsWide();
    surface.height = texture_->pixelsHigh();
    surface.picture = texture_.get();
    RenderContext::current().beginTarget(this, surface);
    ++begun_;
}

void RenderTexture::end() {
    // An end that the context refuses leaves begun_ alone, so the count still matches the open
    // begins.
    if (!RenderContext::current().endTarget(this)) {
        log("RenderTexture: end() without a matching begin() is ignored");
        return;
    }
    --begun_;
}

Image RenderTexture::readPixels() const {
    if (!texture_) return Image();
    const std::vector<unsigned char>& pixels = texture_->pixels();
    // The result is a copy, so later drawing does not change it.
    return Image::fromRgba(pixels.data(), pixels.size(), texture_->pixelsWide(), texture_->pixelsHigh());
}

}  // namespace kite
