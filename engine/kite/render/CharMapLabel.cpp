/*
 * Sizes a text label by arithmetic alone: create stores the glyph size first and then calls
 * setString, which multiplies that size by the character count, so the order matters.
 */
#include "kite/render/CharMapLabel.h"

#include "kite/render/TextMetrics.h"

namespace kite {

CharMapLabel* CharMapLabel::create(const char* text, const char* charMapFile, int glyphWidth, int glyphHeight,
                                   int firstChar) {
    if (glyphWidth <= 0 || glyphHeight <= 0) return nullptr;
    CharMapLabel* l = create();
    if (!l) return nullptr;
    l->file_ = charMapFile ? charMapFile : "";
    l->glyphW_ = glyphWidth;
    l->glyphH_ = glyphHeight;
    l->first_ = firstChar;
    l->setString(text);
    return l;
}

bool CharMapLabel::init() {
    if (!Node::init()) return false;
    setAnchor(Point(0.5f, 0.5f));
    return true;
}

void CharMapLabel::setString(const char* text) {
    text_ = text ? text : "";
    // With 12 x 16 glyphs, a count of 3 gives a content size of 36 x 16.
    const size_t n = TextMetrics::characterCount(text_);
    setContentSize(Size(float(glyphW_) * float(n), float(glyphH_)));
}

}  // namespace kite
