// How the chapter tables' attributes read: a missing attribute is an empty
// text, so a missing number reads as 0; a number that does not fit its field
// keeps its low bits (a 16-bit field of 70000 holds 4464).
#pragma once

#include <cstdlib>
#include <string>

#include "QX_XmlNode.h"
#include "kite/base/StringObject.h"

namespace QX_ChapterTableText {

inline std::string text(const QX_XmlNode* node, const char* name) {
    return node->queryAttributeByName(name)->cString();
}

inline long long number(const QX_XmlNode* node, const char* name) {
    return std::strtoll(node->queryAttributeByName(name)->cString(), nullptr, 10);
}

inline unsigned short u16(const QX_XmlNode* node, const char* name) {
    return static_cast<unsigned short>(static_cast<unsigned long long>(number(node, name)) & 0xFFFFu);
}

inline int i32(const QX_XmlNode* node, const char* name) {
    return static_cast<int>(static_cast<unsigned int>(static_cast<unsigned long long>(number(node, name))));
}

}  // namespace QX_ChapterTableText
