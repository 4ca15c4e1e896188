/*
 * Fills one value range from the attributes of an XML node, clamping each number so that it fits
 * its field.
 */
#include "QX_AttrRange.h"

#include <cstdlib>

#include "QX_XmlNode.h"
#include "kite/base/StringObject.h"

namespace {
// A decimal attribute clamped to 0 .. 4294967295 (absent or not a number: 0).
unsigned int number(QX_XmlNode* node, const char* name) {
    const long long v = std::strtoll(node->queryAttributeByName(name)->cString(), nullptr, 10);
    return v < 0 ? 0u : v > 0xFFFFFFFFLL ? 0xFFFFFFFFu : static_cast<unsigned int>(v);
}
}  // namespace

bool QX_AttrRange::init(QX_XmlNode* node) {
    if (node == nullptr) return false;
    min_ = number(node, "min");
    max_ = number(node, "max");
    const unsigned int star = number(node, "star");
    // Clamped before the cast, which keeps only the low 8 bits: 300 becomes 255 here, not 44.
    star_ = static_cast<unsigned char>(star > 255 ? 255 : star);
    return true;
}
