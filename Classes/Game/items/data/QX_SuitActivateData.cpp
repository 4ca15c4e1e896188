/*
 * Builds one suit bonus step from XML or from code and hands its attributes out. init reads the
 * needed amount, then passes each `attr` child to addAttribute, which appends, so the table's
 * order is kept.
 */
#include "QX_SuitActivateData.h"

#include <cstdlib>
#include <cstring>

#include "QX_XmlNode.h"
#include "kite/base/ObjectArray.h"

namespace {
int intOf(QX_XmlNode* node, const char* name) {
    return static_cast<int>(std::strtol(node->queryAttributeByName(name)->cString(), nullptr, 10));
}
}  // namespace

bool QX_SuitActivateData::init(QX_XmlNode* node) {
    if (node == nullptr) return false;
    needAmount_ = intOf(node, "needAmount");
    kite::ObjectArray* children = node->getChilden();
    for (unsigned int i = 0; children && i < children->count(); ++i) {
        auto* child = dynamic_cast<QX_XmlNode*>(children->objectAtIndex(i));
        // Type and value are looked up by name, so their order within the element doesn't matter.
        if (child && child->isElement() && std::strcmp(child->getName()->cString(), "attr") == 0)
            addAttribute(intOf(child, "type"), intOf(child, "value"));
    }
    return true;
}

void QX_SuitActivateData::addAttribute(int type, int value) {
    attributes_.push_back(kite::RefPtr<QX_SuitAttribute>::adopt(new QX_SuitAttribute(type, value)));
}

void QX_SuitActivateData::getActivateAttr(kite::ObjectArray* out) const {
    if (out == nullptr) return;
    // Passes the step's own attribute objects and doesn't clear the array, so several steps can be
    // gathered into one.
    for (const auto& attr : attributes_) out->addObject(attr.get());
}
