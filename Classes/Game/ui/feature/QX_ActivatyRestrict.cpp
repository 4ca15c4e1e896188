/*
 * Reads three numeric attributes of one table row and compares two of them with the player's
 * current levels.
 */
#include "QX_ActivatyRestrict.h"

#include "QX_BaseHooks.h"
#include "QX_FunctionItem.h"
#include "QX_XmlNode.h"

QX_ActivatyRestrict* QX_ActivatyRestrict::create(QX_XmlNode* node) { return kite::createAutoreleased<QX_ActivatyRestrict>(node); }

bool QX_ActivatyRestrict::init(QX_XmlNode* node) {
    if (node == nullptr) return false;
    type_ = QX_FunctionItem::toU16(node->queryAttributeByName("type")->cString());
    roleLevel_ = QX_FunctionItem::toU16(node->queryAttributeByName("level")->cString());
    vipLevel_ = static_cast<unsigned char>(QX_FunctionItem::toU16(node->queryAttributeByName("vip")->cString()));
    return true;
}

bool QX_ActivatyRestrict::isActivated() const {
    // Both comparisons are inclusive: a row with level 30 and vip 2 passes a player at exactly 30
    // and 2, but not one at 40 and 1.
    return QX_BaseHooks::roleLevel() >= roleLevel_ && QX_BaseHooks::roleVipLevel() >= vipLevel_;
}
