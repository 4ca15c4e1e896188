#include "kite/render/Blending.h"

#include <algorithm>
#include <cmath>

namespace kite {

namespace {

inline float clamp01(float v) { return v > 0 ? (v < 1 ? v : 1) : 0; }  // NaN gives 0

// In double, so a float such as 0.7f (0.69999999) gives 178, as its value says.
inline unsigned char toByte(float v) { return static_cast<unsigned char>(std::lround(double(clamp01(v)) * 255.0)); }

// The factor for a colour channel (alpha false) or the alpha channel.
inline float factor(unsigned int f, float as, float ad, bool alpha) {
    switch (f) {
        case kBlendZero: return 0;
        case kBlendOne: return 1;
        case kBlendSrcAlpha: return as;
        case kBlendOneMinusSrcAlpha: return 1 - as;
        case kBlendDstAlpha: return ad;
        case kBlendOneMinusDstAlpha: return 1 - ad;
        case kBlendSrcAlphaSaturate: return alpha ? 1.0f : std::min(as, 1 - ad);
        default: return 0;
    }
}

}  // namespace

bool Blending::isSupported(unsigned int f) {
    switch (f) {
        case kBlendZero:
        case kBlendOne:
        case kBlendSrcAlpha:
        case kBlendOneMinusSrcAlpha:
        case kBlendDstAlpha:
        case kBlendOneMinusDstAlpha:
        case kBlendSrcAlphaSaturate:
            return true;
        default:
            return false;
    }
}

void Blending::apply(const Color4F& source, unsigned char* p, const BlendFunc& blend, const ColorMask& mask) {
    const float s[4] = {clamp01(source.r), clamp01(source.g), clamp01(source.b), clamp01(source.a)};
    const float d[4] = {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f};
    const float as = s[3], ad = d[3];
    const float sc = factor(blend.src, as, ad, false), dc = factor(blend.dst, as, ad, false);
    const float sa = factor(blend.src, as, ad, true), da = factor(blend.dst, as, ad, true);
    if (mask.r) p[0] = toByte(s[0] * sc + d[0] * dc);
    if (mask.g) p[1] = toByte(s[1] * sc + d[1] * dc);
    if (mask.b) p[2] = toByte(s[2] * sc + d[2] * dc);
    if (mask.a) p[3] = toByte(s[3] * sa + d[3] * da);
}

Color4B Blending::blend(const Color4F& source, const Color4B& destination, const BlendFunc& blend,
                        const ColorMask& mask) {
    unsigned char p[4] = {destination.r, destination.g, destination.b, destination.a};
    apply(source, p, blend, mask);
    return Color4B(p[0], p[1], p[2], p[3]);
}

}  // namespace kite
