// Blending of a source colour into a target pixel.
//
// Rules of the engine: per channel on 0..1, result = source x sf + destination
// x df, clamped to 0..1 and stored as the nearest byte of result x 255. The
// source is clamped to 0..1 first. Factors: ZERO, ONE, SRC_ALPHA,
// ONE_MINUS_SRC_ALPHA, DST_ALPHA, ONE_MINUS_DST_ALPHA and SRC_ALPHA_SATURATE
// (min(source alpha, 1 - destination alpha) for the colour channels, 1 for
// alpha). A channel switched off in the colour mask keeps the destination's
// byte. Any other factor is unsupported: a draw with it draws nothing.
#pragma once

#include <algorithm>

#include "kite/base/Geometry.h"
#include "kite/scene/RenderContext.h"

namespace kite {

class Blending {
public:
    static bool isSupported(unsigned int factor);
    static bool isSupported(const BlendFunc& blend) { return isSupported(blend.src) && isSupported(blend.dst); }
    // Blends `source` into the RGBA bytes at `pixel` (the factors must be supported).
    static void apply(const Color4F& source, unsigned char* pixel, const BlendFunc& blend, const ColorMask& mask) {
        Blending(blend, mask).blendInto(source, pixel);
    }
    // The same on a copy: the bytes a pixel of `destination` becomes.
    static Color4B blend(const Color4F& source, const Color4B& destination, const BlendFunc& blend,
                         const ColorMask& mask = ColorMask());

    // A blend function and mask made ready once for many pixels (a quad).
    Blending(const BlendFunc& blend, const ColorMask& mask);
    __attribute__((always_inline)) inline void blendInto(const Color4F& source, unsigned char* pixel) const;

private:
    // A factor as c0 + c1 x source alpha + c2 x destination alpha, or the saturate rule.
    struct Factor {
        float c0 = 0, c1 = 0, c2 = 0;
        bool saturate = false;
        float colour(float as, float ad) const { return saturate ? std::min(as, 1 - ad) : c0 + c1 * as + c2 * ad; }
        float alpha(float as, float ad) const { return saturate ? 1.0f : c0 + c1 * as + c2 * ad; }
    };
    static Factor factorOf(unsigned int f);
    static float clamp01(float v) { return v > 0 ? (v < 1 ? v : 1) : 0; }  // NaN gives 0
    // The nearest byte of v x 255, v on 0..1, worked in double so that a float such as
    // 0.7f (0.69999999) gives 178 as its value says.
    static unsigned char toByte(float v) { return static_cast<unsigned char>(double(clamp01(v)) * 255.0 + 0.5); }

    Factor src_, dst_;
    bool r_, g_, b_, a_;
};

inline void Blending::blendInto(const Color4F& source, unsigned char* p) const {
    constexpr float kUnit = 1.0f / 255.0f;
    const float s0 = clamp01(source.r), s1 = clamp01(source.g), s2 = clamp01(source.b), as = clamp01(source.a);
    const float d0 = p[0] * kUnit, d1 = p[1] * kUnit, d2 = p[2] * kUnit, ad = p[3] * kUnit;
    const float sc = src_.colour(as, ad), dc = dst_.colour(as, ad);
    const float sa = src_.alpha(as, ad), da = dst_.alpha(as, ad);
    const unsigned char o0 = toByte(s0 * sc + d0 * dc), o1 = toByte(s1 * sc + d1 * dc),
                        o2 = toByte(s2 * sc + d2 * dc), o3 = toByte(as * sa + ad * da);
    if (r_) p[0] = o0;
    if (g_) p[1] = o1;
    if (b_) p[2] = o2;
    if (a_) p[3] = o3;
}

}  // namespace kite
