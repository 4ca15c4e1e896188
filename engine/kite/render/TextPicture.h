// Text pictures: a text rendered into a CPU picture, white opaque on transparent.
//
// Rules of the engine (measured by TextMetrics exactly as TTF labels are):
//  - Box (0, 0): the picture has the text's natural size. Otherwise the lines
//    wrap at the box width and the picture has the size a label of those
//    dimensions measures; the lines are aligned in it (left, centre, right;
//    top, centre, bottom) and what overflows is cut.
//  - A renderable glyph fills its box, its advance wide and its height high,
//    standing on its line's bottom; a line is as high as the font size or its
//    tallest glyph. Blanks (U+0020, U+3000) stay transparent; unrenderable code
//    points are skipped. A glyph covers the columns round(x) .. round(x +
//    advance); picture sizes are rounded up.
//  - Nothing to draw (an empty text, only unrenderable code points, a font size
//    below 1 or not a number, a negative or NaN box side) gives no picture (an
//    empty Image). A picture is cut to Image::maxSide() on each side, so a very
//    long outside text costs a bounded allocation.
//  - The font name plays no part headless.
#pragma once

#include <string>

#include "kite/base/Geometry.h"
#include "kite/render/Image.h"
#include "kite/render/TextLabel.h"

namespace kite {

class TextPicture {
public:
    static Image render(const std::string& text, const std::string& fontName, float fontSize,
                        const Size& box = Size(), TextHAlign hAlign = TextHAlign::Center,
                        TextVAlign vAlign = TextVAlign::Top);
};

}  // namespace kite
