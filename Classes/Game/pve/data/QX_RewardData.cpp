/*
 * Fills one reward from its XML attributes; id and type keep 16 bits, the value 32.
 */
#include "QX_RewardData.h"

#include "QX_ChapterTableText.h"

bool QX_RewardData::init(QX_XmlNode* node) {
    if (node == nullptr) return false;
    typeId_ = QX_ChapterTableText::u16(node, "id");
    type_ = QX_ChapterTableText::u16(node, "type");
    value_ = QX_ChapterTableText::i32(node, "value");
    return true;
}
