// Small helpers for walking the player tables' XML documents.
#pragma once

#include <cstdlib>
#include <cstring>
#include <libxml/tree.h>
#include <string>

#include "QX_XmlDocHolder.h"

namespace QX_RoleXml {

inline bool isElement(const xmlNode* n) { return n != nullptr && n->type == XML_ELEMENT_NODE; }

inline bool named(const xmlNode* n, const char* name) {
    return n != nullptr && n->name != nullptr && std::strcmp(reinterpret_cast<const char*>(n->name), name) == 0;
}

inline bool named(const xmlAttr* a, const char* name) {
    return a != nullptr && a->name != nullptr && std::strcmp(reinterpret_cast<const char*>(a->name), name) == 0;
}

// The attribute's text ("" when it has none).
inline std::string value(const xmlAttr* a) {
    if (a == nullptr || a->children == nullptr || a->children->content == nullptr) return std::string();
    return reinterpret_cast<const char*>(a->children->content);
}

// Decimal integers from their leading digits (0 when there are none).
inline long long toInt(const xmlAttr* a) { return std::strtoll(value(a).c_str(), nullptr, 10); }
inline double toNumber(const xmlAttr* a) { return std::strtod(value(a).c_str(), nullptr); }

inline xmlNode* firstElement(xmlNode* n) {
    while (n != nullptr && !isElement(n)) n = n->next;
    return n;
}
inline xmlNode* nextElement(xmlNode* n) { return n ? firstElement(n->next) : nullptr; }

// Frees the document when the scope ends.
using Doc = ::QX_XmlDocHolder;

}  // namespace QX_RoleXml
