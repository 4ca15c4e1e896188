/*
 * Walks the pattern once, copying plain bytes and replacing each conversion with the next value of
 * the list. The first mismatch drops the partial result and returns the pattern itself, and both
 * outcomes pass through the same byte limit.
 */
#include "NSGameHelperTemplate.h"

#include <vector>

#include "QX_Log.h"

namespace NSGameHelper {

namespace {

// The text cut to at most max bytes without splitting a UTF-8 character.
std::string cutOnCharacter(const std::string& text, size_t max) {
    if (text.size() <= max) return text;
    // text[max] exists here because the text is longer than max. With a three-byte character at
    // bytes 510 to 512, end steps back from 511 to 510, so that character is dropped whole.
    size_t end = max;
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
    return text.substr(0, end);
}

}  // namespace

std::string fillTemplateChecked(const std::string& pattern, std::initializer_list<TemplateValue> values) {
    const std::vector<TemplateValue> list(values);
    std::string out;
    size_t next = 0;
    for (size_t i = 0; i < pattern.size(); ++i) {
        const char c = pattern[i];
        if (c != '%') {
            out += c;
            continue;
        }
        // A '%' at the very end gives '\0', which is no conversion and so takes the mismatch path
        // below.
        const char conv = i + 1 < pattern.size() ? pattern[i + 1] : '\0';
        ++i;
        if (conv == '%') {
            out += '%';
            continue;
        }
        const bool text = conv == 's';
        if ((conv != 's' && conv != 'd') || next >= list.size() || list[next].isText != text) {
            QX_LOG("template \"%s\": its conversions do not match the %zu values; shown as written",
                   pattern.c_str(), list.size());
            return cutOnCharacter(pattern, kTemplateMaxBytes);
        }
        const TemplateValue& v = list[next++];
        out += text ? v.text : std::to_string(v.number);
    }
    // Surplus values are known only after the whole pattern has been read; too few are caught in
    // the loop.
    if (next != list.size()) {
        QX_LOG("template \"%s\": %zu conversions for %zu values; shown as written", pattern.c_str(), next, list.size());
        return cutOnCharacter(pattern, kTemplateMaxBytes);
    }
    return cutOnCharacter(out, kTemplateMaxBytes);
}

}  // namespace NSGameHelper
