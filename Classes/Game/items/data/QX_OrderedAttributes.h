// An element's attributes read in a fixed order, each one optional: a name is
// compared with the next attribute still unread only, so an attribute written
// out of that order is never read.
//
//     QX_OrderedAttributes a(node);
//     if (const char* id = a.next("Id")) ...
//     if (const char* type = a.next("Type")) ...   // null when "Type" came before "Id"
//
// Numbers are decimal texts cut to the width of their field by the caller
// (number() gives the whole value, clamped to 64 bits).
#pragma once

#include <cstdlib>
#include <cstring>

#include "QX_XmlAttribute.h"
#include "QX_XmlNode.h"
#include "kite/base/ObjectArray.h"

class QX_OrderedAttributes {
public:
    explicit QX_OrderedAttributes(QX_XmlNode* node) : attributes_(node ? node->getAttributes() : nullptr) {}

    bool empty() const { return attributes_ == nullptr || attributes_->count() == 0; }

    // The text of the next unread attribute when it has this name (moving past
    // it); null otherwise, and nothing moves.
    const char* next(const char* name) {
        if (attributes_ == nullptr || index_ >= attributes_->count()) return nullptr;
        auto* attr = static_cast<QX_XmlAttribute*>(attributes_->objectAtIndex(index_));
        if (std::strcmp(attr->getName()->cString(), name) != 0) return nullptr;
        ++index_;
        return attr->getValue()->cString();
    }

    // The decimal value of a text (0 when it is not a number).
    static long long number(const char* text) { return text ? std::strtoll(text, nullptr, 10) : 0; }

private:
    kite::ObjectArray* attributes_;  // the element's own list, alive with the element
    unsigned int index_ = 0;
};
