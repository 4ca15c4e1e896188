/*
 * Holds a label's text settings and derives its content size from them. Both create() overloads
 * and init() end in initWithString(), and a change of text, font size or dimensions calls
 * remeasure() at once. Font name, alignments and outline play no part in the measurement, so their
 * setters skip it.
 */
#include "kite/render/TtfLabel.h"

#include "kite/base/Log.h"
#include "kite/render/TextMetrics.h"

namespace kite {

TtfLabel* TtfLabel::create(const char* text, const char* fontName, float fontSize) {
    return create(text, fontName, fontSize, Size(), TextHAlign::Left, TextVAlign::Top);
}

TtfLabel* TtfLabel::create(const char* text, const char* fontName, float fontSize, const Size& dimensions,
                           TextHAlign hAlign, TextVAlign vAlign) {
    TtfLabel* l = new TtfLabel();
    if (!l->initWithString(text, fontName, fontSize, dimensions, hAlign, vAlign)) {
        delete l;
        return nullptr;
    }
    l->autorelease();
    return l;
}

bool TtfLabel::init() { return initWithString("", "Helvetica", 24, Size(), TextHAlign::Left, TextVAlign::Top); }

bool TtfLabel::initWithString(const char* text, const char* fontName, float fontSize, const Size& dimensions,
                              TextHAlign hAlign, TextVAlign vAlign) {
    if (!Node::init()) return false;
    setAnchor(Point(0.5f, 0.5f));
    // A null pointer becomes an empty text, as std::string must not be built from null.
    text_ = text ? text : "";
    font_ = fontName ? fontName : "";
    // Zero, negative or NaN falls back to 24 here, whereas setFontSize() keeps the current size: a
    // label at 30 given -3 stays at 30.
    size_ = fontSize > 0 ? fontSize : 24;
    dimensions_ = dimensions;
    hAlign_ = hAlign;
    vAlign_ = vAlign;
    remeasure();
    return true;
}

void TtfLabel::setString(const char* text) {
    text_ = text ? text : "";
    remeasure();
}

void TtfLabel::setFontName(const char* name) { font_ = name ? name : ""; }

void TtfLabel::setFontSize(float size) {
    if (size > 0) size_ = size;
    remeasure();
}

void TtfLabel::setDimensions(const Size& dimensions) {
    dimensions_ = dimensions;
    remeasure();
}

void TtfLabel::setOutline(const Color3B& color, float width) {
    // A refused width leaves the earlier outline in place, colour included.
    if (!(width > 0)) {
        log("TtfLabel: outline width %f refused", static_cast<double>(width));
        return;
    }
    outlineColor_ = color;
    outlineWidth_ = width;
}

void TtfLabel::clearOutline() {
    outlineColor_ = Color3B::black();
    outlineWidth_ = 0;
}

// Overwrites the content size, so one set by hand lasts only until the next remeasure.
void TtfLabel::remeasure() { setContentSize(TextMetrics::getInstance()->measure(text_, size_, dimensions_)); }

}  // namespace kite
