// How the task table's attributes read: a missing attribute is an empty text,
// so a missing number reads as 0; a number keeps the low bits of its field.
#pragma once

#include <cstdlib>
#include <string>

#include "QX_XmlNode.h"
#include "kite/base/StringObject.h"

namespace QX_TaskTableText {

inline std::string text(const QX_XmlNode* node, const char* name) { return node->queryAttributeByName(name)->cString(); }

inline long long number(const QX_XmlNode* node, const char* name) {
    return std::strtoll(node->queryAttributeByName(name)->cString(), nullptr, 10);
}

inline unsigned short u16(const QX_XmlNode* node, const char* name) {
    return static_cast<unsigned short>(static_cast<unsigned long long>(number(node, name)) & 0xFFFFu);
}

inline unsigned int u32(const QX_XmlNode* node, const char* name) {
    return static_cast<unsigned int>(static_cast<unsigned long long>(number(node, name)) & 0xFFFFFFFFu);
}

// A signed 32-bit number, widened with its sign.
inline long long i32(const QX_XmlNode* node, const char* name) { return static_cast<int>(u32(node, name)); }

}  // namespace QX_TaskTableText
