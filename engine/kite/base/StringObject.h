// A string held as an engine object, so it can live in object arrays and ride
// along posted calls and notifications.
//
// intValue() reads a decimal integer: optional leading spaces, an optional
// sign, then digits; anything after the digits is ignored, a text that does
// not start with a number gives 0, and values beyond int are clamped.
#pragma once

#include <string>

#include "kite/base/Object.h"

namespace kite {

class StringObject : public Object {
public:
    static StringObject* create(const std::string& text = std::string());
    // The first `length` bytes of `text` (null reads as "").
    static StringObject* create(const char* text, size_t length);
    static StringObject* createWithFormat(const char* fmt, ...) __attribute__((format(printf, 1, 2)));
    bool init(const std::string& text);
    bool init(const char* text, size_t length);

    const char* cString() const { return text_.c_str(); }
    unsigned int length() const { return static_cast<unsigned int>(text_.size()); }
    const std::string& str() const { return text_; }
    int intValue() const;
    // Byte-wise comparison, like strcmp: negative, 0 or positive. Null compares as "".
    int compare(const char* other) const;
    bool isEqual(const StringObject* other) const;

private:
    std::string text_;
};

}  // namespace kite
