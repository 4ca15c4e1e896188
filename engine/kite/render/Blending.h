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

#include "kite/base/Geometry.h"
#include "kite/scene/RenderContext.h"

namespace kite {

class Blending {
public:
    static bool isSupported(unsigned int factor);
    static bool isSupported(const BlendFunc& blend) { return isSupported(blend.src) && isSupported(blend.dst); }
    // Blends `source` into the RGBA bytes at `pixel` (the factors must be supported).
    static void apply(const Color4F& source, unsigned char* pixel, const BlendFunc& blend, const ColorMask& mask);
    // The same on a copy: the bytes a pixel of `destination` becomes.
    static Color4B blend(const Color4F& source, const Color4B& destination, const BlendFunc& blend,
                         const ColorMask& mask = ColorMask());
};

}  // namespace kite
