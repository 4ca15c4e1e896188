/*
 * Translates blend factor constants into coefficients once, at construction, and offers a
 * one-pixel blend that works on a four-byte copy of the destination.
 */
#include "kite/render/Blending.h"

namespace kite {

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

Blending::Blending(const BlendFunc& blend, const ColorMask& mask)
    : src_(factorOf(blend.src)), dst_(factorOf(blend.dst)), r_(mask.r), g_(mask.g), b_(mask.b), a_(mask.a) {}

// Encodes a factor as c0 + c1 * source alpha + c2 * destination alpha. One minus source alpha
// becomes c0 = 1, c1 = -1, so alpha 0.25 gives 0.75.
Blending::Factor Blending::factorOf(unsigned int f) {
    Factor k;
    switch (f) {
        case kBlendOne: k.c0 = 1; break;
        case kBlendSrcAlpha: k.c1 = 1; break;
        case kBlendOneMinusSrcAlpha: k.c0 = 1; k.c1 = -1; break;
        case kBlendDstAlpha: k.c2 = 1; break;
        case kBlendOneMinusDstAlpha: k.c0 = 1; k.c2 = -1; break;
        // Saturate takes a minimum of two terms, which the linear form cannot express, hence the
        // flag.
        case kBlendSrcAlphaSaturate: k.saturate = true; break;
        default: break;  // zero (and unsupported factors, which draw nothing)
    }
    return k;
}

Color4B Blending::blend(const Color4F& source, const Color4B& destination, const BlendFunc& blend,
                        const ColorMask& mask) {
    unsigned char p[4] = {destination.r, destination.g, destination.b, destination.a};
    apply(source, p, blend, mask);
    return Color4B(p[0], p[1], p[2], p[3]);
}

}  // namespace kite
