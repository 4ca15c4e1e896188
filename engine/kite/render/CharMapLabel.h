// A bitmap-font label: fixed-size glyphs cut from one picture, starting at a
// first character. Its content size is the glyph width times the character
// count by the glyph height.
#pragma once

#include <string>

#include "kite/render/TextLabel.h"
#include "kite/scene/Node.h"

namespace kite {

class CharMapLabel : public Node, public TextLabel {
public:
    KITE_CREATE(CharMapLabel)
    // Null for a non-positive glyph size. The picture is only recorded.
    static CharMapLabel* create(const char* text, const char* charMapFile, int glyphWidth, int glyphHeight,
                                int firstChar);
    bool init() override;

    void setString(const char* text) override;
    const char* string() const override { return text_.c_str(); }
    const std::string& charMapFile() const { return file_; }
    Size glyphSize() const { return Size(float(glyphW_), float(glyphH_)); }
    int firstChar() const { return first_; }

private:
    std::string text_;
    std::string file_;
    int glyphW_ = 1, glyphH_ = 1;
    int first_ = '0';
};

}  // namespace kite
