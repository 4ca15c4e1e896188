// NSGameHelper, texts from data used as formats: a template from a table (which
// a patch may replace) filled with values the program gives, checked first.
//
// The template's conversions are filled in order only when they match the
// values: "%s" takes a text, "%d" a number, "%%" stays a '%'; any other
// conversion (a width, a flag, "%n", "%x", a lone '%'), a value of the other
// kind, or more or fewer conversions than values leaves the template as
// written, with a log line. A text value is copied as it is: it is never read
// as a format. The result is cut at 511 bytes on a UTF-8 character boundary.
#pragma once

#include <initializer_list>
#include <string>

namespace NSGameHelper {

// One value of a template: a text (for "%s") or a number (for "%d").
struct TemplateValue {
    TemplateValue(const char* t) : isText(true), text(t ? t : "") {}  // NOLINT: a value list reads as the format's
    TemplateValue(const std::string& t) : isText(true), text(t) {}     // NOLINT
    TemplateValue(long long n) : isText(false), number(n) {}           // NOLINT
    TemplateValue(int n) : isText(false), number(n) {}                 // NOLINT
    TemplateValue(unsigned int n) : isText(false), number(n) {}        // NOLINT
    bool isText;
    std::string text;
    long long number = 0;
};

constexpr size_t kTemplateMaxBytes = 511;

// The filled template, or the template as written when its conversions do not match the values.
std::string fillTemplateChecked(const std::string& pattern, std::initializer_list<TemplateValue> values);

}  // namespace NSGameHelper
