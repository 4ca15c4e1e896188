/*
 * Turns one XML element into the fields of a feature item: two 16-bit numbers and seven texts, all
 * filled by init().
 */
#include "QX_FunctionItem.h"

#include <cstdlib>

#include "QX_XmlNode.h"

namespace {
std::string attribute(QX_XmlNode* node, const char* name) {
    kite::StringObject* value = node->queryAttributeByName(name);
    return value ? value->cString() : "";
}
}  // namespace

QX_FunctionItem* QX_FunctionItem::create(QX_XmlNode* node) { return kite::createAutoreleased<QX_FunctionItem>(node); }

// strtol stops at the first non-digit and the cast keeps the low 16 bits: "12a" gives 12, "70000"
// gives 4464 (70000 - 65536).
unsigned short QX_FunctionItem::toU16(const std::string& text) {
    long value = std::strtol(text.c_str(), nullptr, 10);
    return static_cast<unsigned short>(value);
}

bool QX_FunctionItem::init(QX_XmlNode* node) {
    // Tested first because attribute() dereferences the node.
    if (node == nullptr) return false;
    type_ = toU16(attribute(node, "type"));
    needLevel_ = toU16(attribute(node, "level"));
    name_ = attribute(node, "name");
    enableFile_ = attribute(node, "enable");
    disableFile_ = attribute(node, "disable");
    activateCcbi_ = attribute(node, "activateccbi");
    nameEnable_ = attribute(node, "openlable");
    nameDisable_ = attribute(node, "closelable");
    des_ = attribute(node, "des");
    return true;
}
