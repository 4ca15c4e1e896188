/*
 * Draws text as white rectangles, one for each visible glyph, with no font rasteriser involved.
 * render() takes the broken lines from TextMetrics, measures them in a first pass to size the
 * picture, then walks the same lines again to place and fill the glyph boxes. Both passes ask the
 * same metrics, so the alignment offsets agree with the drawn widths. The small helpers bring
 * floating-point extents into integer range before anything is cast.
 */
#include "kite/render/TextPicture.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "kite/base/Log.h"
#include "kite/render/TextMetrics.h"

namespace kite {

namespace {

bool isBlank(uint32_t cp) { return cp == 0x20 || cp == 0x3000; }

// A picture side for a layout extent: rounded up and cut to the bound (the extent is finite and >= 0).
int sideFor(double extent) {
    // Comparing before the cast keeps a huge extent from overflowing int. An extent of 10.2 gives
    // 11.
    const double bound = Image::maxSide();
    if (extent >= bound) return Image::maxSide();
    return static_cast<int>(std::ceil(extent));
}

// round() of a coordinate, kept within a range that converts safely.
long pixelEdge(double v) {
    // The clamp to -1 loses nothing, because render() cuts whatever lies left of or above 0.
    if (!(v >= -1.0)) return -1;  // NaN too
    if (v > 1e9) return 1000000000L;
    return std::lround(v);
}

}  // namespace

Image TextPicture::render(const std::string& text, const std::string& /*fontName*/, float fontSize, const Size& box,
                          TextHAlign hAlign, TextVAlign vAlign) {
    if (text.empty()) return Image();
    if (!(fontSize >= 1) || !std::isfinite(fontSize)) return Image();
    if (!(box.width >= 0) || !(box.height >= 0)) {
        log("TextPicture: box %f x %f refused", static_cast<double>(box.width), static_cast<double>(box.height));
        return Image();
    }
    const TextMetrics* m = TextMetrics::getInstance();
    // Zero or infinite width becomes 0, which layoutLines() takes as no wrapping, so only line
    // feeds break lines.
    const float wrap = box.width > 0 && std::isfinite(box.width) ? box.width : 0.0f;
    const std::vector<std::vector<uint32_t>> lines = m->layoutLines(text, fontSize, wrap);

    bool anyRenderable = false;
    std::vector<double> widths, heights;
    widths.reserve(lines.size());
    heights.reserve(lines.size());
    double widest = 0, contentHeight = 0;
    for (const auto& line : lines) {
        // Starting from the font size keeps an empty line, or one of low glyphs, a full line high.
        double w = 0, h = fontSize;
        for (uint32_t cp : line) {
            w += m->advance(cp, fontSize);
            h = std::max(h, static_cast<double>(m->glyphHeight(cp, fontSize)));
            if (m->canRender(cp)) anyRenderable = true;
        }
        widths.push_back(w);
        heights.push_back(h);
        widest = std::max(widest, w);
        contentHeight += h;
    }
    if (!anyRenderable) return Image();

    // The layout box, as a label of these dimensions measures (TextMetrics::measure).
    const double layoutWidth = box.width > 0 ? static_cast<double>(box.width) : widest;
    // A box height counts only together with a width: a box of 0 x 50 still takes contentHeight.
    const double layoutHeight = box.width > 0 && box.height > 0 ? static_cast<double>(box.height) : contentHeight;
    // An infinite box side gives a picture cut to the bound on that side.
    const int w = sideFor(std::isfinite(layoutWidth) ? layoutWidth : Image::maxSide());
    const int h = sideFor(std::isfinite(layoutHeight) ? layoutHeight : Image::maxSide());
    if (w < 1 || h < 1) return Image();
    Image picture(w, h);
    if (picture.empty()) return picture;

    // Alignment uses the unrounded size, so in a 10.2 wide box a right-aligned line ends at 10.2,
    // not at the picture's 11. For an infinite side the picture's own size stands in, which keeps
    // the offsets finite.
    const double boxW = std::isfinite(layoutWidth) ? layoutWidth : w;
    const double boxH = std::isfinite(layoutHeight) ? layoutHeight : h;
    double top = 0;
    // The offset goes negative when the text is taller than the box: 30 in 20 gives -5 centred and
    // -10 at the bottom.
    if (vAlign == TextVAlign::Center) top = (boxH - contentHeight) / 2;
    else if (vAlign == TextVAlign::Bottom) top = boxH - contentHeight;

    const Color4B white(255, 255, 255, 255);
    for (size_t i = 0; i < lines.size() && top < h; ++i) {
        const double bottom = top + heights[i];
        // Moved on before the skip below, so lines above the picture still push later ones down.
        top = bottom;
        if (bottom <= 0) continue;
        double x = 0;
        if (hAlign == TextHAlign::Center) x = (boxW - widths[i]) / 2;
        else if (hAlign == TextHAlign::Right) x = boxW - widths[i];
        for (uint32_t cp : lines[i]) {
            if (x >= w) break;  // the rest of the line is cut
            const double advance = m->advance(cp, fontSize);
            if (advance > 0 && !isBlank(cp) && m->canRender(cp)) {
                // Rounding both edges, not the width, makes neighbours meet without gap or
                // overlap: at an advance of 7.5 the edges 0, 7.5 and 15 become 0, 8 and 15, so the
                // glyphs are 8 and 7 wide.
                const long x0 = pixelEdge(x), x1 = pixelEdge(x + advance);
                const long y0 = pixelEdge(bottom - m->glyphHeight(cp, fontSize)), y1 = pixelEdge(bottom);
                if (x1 > 0 && y1 > 0 && x1 > x0 && y1 > y0) {
                    const long cx0 = std::max(x0, 0L), cy0 = std::max(y0, 0L);
                    picture.fillRect(static_cast<int>(cx0), static_cast<int>(cy0),
                                     static_cast<int>(std::min<long>(x1, w) - cx0),
                                     static_cast<int>(std::min<long>(y1, h) - cy0), white);
                }
            }
            x += advance;
        }
    }
    return picture;
}

}  // namespace kite
