/*
 * Turns record fields into XML attributes and back. Writing has two routes: the put functions add
 * properties to a libxml2 element, while TextWriter appends the attributes to a string. Both pass
 * text through sequenceAt, so they replace the same bytes. Reading goes through getText, and
 * getLong parses the text it returns.
 */
#include "QX_SaveMsgText.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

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
    // Lead bytes C0 and C1 could only start overlong forms, and those above F4 pass U+10FFFF; they
    // and stray continuation bytes 80 to BF give 0.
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
    // Must come before the loop, which reads up to len - 1 bytes past i.
    if (i + len > s.size()) return 0;
    for (size_t k = 1; k < len; ++k) {
        const unsigned char t = static_cast<unsigned char>(s[i + k]);
        if ((t & 0xC0) != 0x80) return 0;
        // Each continuation byte adds six bits: E2 82 AC goes from 0x2 to 0x82 to 0x20AC.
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
            // Only one byte is skipped, so a valid character right after a broken one survives: E2
            // followed by 'A' gives U+FFFD and then 'A'.
            ++i;
        } else {
            out.append(text, i, len);
            i += len;
        }
    }
    return out;
}

void appendEscaped(std::string& out, const std::string& text) {
    for (size_t i = 0; i < text.size();) {
        const char c = text[i];
        switch (c) {
            case '&': out += "&amp;"; ++i; continue;
            case '<': out += "&lt;"; ++i; continue;
            case '>': out += "&gt;"; ++i; continue;
            case '"': out += "&quot;"; ++i; continue;
            // Tab, line feed and carriage return go out as character references, because an XML
            // parser turns raw ones in an attribute value into spaces. Each continue moves on to
            // the next round of the for loop, past the code after the switch.
            case '\t': out += "&#9;"; ++i; continue;
            case '\n': out += "&#10;"; ++i; continue;
            case '\r': out += "&#13;"; ++i; continue;
            default: break;
        }
        const size_t len = sequenceAt(text, i);
        if (len == 0) {
            out += kReplacement;
            ++i;
        } else {
            out.append(text, i, len);
            i += len;
        }
    }
}

void TextWriter::text(const char* name, const std::string& value) {
    out += ' ';
    out += name;
    out += "=\"";
    appendEscaped(out, value);
    out += '"';
}

void TextWriter::number(const char* name, unsigned int value) {
    char buf[16];
    // The longest result, "-2147483648", has 11 characters and fits the buffer; 4294967295 is
    // written as "-1". n leaves out the terminator, so append adds the digits alone.
    const int n = std::snprintf(buf, sizeof buf, "%d", static_cast<int>(value));
    out += ' ';
    out += name;
    out += "=\"";
    out.append(buf, static_cast<size_t>(n));
    out += '"';
}

void TextWriter::time(const char* name, unsigned long long value) {
    char buf[32];
    const int n = std::snprintf(buf, sizeof buf, "%lld", static_cast<long long>(value));
    out += ' ';
    out += name;
    out += "=\"";
    out.append(buf, static_cast<size_t>(n));
    out += '"';
}

void putText(xmlNode* node, const char* name, const std::string& text) {
    const std::string safe = xmlSafe(text);
    // xmlNewProp takes unescaped text and copies it, so escaping here would double up with the one
    // libxml2 does on output, and the local string may go afterwards.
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
    // Straight from the parsed element when the value is one text node (as the cache writes it).
    if (const xmlNode* element = node->source()) {
        for (const xmlAttr* a = element->properties; a != nullptr; a = a->next) {
            if (std::strcmp(reinterpret_cast<const char*>(a->name), name) != 0) continue;
            const xmlNode* value = a->children;
            // An attribute that is present but empty has no child node.
            if (value == nullptr) return std::string();
            if (value->next == nullptr && value->type == XML_TEXT_NODE && value->content != nullptr)
                return std::string(reinterpret_cast<const char*>(value->content));
            // A value in several nodes, or not in a text node, is left to queryAttributeByName
            // below, as is an attribute this loop did not find.
            break;
        }
    }
    return node->queryAttributeByName(name)->str();
}

long long getLong(QX_XmlNode* node, const char* name) {
    const std::string text = getText(node, name);
    if (text.empty()) return 0;
    errno = 0;
    char* end = nullptr;
    const long long v = std::strtoll(text.c_str(), &end, 10);  // saturates at the 64-bit range
    // An end still at the start means no number was read, so "abc" gives 0, while "12x" gives 12
    // because trailing characters are ignored.
    return end == text.c_str() ? 0 : v;
}

}  // namespace QX_SaveMsgText
