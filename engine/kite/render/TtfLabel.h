// A label in a font by name and size.
//
// Its content size comes from TextMetrics (deterministic, see TextMetrics.h):
// the dimensions when both are set, the wrapped height at a set width, else the
// measured text. The font name, size, dimensions, alignments and colour read back,
// as does the outline (a colour and a width; it never changes the content size).
#pragma once

#include <string>

#include "kite/render/TextLabel.h"
#include "kite/scene/Node.h"

namespace kite {

class TtfLabel : public Node, public TextLabel {
public:
    KITE_CREATE(TtfLabel)
    static TtfLabel* create(const char* text, const char* fontName, float fontSize);
    static TtfLabel* create(const char* text, const char* fontName, float fontSize, const Size& dimensions,
                            TextHAlign hAlign, TextVAlign vAlign = TextVAlign::Top);

    bool init() override;
    bool initWithString(const char* text, const char* fontName, float fontSize, const Size& dimensions,
                        TextHAlign hAlign, TextVAlign vAlign);

    void setString(const char* text) override;
    const char* string() const override { return text_.c_str(); }
    void setFontName(const char* name);
    const char* fontName() const { return font_.c_str(); }
    void setFontSize(float size);
    float fontSize() const { return size_; }
    void setDimensions(const Size& dimensions);
    const Size& dimensions() const { return dimensions_; }
    void setHorizontalAlignment(TextHAlign a) { hAlign_ = a; }
    TextHAlign horizontalAlignment() const { return hAlign_; }
    void setVerticalAlignment(TextVAlign a) { vAlign_ = a; }
    TextVAlign verticalAlignment() const { return vAlign_; }

    // The outline (stroke) around the glyphs; a width of 0 or below, or NaN, is refused (logged).
    void setOutline(const Color3B& color, float width);
    void clearOutline();
    bool hasOutline() const { return outlineWidth_ > 0; }
    const Color3B& outlineColor() const { return outlineColor_; }
    float outlineWidth() const { return outlineWidth_; }

private:
    void remeasure();
    std::string text_;
    std::string font_ = "Helvetica";
    float size_ = 24;
    Size dimensions_;
    TextHAlign hAlign_ = TextHAlign::Left;
    TextVAlign vAlign_ = TextVAlign::Top;
    Color3B outlineColor_ = Color3B::black();
    float outlineWidth_ = 0;
};

}  // namespace kite
