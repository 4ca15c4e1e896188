/*
 * Fills one refine cost from an XML element; an attribute that is not read leaves its field as it
 * was, and star is cut to 8 bits.
 */
#include "QX_ItemQualityCostTemplete.h"

#include "QX_OrderedAttributes.h"

bool QX_ItemQualityCostTemplete::init(QX_XmlNode* node) {
    QX_OrderedAttributes a(node);
    if (a.empty()) return false;
    if (const char* v = a.next("star")) setStar(static_cast<unsigned char>(QX_OrderedAttributes::number(v)));
    if (const char* v = a.next("quality")) setQuality(static_cast<unsigned short>(QX_OrderedAttributes::number(v)));
    if (const char* v = a.next("coin")) setCoin(QX_OrderedAttributes::number(v));
    return true;
}
