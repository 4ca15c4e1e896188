// The label protocol: any kind of label sets and reads back its text (UTF-8 bytes).
#pragma once

#include <string>

namespace kite {

class TextLabel {
public:
    virtual ~TextLabel() = default;
    virtual void setString(const char* text) = 0;
    virtual const char* string() const = 0;
};

// Horizontal and vertical alignments of label text.
enum class TextHAlign { Left = 0, Center = 1, Right = 2 };
enum class TextVAlign { Top = 0, Center = 1, Bottom = 2 };

}  // namespace kite
