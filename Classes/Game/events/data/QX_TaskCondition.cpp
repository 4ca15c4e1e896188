/*
 * Fills a task condition from the attributes of one table node; a null node leaves it unchanged.
 */
#include "QX_TaskCondition.h"

#include "QX_TaskTableText.h"

bool QX_TaskCondition::init(QX_XmlNode* node) {
    if (node == nullptr) return false;
    type_ = QX_TaskTableText::u16(node, "type");
    target_ = QX_TaskTableText::u16(node, "target");
    value_ = QX_TaskTableText::i32(node, "value");
    showType_ = QX_TaskTableText::u16(node, "showType");
    return true;
}
