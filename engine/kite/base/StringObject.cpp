/*
 * Builds string objects from text, raw bytes or a printf format, all ending in one of the two init
 * overloads, and reads the held text back as a clamped integer or compares it.
 */
#include "kite/base/StringObject.h"

#include <cctype>
#include <climits>
#include <cstdarg>
#include <cstdio>
#include <cstring>

namespace kite {

StringObject* StringObject::create(const std::string& text) { return createAutoreleased<StringObject>(text); }

StringObject* StringObject::create(const char* text, size_t length) {
    return createAutoreleased<StringObject>(text, length);
}

StringObject* StringObject::createWithFormat(const char* fmt, ...) {
    std::string text;
    if (fmt) {
        va_list args;
        va_start(args, fmt);
        va_list copy;
        va_copy(copy, args);
        // The measuring pass consumes its argument list, so it gets the copy and args stays fresh
        // for the writing pass.
        int n = std::vsnprintf(nullptr, 0, fmt, copy);
        va_end(copy);
        if (n > 0) {
            // One byte more for the terminator vsnprintf writes, cut off again below: "abc" is
            // sized 4, then 3.
            text.resize(static_cast<size_t>(n) + 1);
            std::vsnprintf(&text[0], text.size(), fmt, args);
            text.resize(static_cast<size_t>(n));
        }
        va_end(args);
    }
    return create(text);
}

bool StringObject::init(const std::string& text) {
    text_ = text;
    return true;
}

bool StringObject::init(const char* text, size_t length) {
    if (text)
        text_.assign(text, length);
    else
        text_.clear();
    return true;
}

int StringObject::intValue() const {
    const char* p = text_.c_str();
    while (*p == ' ' || *p == '\t' || *p == '\n' || *p == '\r' || *p == '\f' || *p == '\v') ++p;
    bool negative = false;
    if (*p == '+' || *p == '-') negative = (*p++ == '-');
    long long value = 0;
    while (*p >= '0' && *p <= '9') {
        value = value * 10 + (*p - '0');
        // Clamping at each digit keeps a long run from overflowing; the limit is INT_MAX + 1 so
        // that "-2147483648" still gives exactly INT_MIN.
        if (value > static_cast<long long>(INT_MAX) + 1) value = static_cast<long long>(INT_MAX) + 1;
        ++p;
    }
    if (negative) value = -value;
    if (value > INT_MAX) value = INT_MAX;
    if (value < INT_MIN) value = INT_MIN;
    return static_cast<int>(value);
}

// Stops at the first zero byte, whereas isEqual compares the full length.
int StringObject::compare(const char* other) const { return std::strcmp(text_.c_str(), other ? other : ""); }

bool StringObject::isEqual(const StringObject* other) const { return other && other->text_ == text_; }

}  // namespace kite
