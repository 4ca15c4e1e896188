/*
 * Reads libxml2 attributes into strings and turns such strings into numbers, floats and picture
 * names. A cursor borrows the element's attribute list and moves forward only when a name matches,
 * so the XML tree must outlive it. The conversions are static, hold no state and can be used
 * without a cursor.
 */
#include "QX_AttributeCursor.h"

#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "QX_Log.h"

bool QX_AttributeCursor::take(const char* name, std::string& out) {
    if (at_ == nullptr || !named(at_, name)) return false;
    out = text(at_);
    at_ = at_->next;
    return true;
}

void QX_AttributeCursor::readInOrder(const xmlNode* element, const char* const* names, int count,
                                     std::string* values, bool* found) {
    QX_AttributeCursor cursor(element);
    for (int k = 0; k < count; ++k) {
        // A name that is not taken leaves values[k] as the caller set it. With the names a, b, c
        // and the attributes a, c, the results are true, false, true.
        bool got = !cursor.atEnd() && cursor.take(names[k], values[k]);
        if (found) found[k] = got;
    }
}

bool QX_AttributeCursor::named(const xmlNode* node, const char* name) {
    return node != nullptr && node->type == XML_ELEMENT_NODE && node->name != nullptr &&
           std::strcmp(reinterpret_cast<const char*>(node->name), name) == 0;
}

bool QX_AttributeCursor::named(const xmlAttr* attribute, const char* name) {
    return attribute != nullptr && attribute->name != nullptr &&
           std::strcmp(reinterpret_cast<const char*>(attribute->name), name) == 0;
}

std::string QX_AttributeCursor::text(const xmlAttr* attribute) {
    if (attribute == nullptr || attribute->children == nullptr) return std::string();
    // libxml2 returns a newly allocated string with entities replaced, so it is copied and then
    // freed with xmlFree.
    xmlChar* v = xmlNodeListGetString(attribute->doc, attribute->children, 1);
    std::string s = v ? reinterpret_cast<const char*>(v) : "";
    xmlFree(v);
    return s;
}

const xmlAttr* QX_AttributeCursor::find(const xmlNode* element, const char* name) {
    for (const xmlAttr* a = element ? element->properties : nullptr; a; a = a->next)
        if (named(a, name)) return a;
    return nullptr;
}

long long QX_AttributeCursor::number(const std::string& text) {
    const char* p = text.c_str();
    while (*p == ' ' || *p == '\t' || *p == '\n' || *p == '\r' || *p == '\f' || *p == '\v') ++p;
    bool negative = false;
    if (*p == '+' || *p == '-') negative = *p++ == '-';
    // The magnitude saturates at 2^63: LLONG_MAX for a positive number, LLONG_MIN for a negative one.
    const unsigned long long limit = negative ? 0x8000000000000000ull : 0x7FFFFFFFFFFFFFFFull;
    unsigned long long v = 0;
    for (; *p >= '0' && *p <= '9'; ++p) {
        unsigned long long digit = static_cast<unsigned long long>(*p - '0');
        // The test comes before the multiplication, so v cannot wrap. For a positive number,
        // 922337203685477580 followed by 7 gives exactly LLONG_MAX, while a following 8 saturates.
        // Once at the limit, v stays there for all further digits.
        v = v > (limit - digit) / 10 ? limit : v * 10 + digit;
    }
    if (!negative) return static_cast<long long>(v);
    // 2^63 has no positive signed form, so it is mapped directly instead of being negated.
    return v == 0x8000000000000000ull ? LLONG_MIN : -static_cast<long long>(v);
}

float QX_AttributeCursor::decimal(const std::string& text) {
    double d = std::strtod(text.c_str(), nullptr);
    if (std::isnan(d)) return NAN;
    // Narrowing a double beyond the float range is undefined in C++, so infinity is chosen
    // explicitly before the cast.
    if (d > static_cast<double>(FLT_MAX)) return INFINITY;
    if (d < -static_cast<double>(FLT_MAX)) return -INFINITY;
    return static_cast<float>(d);
}

std::string QX_AttributeCursor::pictureName(const std::string& name, const char* what) {
    bool leaves = !name.empty() && (name[0] == '/' || name[0] == '\\');
    // A ".." step anywhere, with either separator.
    for (size_t start = 0; !leaves && start <= name.size();) {
        // Whole steps are compared: "a/../b" is refused, while "a..b" and "..." pass.
        size_t end = name.find_first_of("/\\", start);
        if (end == std::string::npos) end = name.size();
        if (name.compare(start, end - start, "..") == 0) leaves = true;
        start = end + 1;
    }
    if (!leaves) return name;
    QX_LOG("%s: the picture name \"%s\" leaves the resource folders, kept empty", what ? what : "table",
           name.c_str());
    return std::string();
}
