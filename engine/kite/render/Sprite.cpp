/*
 * Sets up sprites from textures and frames, and draws them by blending texels into the memory of
 * the context's current surface. The init methods settle the texture, the rect and the content
 * size, which drawing then reads. drawQuad() first goes through the cases it refuses, then places
 * the quad on the target, and last maps each covered pixel centre back to a texel. Working from
 * target to texture leaves no holes when the sprite is scaled up.
 */
#include "kite/render/Sprite.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "kite/base/Log.h"
#include "kite/render/Blending.h"
#include "kite/render/ShaderCache.h"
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
        // No one else holds the sprite yet, so a failed init must delete it here; otherwise
        // autorelease() takes over this function's hold.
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
        // The rect starts as the whole texture, in points; drawQuad() turns it into texels.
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
    // The untrimmed size, not the rect's, so layout stays the same for trimmed frames; drawQuad()
    // puts the smaller rect back in its place.
    setContentSize(frame->getOriginalSize());
}

}  // namespace kite

// ---- Drawing

namespace kite {

namespace {
constexpr float kAxisTolerance = 1e-6f;

inline float byteToUnit(unsigned char v) { return v * (1.0f / 255.0f); }
}  // namespace

ShaderProgram* Sprite::getShaderProgram() const {
    if (program_) return program_.get();
    return ShaderCache::getInstance()->positionTextureColor();
}

void Sprite::logOnce(const char* what) {
    // One flag serves every reason: after the first message, a different reason on the same sprite
    // is not logged.
    if (loggedNoDraw_) return;
    loggedNoDraw_ = true;
    log("Sprite: %s; it draws nothing", what);
}

void Sprite::draw(RenderContext& context) { drawQuad(context, blend_); }

void Sprite::drawQuad(RenderContext& context, const BlendFunc& blend) {
    const RenderSurface* surface = context.surface();
    if (!surface || !surface->pixels) return;
    Texture* texture = texture_.get();
    if (!texture || !texture->hasPixels()) return;
    // The quad would read texels from the same picture it is writing to.
    if (surface->picture == texture) {
        logOnce("a sprite cannot show the render texture it draws into");
        return;
    }
    if (frame_ && frame_->isRotated()) {
        logOnce("a rotated sprite frame cannot be drawn");
        return;
    }
    const AffineTransform& t = context.transform();
    // Written as a negated test so that a NaN in b or c is refused too, as every comparison with
    // NaN is false.
    if (!(std::fabs(t.b) <= kAxisTolerance && std::fabs(t.c) <= kAxisTolerance)) {
        logOnce("only axis-aligned quads are drawn and this one is rotated");
        return;
    }
    if (!Blending::isSupported(blend)) {
        log("Sprite: blend factors 0x%x, 0x%x are not supported; nothing drawn", blend.src, blend.dst);
        return;
    }
    ShaderProgram* program = getShaderProgram();
    if (!program || !program->isLinked()) {
        logOnce("its shader program is not linked");
        return;
    }
    // The mapping back from pixels to the quad divides by t.a and t.d, so zero scales must stop
    // here. Negative scales go on and mirror the quad.
    if (!std::isfinite(t.a) || !std::isfinite(t.d) || !std::isfinite(t.tx) || !std::isfinite(t.ty) || t.a == 0 ||
        t.d == 0)
        return;
    const float rw = rect_.size.width, rh = rect_.size.height;
    // An empty rect has no texels, and its size is a divisor below; the negated form also refuses
    // NaN.
    if (!(rw > 0) || !(rh > 0)) return;
    // Set only after the checks above, so a sprite refused by them leaves the context's blend
    // function alone.
    context.setBlendFunc(blend);

    // The quad in the node's space: the rect's size, centred in the content size plus a frame's offset.
    float ox = 0, oy = 0;
    if (frame_) {
        // For a content width of 100, a rect width of 60 and an offset of 5, the quad starts at
        // (100 - 60) / 2 + 5 = 25.
        ox = (contentSize().width - rw) / 2 + frame_->getOffset().x;
        oy = (contentSize().height - rh) / 2 + frame_->getOffset().y;
    }
    // Texels of the rect.
    const Size cs = texture->contentSize();
    // Pixels per point: a texture 128 pixels wide with a content width of 64 gives 2, so a rect at
    // x = 10 starts at texel 20.
    const float psx = cs.width > 0 ? texture->pixelsWide() / cs.width : 1.0f;
    const float psy = cs.height > 0 ? texture->pixelsHigh() / cs.height : 1.0f;
    const long texW = texture->pixelsWide(), texH = texture->pixelsHigh();
    const long rx = std::lround(rect_.origin.x * psx), ry = std::lround(rect_.origin.y * psy);
    // A rect narrower than half a texel would round to 0; at least one texel is kept so that rwp -
    // 1 and rhp - 1 are valid indices.
    const long rwp = std::max(1L, std::lround(rw * psx)), rhp = std::max(1L, std::lround(rh * psy));

    // Columns and rows of the target that the quad covers (pixel centres within [start, end)).
    const double x0 = double(t.a) * ox + t.tx, x1 = double(t.a) * (ox + rw) + t.tx;
    const double y0 = double(t.d) * oy + t.ty, y1 = double(t.d) * (oy + rh) + t.ty;
    auto span = [](double a, double b, int limit, long* from, long* to) {
        // A negative scale puts the quad's start after its end, so the two are sorted first. Edges
        // 1.2 and 3.7 give pixels 1 up to but not including 4. The limits are compared as doubles
        // before the conversion, so a huge edge never overflows a long.
        const double lo = std::min(a, b), hi = std::max(a, b);
        *from = lo <= 0 ? 0 : (lo >= limit ? limit : long(std::floor(lo)));
        *to = hi <= 0 ? 0 : (hi >= limit ? limit : long(std::ceil(hi)));
    };
    long cx0, cx1, cy0, cy1;
    span(x0, x1, surface->width, &cx0, &cx1);
    span(y0, y1, surface->height, &cy0, &cy1);
    if (cx0 >= cx1 || cy0 >= cy1) return;

    // The texel column of each covered target column (-1: the centre lies outside the quad).
    std::vector<long> columns(size_t(cx1 - cx0), -1);
    // With no rotation a column's texel is the same in every row, so it is worked out once here.
    for (long px = cx0; px < cx1; ++px) {
        // Inverse of the transform at the pixel's centre, as a fraction of the quad. With t.a = 2,
        // t.tx = 10, ox = 0 and a rect 4 points and 4 texels wide, pixel 13 gives (13.5 - 10) / 2
        // / 4 = 0.4375, and so texel 1.
        const double u = ((px + 0.5 - t.tx) / t.a - ox) / rw;
        if (!(u >= 0 && u < 1)) continue;
        long i = std::min(long(u * rwp), rwp - 1);
        if (flipX_) i = rwp - 1 - i;
        const long col = rx + i;
        // A rect may reach beyond its texture; those columns stay -1 and are skipped rather than
        // read out of bounds.
        if (col >= 0 && col < texW) columns[size_t(px - cx0)] = col;
    }

    const Color4F vertex(byteToUnit(color().r), byteToUnit(color().g), byteToUnit(color().b), byteToUnit(opacity()));
    const Blending blending(blend, context.colorMask());
    const bool plain = program->isPlainTextureColor();
    const unsigned char* texels = texture->pixels().data();
    for (long py = cy0; py < cy1; ++py) {
        const double v = ((py + 0.5 - t.ty) / t.d - oy) / rh;  // 0 at the quad's bottom
        if (!(v >= 0 && v < 1)) continue;
        long j = std::min(long(v * rhp), rhp - 1);
        // v grows upwards while the rect's rows are counted from its first stored row. In a rect
        // of 4 rows, v = 0.1 gives j = 0 and so row 3, the last one, or row 0 with flipY_.
        const long fromTop = flipY_ ? j : rhp - 1 - j;
        const long row = ry + fromTop;
        if (row < 0 || row >= texH) continue;
        const unsigned char* texRow = texels + size_t(row) * size_t(texW) * 4;
        // Rows of the surface follow each other without padding, 4 bytes a pixel; dst starts at
        // the first covered column, not at the row's start.
        unsigned char* dst = surface->pixels + (size_t(py) * size_t(surface->width) + size_t(cx0)) * 4;
        // dst moves on in the loop header, so it stays in step with px when a column is skipped.
        for (long px = cx0; px < cx1; ++px, dst += 4) {
            const long col = columns[size_t(px - cx0)];
            if (col < 0) continue;
            const unsigned char* tp = texRow + size_t(col) * 4;
            const Color4F texel(byteToUnit(tp[0]), byteToUnit(tp[1]), byteToUnit(tp[2]), byteToUnit(tp[3]));
            // Both branches give the same colour for the built-in program; the first saves a
            // std::function call per pixel.
            const Color4F source = plain ? vertex * texel : program->shade(vertex, texel);
            blending.blendInto(source, dst);
        }
    }
}

}  // namespace kite
