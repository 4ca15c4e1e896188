/*
 * Reads one lock row of the guard rules into two unsigned numbers.
 */
#include "QX_LockCost.h"

#include <cstdlib>

#include "QX_XmlNode.h"
#include "kite/base/StringObject.h"

namespace {
unsigned int number(QX_XmlNode* node, const char* name) {
    // Parsed in 64 bits so that the clamp sees the real value: -5 becomes 0, 5000000000 becomes
    // 4294967295.
    const long long v = std::strtoll(node->queryAttributeByName(name)->cString(), nullptr, 10);
    return v < 0 ? 0u : v > 0xFFFFFFFFLL ? 0xFFFFFFFFu : static_cast<unsigned int>(v);
}
}  // namespace

bool QX_LockCost::init(QX_XmlNode* node) {
    if (node == nullptr) return false;
    num_ = number(node, "num");
    gold_ = number(node, "gold");
    return true;
}
