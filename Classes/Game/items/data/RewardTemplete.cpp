/*
 * Reads the id of a reward element and turns its values children into entries of the reward list.
 * The list is made in the constructor and init only appends to it, so a second init on the same
 * object would add to the first one's rewards.
 */
#include "RewardTemplete.h"

#include <cstring>

#include "QX_OrderedAttributes.h"
#include "QX_XmlNode.h"
#include "RewardTempleteValue.h"

RewardTemplete::RewardTemplete() : rewards_(kite::ObjectArray::create()) {}

bool RewardTemplete::init(QX_XmlNode* node) {
    QX_OrderedAttributes a(node);
    if (a.empty()) return false;
    using N = QX_OrderedAttributes;
    if (const char* v = a.next("Id")) setID(static_cast<unsigned char>(N::number(v)));
    kite::ObjectArray* children = node->getChilden();
    for (unsigned int i = 0; children && i < children->count(); ++i) {
        auto* child = dynamic_cast<QX_XmlNode*>(children->objectAtIndex(i));
        if (child == nullptr || !child->isElement() || std::strcmp(child->getName()->cString(), "values") != 0)
            continue;
        QX_OrderedAttributes c(child);
        RewardTempleteValue* value = RewardTempleteValue::create();
        // A setter runs only when its attribute was found, which is how the entry's own defaults
        // survive.
        if (const char* v = c.next("type")) value->setType(static_cast<unsigned char>(N::number(v)));
        if (const char* v = c.next("value")) value->setValueID(static_cast<unsigned short>(N::number(v)));
        if (const char* v = c.next("number")) value->setNumber(static_cast<unsigned int>(N::number(v)));
        rewards_->addObject(value);
    }
    return true;
}
