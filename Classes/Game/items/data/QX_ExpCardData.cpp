/*
 * Fills an experience card from the decimal attributes of one XML element and refuses only a null
 * node.
 */
#include "QX_ExpCardData.h"

#include <cstdlib>

#include "QX_XmlNode.h"

bool QX_ExpCardData::init(QX_XmlNode* node) {
    if (node == nullptr) return false;
    setTid(static_cast<unsigned short>(std::strtoll(node->queryAttributeByName("id")->cString(), nullptr, 10)));
    setExp(static_cast<unsigned int>(std::strtoll(node->queryAttributeByName("exp_add")->cString(), nullptr, 10)));
    return true;
}
