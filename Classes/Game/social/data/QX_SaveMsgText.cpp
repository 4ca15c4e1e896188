#include "QX_SaveMsgText.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>

#include "QX_XmlNode.h"
#include "kite/base/StringObject.h"

namespace QX_SaveMsgText {

namespace {

const char kReplacement[] = "\xEF\xBF\xBD";

// The length of the UTF-8 sequence at s[i] that XML may carry, 0 when there is none.
size_t sequenceAt(const std::string& s, size_t i) {
    const unsigned char c = static_cast<unsigned char>(s[i]);
    if (c < 0x80) return (c >= 0x20 || c == '\t' || c == '\n' || c == '\r') ? 1 : 0;
    size_t len = 0;
    unsigned int cp = 0;
    if (c >= 0xC2 && c <= 0xDF) {
        len = 2;
        cp = c & 0x1F;
    } else if (c >= 0xE0 && c <= 0xEF) {
        len = 3;
        cp = c & 0x0F;
    } else if (c >= 0xF0 && c <= 0xF4) {
        len = 4;
        cp = c & 0x07;
    } else {
        return 0;
    }
    if (i + len > s.size()) return 0;
    for (size_t k = 1; k < len; ++k) {
        const unsigned char t = static_cast<unsigned char>(s[i + k]);
        if ((t & 0xC0) != 0x80) return 0;
        cp = (cp << 6) | (t & 0x3F);
    }
    if ((len == 3 && cp < 0x800) || (len == 4 && (cp < 0x10000 || cp > 0x10FFFF))) return 0;  // overlong, beyond
    if (cp >= 0xD800 && cp <= 0xDFFF) return 0;                                                // surrogate
    if (cp == 0xFFFE || cp == 0xFFFF) return 0;
    return len;
}

}  // namespace

std::string xmlSafe(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size();) {
        const size_t len = sequenceAt(text, i);
        if (len == 0) {
            out += kReplacement;
            ++i;
        } else {
            out.append(text, i, len);
            i += len;
        }
    }
    return out;
}

void putText(xmlNode* node, const char* name, const std::string& text) {
    const std::string safe = xmlSafe(text);
    xmlNewProp(node, reinterpret_cast<const xmlChar*>(name), reinterpret_cast<const xmlChar*>(safe.c_str()));
}

void putInt(xmlNode* node, const char* name, unsigned int value) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%d", static_cast<int>(value));
    xmlNewProp(node, reinterpret_cast<const xmlChar*>(name), reinterpret_cast<const xmlChar*>(buf));
}

void putTime(xmlNode* node, const char* name, unsigned long long value) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%lld", static_cast<long long>(value));
    xmlNewProp(node, reinterpret_cast<const xmlChar*>(name), reinterpret_cast<const xmlChar*>(buf));
}

std::string getText(QX_XmlNode* node, const char* name) {
    if (node == nullptr) return std::string();
    return node->queryAttributeByName(name)->str();
}

long long getLong(QX_XmlNode* node, const char* name) {
    const std::string text = getText(node, name);
    if (text.empty()) return 0;
    errno = 0;
    char* end = nullptr;
    const long long v = std::strtoll(text.c_str(), &end, 10);  // saturates at the 64-bit range
    return end == text.c_str() ? 0 : v;
}

}  // namespace QX_SaveMsgText
